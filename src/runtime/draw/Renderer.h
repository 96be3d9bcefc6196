#pragma once

#include "runtime/draw/Damage.h"
#include "runtime/draw/Glow.h"
#include "runtime/draw/RepeatedStamps.h"
#include "runtime/draw/TextureCache.h"

#include <optional>
#include <span>
#include <vector>

namespace tovarin {

class DisplayObject;

/// Turns the display tree into pixels. Each frame is flattened into a list of stamps and compared with the
/// last one, so nobody has to report a change, only what differs is repainted, and a still frame costs no
/// pixel.
class Renderer {
public:
    /// Updates a canvas that still holds the last frame, and returns the rectangles that it repainted.
    std::vector<PixelRect> draw(const DisplayObject& root, const Matrix& view, const Canvas& canvas);

    /// The next frame is painted whole.
    void forgetPicture() { _shown.reset(); }

    /// Draws an object over a canvas, one of its own units to a pixel, from the textures made for `view`.
    void drawStill(const DisplayObject& subject, const Matrix& view, const Canvas& canvas);

private:
    /// What an object inherits from its parents.
    struct Setting {
        Matrix toScreen;
        double alpha;
        PixelRect clip;
    };

    /// A halo with all that it was made from, to be used again while none of that changes.
    struct Halo {
        std::vector<Stamp> around;
        Glow glow;
        Stamp stamp;
    };

    std::vector<Stamp> flatten(const DisplayObject& root, const Matrix& view, PixelRect clip);
    void addContent(const DisplayObject& object, Setting setting, std::vector<Stamp>& stamps);
    void addSprite(const Sprite& sprite, const Setting& setting, std::vector<Stamp>& stamps);
    Stamp haloAround(std::vector<Stamp> around, const Glow& glow);
    /// Paints the stamps over a damaged area, on white. `covers` holds where each of them is solid.
    void paint(std::span<const Stamp> stamps, std::span<const PixelRect> covers, const Canvas& canvas,
               const PixelRect& area);

    TextureCache _textures;
    RepeatedStamps _repeats;
    Matrix _view;
    std::vector<Halo> _halos, _oldHalos;
    std::optional<std::vector<ShownStamp>> _shown;
    // Kept from area to area so as not to be made anew.
    std::vector<PixelRect> _pieces;   ///< What an area shows of each stamp, from the top one down.
    std::vector<std::size_t> _counts; ///< How many pieces each stamp has.
    std::vector<PixelRect> _above;    ///< Where the stamps over the one at hand are solid.
};

} // namespace tovarin
