#pragma once

#include "runtime/draw/Bitmap.h"

#include <cstdint>
#include <utility>

namespace tovarin {

/// Where a row of screen pixels samples a texture: the texel coordinates of its first pixel, less half a
/// texel, in 16.16 fixed point, and the step from one pixel to the next.
struct TexelWalk {
    std::int64_t u, v, stepU, stepV;

    TexelWalk after(int pixels) const { return {u + pixels * stepU, v + pixels * stepV, stepU, stepV}; }
};

/// The pixels of a row of `count`, as [first, end), whose four neighbours all lie in a bitmap of `size`.
/// Worked out from the walk, not tried pixel by pixel.
std::pair<int, int> spanInside(const TexelWalk& walk, PixelSize size, int count);

/// Lays `count` bilinear samples of the bitmap along the walk over `target`, at `alpha` (256 is opaque).
/// Every one of them must lie inside, as `spanInside` finds them.
void resampleRow(const Bitmap& bitmap, const TexelWalk& walk, int count, unsigned alpha, Pixel* target);

/// Lays `count` pixels over `target`, at `alpha`.
void layRow(const Pixel* source, int count, unsigned alpha, Pixel* target);

} // namespace tovarin
