#pragma once

#include "game/ClipScript.h"

namespace tovarin {

/// What level 4's animations and bubbles do on their frames.
std::vector<ClipScript> level4Clips();

} // namespace tovarin
