#pragma once

#include "runtime/draw/Bitmap.h"
#include "runtime/draw/Image.h"

namespace tovarin {

class DisplayObject;

/// A still of a display object and all that it holds: on opaque white, from its origin, one unit to a pixel.
class Snapshot : public Image {
public:
    Snapshot(const DisplayObject& subject, PixelSize size);
    /// Pixels that were drawn before, kept as they are.
    explicit Snapshot(Bitmap pixels) : _bitmap(std::move(pixels)) {}

    /// Draws a display object and all that it holds over what the canvas shows, in the same way.
    static void drawOver(const DisplayObject& subject, const Canvas& canvas);

    /// To be read only.
    Canvas pixels() const { return _bitmap.canvas(); }

    Rect bounds() const override;
    bool covers(Point place) const override { return bounds().contains(place); }
    void paint(const Canvas& canvas, const Matrix& toCanvas) const override;

private:
    mutable Bitmap _bitmap; // Cairo and the encoders take no constant pixels, even to read them.
};

} // namespace tovarin
