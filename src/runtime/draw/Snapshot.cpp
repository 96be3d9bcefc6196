#include "runtime/draw/Snapshot.h"

#include "runtime/Stage.h"
#include "runtime/draw/Cairo.h"

#include <cmath>

namespace tovarin {

Snapshot::Snapshot(const DisplayObject& subject, PixelSize size) : _bitmap(size, WHITE), _scale{1, 1} {
    drawOver(subject, _bitmap.canvas());
}

Snapshot::Snapshot(Bitmap pixels, Point scale) : _bitmap(std::move(pixels)), _scale(scale) {}

std::shared_ptr<Snapshot> Snapshot::atScreenScale(const DisplayObject& subject, PixelSize units) {
    Stage& stage = subject.stage();
    const Matrix view = stage.toScreen();
    if (view.flat()) // No screen, nothing shown.
        return std::make_shared<Snapshot>(Bitmap(units, WHITE));
    Bitmap pixels({static_cast<int>(std::ceil(units.width * view.a - 1e-6)),
                   static_cast<int>(std::ceil(units.height * view.d - 1e-6))},
                  WHITE);
    // The frame's own drawing, from the textures that the screen shows, so nothing is resampled; the next
    // frame then starts from nothing.
    stage.renderer().forgetPicture();
    stage.renderer().draw(subject, view, pixels.canvas());
    stage.renderer().forgetPicture();
    return std::make_shared<Snapshot>(std::move(pixels), Point{view.a, view.d});
}

void Snapshot::drawOver(const DisplayObject& subject, const Canvas& canvas) {
    subject.stage().renderer().drawStill(subject, subject.stage().toScreen(), canvas);
}

Rect Snapshot::bounds() const {
    return {0, 0, _bitmap.size().width / _scale.x, _bitmap.size().height / _scale.y};
}

void Snapshot::paint(const Canvas& canvas, const Matrix& m) const {
    const Matrix toCanvas = m * Matrix::scaling(1 / _scale.x, 1 / _scale.y);
    const CairoContext cairo = cairoContext(canvas);
    const cairo_matrix_t matrix{toCanvas.a, toCanvas.b, toCanvas.c, toCanvas.d, toCanvas.tx, toCanvas.ty};
    cairo_set_matrix(cairo.get(), &matrix);
    cairo_set_source_surface(cairo.get(), cairoSurface(pixels()).get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cairo.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(cairo.get(), 0, 0, _bitmap.size().width, _bitmap.size().height);
    cairo_fill(cairo.get());
}

} // namespace tovarin
