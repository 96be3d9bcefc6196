#pragma once

#include "player/Player.h"

namespace tovarin {

/// What each level's wishes ask the player to do, as a child reads them from the pictures.
const WishBook& homeWishes();
const WishBook& mallWishes();
const WishBook& roomWishes();
const WishBook& showWishes();
const WishBook& dressingWishes();
const WishBook& finaleWishes();

} // namespace tovarin
