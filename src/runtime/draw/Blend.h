#pragma once

#include "platform/Screen.h"

namespace tovarin {

/// Pixels are premultiplied ARGB. Red with blue and alpha with green share one multiplication each.
constexpr Pixel LANES = 0x00ff00ff;
/// A stamp's alpha at which it is fully itself.
constexpr unsigned FULL_ALPHA = 256;

inline bool isSolid(Pixel pixel) {
    return pixel >= 0xff000000;
}

/// `weight` runs from 0 (all `from`) to 256 (all `to`). Two equal pixels mix to themselves.
inline Pixel mix(Pixel from, Pixel to, unsigned weight) {
    const unsigned rest = 256 - weight;
    const Pixel redBlue = (from & LANES) * rest + (to & LANES) * weight;
    const Pixel alphaGreen = (from >> 8 & LANES) * rest + (to >> 8 & LANES) * weight;
    return (redBlue >> 8 & LANES) | (alphaGreen & ~LANES);
}

/// Lays a pixel over the target at the stamp's alpha. A transparent one leaves it as it was.
inline void lay(Pixel source, unsigned alpha, Pixel& target) {
    if (source == 0)
        return;
    if (alpha != FULL_ALPHA)
        source = mix(0, source, alpha);
    target = isSolid(source) ? source : source + mix(target, 0, source >> 24);
}

} // namespace tovarin
