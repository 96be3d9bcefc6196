#pragma once

#include "platform/Screen.h"

namespace tovarin {

/// Plays the whole game with the scripted player, photos included, mixing the sound and painting the screen
/// on every tick, and prints each screen's and level's frames, the time each takes to open, and the run's
/// peak memory.
int benchGame(PixelSize screen);

} // namespace tovarin
