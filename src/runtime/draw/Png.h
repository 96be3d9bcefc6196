#pragma once

#include "platform/Screen.h"

#include <string>

namespace tovarin {

/// The bytes of a PNG file that shows the canvas.
std::string encodePng(const Canvas& canvas);

} // namespace tovarin
