#include "runtime/draw/Snapshot.h"

#include "runtime/Stage.h"
#include "runtime/draw/Cairo.h"

namespace tovarin {

Snapshot::Snapshot(const DisplayObject& subject, PixelSize size) : _bitmap(size, WHITE) {
    drawOver(subject, _bitmap.canvas());
}

void Snapshot::drawOver(const DisplayObject& subject, const Canvas& canvas) {
    subject.stage().renderer().drawStill(subject, subject.stage().toScreen(), canvas);
}

Rect Snapshot::bounds() const {
    return {0, 0, static_cast<double>(_bitmap.size().width), static_cast<double>(_bitmap.size().height)};
}

void Snapshot::paint(const Canvas& canvas, const Matrix& m) const {
    const CairoContext cairo = cairoContext(canvas);
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cairo.get(), &matrix);
    cairo_set_source_surface(cairo.get(), cairoSurface(pixels()).get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cairo.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(cairo.get(), 0, 0, bounds().width, bounds().height);
    cairo_fill(cairo.get());
}

} // namespace tovarin
