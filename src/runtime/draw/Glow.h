#pragma once

#include <cstdint>

namespace tovarin {

/// A halo round an object: its outline, blurred, strengthened and laid behind it.
struct Glow {
    std::uint32_t colour = 0xffff00; ///< 0xRRGGBB
    double blur = 0;                 ///< The width of one blurring pass, in stage units.
    double strength = 1;
    int quality = 3; ///< How many passes.

    bool operator==(const Glow&) const = default;
};

} // namespace tovarin
