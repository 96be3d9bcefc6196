/*
 * Prepares bitmaps for fast stamping and draws them at their places. The Texture constructor trims
 * the bitmap, records where each row's pixels and its first solid run begin and end, and finds a
 * large solid rectangle from those runs. Stamp::draw() clips to the box; a shift by whole pixels
 * then copies solid runs and blends the rest, while any other matrix is resampled.
 * Stamp::resampled() turns the second kind into the first.
 */
#include "runtime/draw/Texture.h"

#include "runtime/draw/Blend.h"
#include "runtime/draw/PixelRows.h"

#include <algorithm>

namespace tovarin {

namespace {

// Rows are looked up without a check, so `area`, shifted back, must lie within the texture's rows.
// Clamping keeps the four columns in order, so no length is negative: with a shift of 100, an area
// from 105 to 120 and a row of 1, 4, 30, 31 they become 105, 105, 120, 120, and only the copy has
// work to do.
void drawShifted(const Stamp& stamp, const Canvas& canvas, const PixelRect& area) {
    const int shiftX = static_cast<int>(stamp.toScreen.tx);
    const int shiftY = static_cast<int>(stamp.toScreen.ty);
    for (int y = area.top; y < area.bottom; ++y) {
        const Texture::Row& row = stamp.texture->row(y - shiftY);
        const Pixel* source = stamp.texture->bitmap().row(y - shiftY);
        Pixel* target = canvas.row(y);
        const auto onScreen = [&](int x) { return std::clamp(x + shiftX, area.left, area.right); };
        const int solidBegin = onScreen(row.solidBegin);
        // A translucent stamp has nothing to copy outright, so the solid run is made empty and the
        // last layRow() blends from solidBegin to the end.
        const int solidEnd = stamp.alpha == Stamp::OPAQUE ? onScreen(row.solidEnd) : solidBegin;
        const int begin = onScreen(row.begin), end = onScreen(row.end);
        layRow(source + (begin - shiftX), solidBegin - begin, stamp.alpha, target + begin);
        std::copy_n(source + (solidBegin - shiftX), solidEnd - solidBegin, target + solidBegin);
        layRow(source + (solidEnd - shiftX), end - solidEnd, stamp.alpha, target + solidEnd);
    }
}

/// Bilinear, in fixed point. The canvas's corner lies there on the screen.
void drawTransformed(const Stamp& stamp, const Canvas& canvas, const PixelRect& area, int cornerX = 0,
                     int cornerY = 0) {
    const auto fixed = [](double value) { return static_cast<std::int64_t>(value * 65536); };
    // Pixel centres lie at halves on the screen and at whole numbers here. With a plain scale of
    // 2, the pixel at 0 has its centre at 0.5, which gives 0.5 / 2 - 0.5 = -0.25, or -16384 in
    // fixed point, with a step of 32768.
    const Matrix toTexture = Matrix::translation({-0.5, -0.5}) * stamp.toScreen.inverted();
    // Counted from the stamp's own corner, not the area's, so that rounding never depends on the area.
    const Point corner = toTexture * Point{stamp.box.left + 0.5, stamp.box.top + 0.5};
    const std::int64_t stepU = fixed(toTexture.a), stepV = fixed(toTexture.b);
    const Bitmap& bitmap = stamp.texture->bitmap();
    for (int y = area.top; y < area.bottom; ++y) {
        const int across = area.left - stamp.box.left, down = y - stamp.box.top;
        const TexelWalk walk{fixed(corner.x) + across * stepU + down * fixed(toTexture.c),
                             fixed(corner.y) + across * stepV + down * fixed(toTexture.d), stepU, stepV};
        const auto [first, end] = spanInside(walk, bitmap.size(), area.width());
        Pixel* target = canvas.row(y - cornerY) - cornerX + area.left;
        resampleRow(bitmap, walk.after(first), end - first, stamp.alpha, target + first);
    }
}

bool isWholePixelShift(const Matrix& m) {
    return m == Matrix::translation({std::round(m.tx), std::round(m.ty)});
}

/// The bitmap cut down to what it shows, with a transparent pixel round that; `origin` follows its corner.
/// Some pictures claim a box far larger than what they draw, and an empty texture would still be stamped,
/// damaged and kept whole.
Bitmap trimmed(Bitmap bitmap, Point& origin) {
    const PixelSize size = bitmap.size();
    PixelRect shown{size.width, size.height, 0, 0};
    for (int y = 0; y < size.height; ++y) {
        const Pixel* row = bitmap.row(y);
        const Pixel* first = std::find_if(row, row + size.width, [](Pixel pixel) { return pixel != 0; });
        if (first == row + size.width)
            continue;
        const Pixel* last =
            std::find_if(std::make_reverse_iterator(row + size.width), std::make_reverse_iterator(first),
                         [](Pixel pixel) { return pixel != 0; })
                .base();
        shown = {std::min(shown.left, int(first - row)), std::min(shown.top, y),
                 std::max(shown.right, int(last - row)), y + 1};
    }
    // Nothing shows, so this empty rectangle grows by the margin below to a transparent texture of
    // 2 by 2.
    if (shown.empty())
        shown = {1, 1, 1, 1};
    const PixelRect kept{shown.left - 1, shown.top - 1, shown.right + 1, shown.bottom + 1};
    if (kept == PixelRect{0, 0, size.width, size.height})
        return bitmap;
    // What is shown may run to the bitmap's edge, and then the margin is new.
    Bitmap cut({kept.width(), kept.height()});
    for (int y = shown.top; y < shown.bottom; ++y)
        std::copy(bitmap.row(y) + shown.left, bitmap.row(y) + shown.right,
                  cut.canvas().row(y - kept.top) + 1);
    origin = origin + Point{1.0 * kept.left, 1.0 * kept.top};
    return cut;
}

/// The largest rectangle within the rows' solid runs, trying each top row and stopping where no taller one
/// could be larger.
PixelRect largestSolid(const std::vector<Texture::Row>& rows) {
    const int height = static_cast<int>(rows.size());
    PixelRect best;
    long bestArea = 0;
    for (int top = 0; top < height; ++top) {
        int left = rows[top].solidBegin, right = rows[top].solidEnd;
        // No rectangle from this top can beat the present width times all the rows left, so the
        // search ends once that is no better. With nested runs of 10, 4 and 4, the first row gives
        // 10, but 4 * 3 = 12 still beats it, and the search goes on to find 12.
        for (int bottom = top + 1; right > left && long(right - left) * (height - top) > bestArea; ++bottom) {
            if (const long area = long(right - left) * (bottom - top); area > bestArea)
                best = {left, top, right, bottom}, bestArea = area;
            if (bottom == height)
                break;
            left = std::max(left, rows[bottom].solidBegin);
            right = std::min(right, rows[bottom].solidEnd);
        }
    }
    return best;
}

} // namespace

// The order of the members matters: trimmed() moves `origin` by reference, so _bitmap must be
// built before _origin copies it and before _rows takes its height.
Texture::Texture(Bitmap bitmap, Point origin)
    : _bitmap(trimmed(std::move(bitmap), origin)), _origin(origin), _rows(_bitmap.size().height) {
    for (int y = 0; y < _bitmap.size().height; ++y) {
        const Pixel* first = _bitmap.row(y);
        const Pixel* end = first + _bitmap.size().width;
        const Pixel* begin = std::find_if(first, end, [](Pixel pixel) { return pixel != 0; });
        while (end > begin && end[-1] == 0)
            --end;
        // Only the first solid run is recorded; later ones are left to layRow(). A row without one
        // gets solidBegin and solidEnd equal to its end, and an empty row has all four at the
        // bitmap's width.
        const Pixel* solidBegin = std::find_if(begin, end, isSolid);
        const Pixel* solidEnd = std::find_if_not(solidBegin, end, isSolid);
        const auto column = [first](const Pixel* pixel) { return static_cast<int>(pixel - first); };
        _rows[y] = {column(begin), column(solidBegin), column(solidEnd), column(end)};
    }
    _solid = largestSolid(_rows);
}

void Stamp::draw(const Canvas& canvas, const PixelRect& area) const {
    const PixelRect part = box.within(area);
    if (part.empty())
        return;
    if (isShifted())
        drawShifted(*this, canvas, part);
    else
        drawTransformed(*this, canvas, part);
}

bool Stamp::isShifted() const {
    return isWholePixelShift(toScreen);
}

Stamp Stamp::resampled() const {
    Bitmap pixels({box.width(), box.height()});
    Stamp opaque = *this;
    // The alpha goes on the new stamp and not into the pixels, so that StillStamps can change it
    // later without resampling.
    opaque.alpha = OPAQUE;
    drawTransformed(opaque, pixels.canvas(), box, box.left, box.top);
    return placed(std::make_shared<const Texture>(std::move(pixels), Point{1.0 * box.left, 1.0 * box.top}),
                  alpha);
}

Stamp Stamp::placed(std::shared_ptr<const Texture> texture, unsigned alpha) {
    const int left = static_cast<int>(texture->origin().x), top = static_cast<int>(texture->origin().y);
    const PixelSize size = texture->bitmap().size();
    const Matrix toScreen = Matrix::translation(texture->origin());
    return {std::move(texture), toScreen, alpha, {left, top, left + size.width, top + size.height}};
}

} // namespace tovarin
