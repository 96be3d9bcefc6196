#pragma once

#include "runtime/draw/Texture.h"

#include <span>
#include <vector>

namespace tovarin {

/// A stamp as the last frame showed it. It does not keep its texture: the textures of a screen that has gone
/// are freed before the next one paints its own, and a texture that has gone matches nothing.
struct ShownStamp {
    explicit ShownStamp(const Stamp& stamp)
        : texture(stamp.texture), toScreen(stamp.toScreen), alpha(stamp.alpha), box(stamp.box) {}

    /// The same texture, not just one at the same address, placed the same way.
    bool operator==(const Stamp& stamp) const {
        return !texture.owner_before(stamp.texture) && !stamp.texture.owner_before(texture) &&
               toScreen == stamp.toScreen && alpha == stamp.alpha && box == stamp.box;
    }

    std::weak_ptr<const Texture> texture;
    Matrix toScreen;
    unsigned alpha;
    PixelRect box;
};

/// The parts of the screen in which two frames can differ, as rectangles that do not overlap.
std::vector<PixelRect> findDamage(std::span<const ShownStamp> before, std::span<const Stamp> after,
                                  PixelSize screen);

/// Pixels in which the stamp lays a solid pixel whatever lies under it, so that nothing under it need be
/// painted there; empty if it knows of none.
PixelRect solidOnScreen(const Stamp& stamp);

} // namespace tovarin
