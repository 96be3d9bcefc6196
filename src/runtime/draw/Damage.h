#pragma once

#include "runtime/draw/Texture.h"

#include <span>
#include <vector>

namespace tovarin {

/// The parts of the screen in which two frames can differ, as rectangles that do not overlap.
std::vector<PixelRect> findDamage(std::span<const Stamp> before, std::span<const Stamp> after,
                                  PixelSize screen);

} // namespace tovarin
