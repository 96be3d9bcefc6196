#pragma once

#include "player/Player.h"

namespace tovarin {

/// Wins the episodes before that one from the menu, and stops on its card. False if a level was not won.
bool playEpisodesBefore(Player& player, int episode);

} // namespace tovarin
