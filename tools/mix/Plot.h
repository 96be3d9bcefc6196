#pragma once

#include "mix/Findings.h"

#include <filesystem>

namespace tovarin {

/// Draws the loudness over the whole game into a PNG: momentary and short-term loudness, the peak of each
/// block, the screens, and the findings.
bool plotLoudness(const Recording& recording, const std::vector<Finding>& jumps,
                  const std::vector<Finding>& drowned, const std::filesystem::path& png);

} // namespace tovarin
