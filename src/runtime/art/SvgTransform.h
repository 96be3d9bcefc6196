#pragma once

#include "runtime/Geometry.h"

#include <optional>
#include <string_view>

namespace tovarin {

/// Reads a list of translate, scale, rotate and matrix. Nothing if it is anything else.
std::optional<Matrix> parseSvgTransform(std::string_view text);

} // namespace tovarin
