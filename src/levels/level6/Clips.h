#pragma once

#include "game/ClipScript.h"

namespace tovarin {

/// What level 6's animations and bubbles do on their frames.
std::vector<ClipScript> level6Clips();

} // namespace tovarin
