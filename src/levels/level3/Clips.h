#pragma once

#include "game/ClipScript.h"

namespace tovarin {

/// What level 3's animations, bubbles, door, glasses and opening do on their frames.
std::vector<ClipScript> level3Clips();

} // namespace tovarin
