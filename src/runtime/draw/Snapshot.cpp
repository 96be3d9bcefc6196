/*
 * Draws a display object onto a white bitmap and keeps it as a shared texture, which paint()
 * resamples through cairo and texture() hands out as it is. The drawing goes inside a one-pixel
 * transparent frame: framed() adds it, inside() steps past it, and the texture's origin of (-1,
 * -1) puts the first white pixel at the subject's origin. The scale kept beside the texture turns
 * pixels back into units.
 */
#include "runtime/draw/Snapshot.h"

#include "runtime/Stage.h"
#include "runtime/draw/Cairo.h"

#include <cmath>

namespace tovarin {

namespace {

/// White pixels with a transparent one round them, as a texture keeps its pixels.
Bitmap framed(PixelSize size) {
    Bitmap bitmap({size.width + 2, size.height + 2});
    const Canvas all = bitmap.canvas();
    for (int y = 1; y <= size.height; ++y)
        std::fill_n(all.row(y) + 1, size.width, WHITE);
    return bitmap;
}

// The stride stays that of the framed bitmap: for a still of 100 by 50 the rows are 102 pixels
// apart.
Canvas inside(const Canvas& framed) {
    return {framed.row(1) + 1, {framed.size.width - 2, framed.size.height - 2}, framed.stride};
}

} // namespace

Snapshot::Snapshot(const DisplayObject& subject, PixelSize size) : _scale{1, 1} {
    Bitmap pixels = framed(size);
    drawOver(subject, inside(pixels.canvas()));
    _texture = std::make_shared<const Texture>(std::move(pixels), Point{-1, -1});
}

Snapshot::Snapshot(Bitmap framed, Point scale)
    : _texture(std::make_shared<const Texture>(std::move(framed), Point{-1, -1})), _scale(scale) {}

std::shared_ptr<Snapshot> Snapshot::atScreenScale(const DisplayObject& subject, PixelSize units) {
    Stage& stage = subject.stage();
    const Matrix view = stage.toScreen();
    if (view.flat()) // No screen, nothing shown.
        return std::make_shared<Snapshot>(framed(units), Point{1, 1});
    // Part pixels round up, so 33 units at a scale of 1.25 give 42 pixels, and bounds() then
    // answers 33.6. The 1e-6 keeps a rounding error just above a whole number from adding a pixel.
    Bitmap pixels = framed({static_cast<int>(std::ceil(units.width * view.a - 1e-6)),
                            static_cast<int>(std::ceil(units.height * view.d - 1e-6))});
    // The frame's own drawing, from the textures that the screen shows, so nothing is resampled; the next
    // frame then starts from nothing.
    stage.renderer().forgetPicture();
    stage.renderer().draw(subject, view, inside(pixels.canvas()));
    stage.renderer().forgetPicture();
    return std::make_shared<Snapshot>(std::move(pixels), Point{view.a, view.d});
}

void Snapshot::drawOver(const DisplayObject& subject, const Canvas& canvas) {
    subject.stage().renderer().drawStill(subject, subject.stage().toScreen(), canvas);
}

Canvas Snapshot::pixels() const {
    // Cairo and the encoders take no constant pixels, even to read them.
    const Bitmap& bitmap = _texture->bitmap();
    return inside({const_cast<Pixel*>(bitmap.row(0)), bitmap.size(), bitmap.size().width});
}

Rect Snapshot::bounds() const {
    const PixelSize size = pixels().size;
    return {0, 0, size.width / _scale.x, size.height / _scale.y};
}

void Snapshot::paint(const Canvas& canvas, const Matrix& m) const {
    const Canvas shown = pixels();
    const Matrix toCanvas = m * Matrix::scaling(1 / _scale.x, 1 / _scale.y);
    const CairoContext cairo = cairoContext(canvas);
    const cairo_matrix_t matrix{toCanvas.a, toCanvas.b, toCanvas.c, toCanvas.d, toCanvas.tx, toCanvas.ty};
    cairo_set_matrix(cairo.get(), &matrix);
    cairo_set_source_surface(cairo.get(), cairoSurface(shown).get(), 0, 0);
    // Repeats the edge pixels outward, as the filter would otherwise blend the border with
    // transparency. It is a setting of the current source, so it must follow the call that sets
    // one.
    cairo_pattern_set_extend(cairo_get_source(cairo.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(cairo.get(), 0, 0, shown.size.width, shown.size.height);
    cairo_fill(cairo.get());
}

std::shared_ptr<const Texture> Snapshot::texture(Point scale) const {
    // The match must be exact; on null, TextureCache::texture() paints the still at the scale it
    // wants.
    return scale == _scale ? _texture : nullptr;
}

} // namespace tovarin
