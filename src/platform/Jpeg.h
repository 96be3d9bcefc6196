#pragma once

#include "platform/Screen.h"

#include <cstdint>
#include <vector>

namespace tovarin {

/// The bytes of a JPEG file of an opaque picture, at a quality from 1 to 100. None if it cannot be encoded.
std::vector<std::uint8_t> encodeJpeg(const Canvas& picture, int quality);

} // namespace tovarin
