#pragma once

#include "runtime/Geometry.h"
#include "runtime/draw/Bitmap.h"
#include "runtime/draw/Blend.h"

#include <memory>

namespace tovarin {

/// A finished bitmap, ready to be stamped on the screen. Its outermost pixels are transparent, and it knows
/// where each row is empty and where it is solid, so that most of a backdrop is a plain copy.
class Texture {
public:
    struct Row {
        int begin = 0, solidBegin = 0, solidEnd = 0, end = 0;
    };

    /// `origin` is where the bitmap's top left corner lies, in pixels from the origin of what it shows.
    Texture(Bitmap bitmap, Point origin);

    const Bitmap& bitmap() const { return _bitmap; }
    Point origin() const { return _origin; }
    const Row& row(int y) const { return _rows[y]; }
    /// A large rectangle of solid pixels, in the bitmap's own pixels, so that what lies under it need not be
    /// painted; empty if there is none.
    const PixelRect& solid() const { return _solid; }

private:
    Bitmap _bitmap;
    Point _origin;
    std::vector<Row> _rows;
    PixelRect _solid;
};

/// One texture at its place on the screen. A frame is a list of these, from the bottom to the top.
struct Stamp {
    std::shared_ptr<const Texture> texture;
    Matrix toScreen;
    unsigned alpha = OPAQUE;
    PixelRect box; ///< It touches no pixel outside this.

    static constexpr unsigned OPAQUE = FULL_ALPHA;

    /// A texture whose origin is a whole pixel on the screen, at that place.
    static Stamp placed(std::shared_ptr<const Texture> texture, unsigned alpha = OPAQUE);

    /// Draws the part that lies in `area`. A pixel comes out the same whichever area it is drawn in.
    void draw(const Canvas& canvas, const PixelRect& area) const;
    /// Placed by whole pixels, so that it draws as a copy.
    bool isShifted() const;
    /// The same pixels in a texture of their own on the pixel grid, placed by whole pixels.
    Stamp resampled() const;

    bool operator==(const Stamp&) const = default;
};

} // namespace tovarin
