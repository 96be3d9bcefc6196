#pragma once

#include "runtime/draw/Texture.h"

#include <span>
#include <vector>

namespace tovarin {

/// The parts of the screen in which two frames can differ, as rectangles that do not overlap.
std::vector<PixelRect> findDamage(std::span<const Stamp> before, std::span<const Stamp> after,
                                  PixelSize screen);

/// Pixels in which the stamp lays a solid pixel whatever lies under it, so that nothing under it need be
/// painted there; empty if it knows of none.
PixelRect solidOnScreen(const Stamp& stamp);

} // namespace tovarin
