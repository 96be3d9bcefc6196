#pragma once

#include "game/ClipScript.h"

namespace tovarin {

/// What level 1's animations do on their frames: their sounds, their passes, and the story's next step.
std::vector<ClipScript> level1Clips();

} // namespace tovarin
