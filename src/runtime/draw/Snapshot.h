#pragma once

#include "runtime/draw/Bitmap.h"
#include "runtime/draw/Image.h"
#include "runtime/draw/Texture.h"

#include <memory>

namespace tovarin {

class DisplayObject;

/// A still of a display object and all that it holds, on opaque white, from its origin. Its pixels are one to
/// a unit, or as fine as the screen's, where they are to be shown on the screen as they are.
class Snapshot : public Image {
public:
    /// One unit to a pixel.
    Snapshot(const DisplayObject& subject, PixelSize size);
    /// Pixels that were drawn before, `scale` of them to a unit, with a transparent pixel round them.
    Snapshot(Bitmap framed, Point scale);

    /// `units` of the subject, pixel for pixel as the screen would show them. The screen takes it as it is,
    /// where a still of one unit to a pixel would be painted afresh at the screen's scale; the next frame is
    /// painted whole.
    static std::shared_ptr<Snapshot> atScreenScale(const DisplayObject& subject, PixelSize units);

    /// Draws a display object and all that it holds over what the canvas shows, one unit to a pixel.
    static void drawOver(const DisplayObject& subject, const Canvas& canvas);

    /// To be read only.
    Canvas pixels() const;
    Point scale() const { return _scale; }

    Rect bounds() const override;
    bool covers(Point place) const override { return bounds().contains(place); }
    void paint(const Canvas& canvas, const Matrix& toCanvas) const override;
    /// At its own scale the screen shows the still's own pixels, which are not held twice.
    std::shared_ptr<const Texture> texture(Point scale) const override;

private:
    std::shared_ptr<const Texture> _texture;
    Point _scale;
};

} // namespace tovarin
