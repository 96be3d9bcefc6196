#pragma once

#include "game/ClipScript.h"

namespace tovarin {

class Step2_Tovarin;

/// What level 2's animations do on their frames: their sounds, their passes, the story's next step, and the
/// shelf bottles and jewel display that they take and put back.
std::vector<ClipScript> level2Clips(Step2_Tovarin& level);

} // namespace tovarin
