#pragma once

#include "game/ClipScript.h"

namespace tovarin {

/// What level 5's animations, bubbles, drinking loops and close-up do on their frames.
std::vector<ClipScript> level5Clips();

} // namespace tovarin
