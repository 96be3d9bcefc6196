#include "runtime/draw/Damage.h"

#include <cmath>

namespace tovarin {

namespace {

constexpr int TILE = 16;

/// The screen as coarse squares, each clean or damaged.
class Tiles {
public:
    explicit Tiles(PixelSize screen)
        : _screen{0, 0, screen.width, screen.height}, _columns((screen.width + TILE - 1) / TILE),
          _rows((screen.height + TILE - 1) / TILE), _damaged(_columns * _rows) {}

    void mark(const PixelRect& stampBox) {
        const PixelRect box = stampBox.within(_screen);
        if (box.empty())
            return;
        for (int row = box.top / TILE; row * TILE < box.bottom; ++row)
            std::fill(tile(box.left / TILE, row), tile((box.right - 1) / TILE, row) + 1, true);
    }

    /// Takes each run of damaged tiles as far down as it goes.
    std::vector<PixelRect> takeRectangles() {
        std::vector<PixelRect> rectangles;
        for (int top = 0; top < _rows; ++top)
            for (int left = 0; left < _columns; ++left) {
                const int width = std::find(tile(left, top), tile(_columns, top), false) - tile(left, top);
                int bottom = top;
                while (width > 0 && bottom < _rows &&
                       std::count(tile(left, bottom), tile(left + width, bottom), true) == width)
                    std::fill_n(tile(left, bottom++), width, false);
                if (width > 0)
                    rectangles.push_back(
                        _screen.within({left * TILE, top * TILE, (left + width) * TILE, bottom * TILE}));
            }
        return rectangles;
    }

private:
    char* tile(int column, int row) { return _damaged.data() + row * _columns + column; }

    PixelRect _screen;
    int _columns;
    int _rows;
    std::vector<char> _damaged;
};

/// A turned or scaled stamp: the pixels round whose centres all four texels of the filter are solid, less a
/// quarter texel for the rounding of the fixed point walk. The part of the screen that maps there is a
/// parallelogram; the rectangle is its bounding box shrunk round its middle until its corners fit.
PixelRect solidWhereTurned(const Stamp& stamp, const PixelRect& solid) {
    constexpr double MARGIN = 0.75;
    // A small one hides too little to pay for the pieces that it cuts the others into.
    constexpr double LEAST_AREA = 128 * 128;
    const Rect inside{solid.left + MARGIN, solid.top + MARGIN, solid.width() - 2 * MARGIN,
                      solid.height() - 2 * MARGIN};
    if (inside.width <= 0 || inside.height <= 0)
        return {};
    const Rect around = stamp.toScreen * inside;
    if (around.width * around.height < LEAST_AREA)
        return {};
    const Matrix toTexture = stamp.toScreen.inverted();
    const auto fits = [&](const PixelRect& box) {
        for (const Point corner :
             {Point{box.left + 0.5, box.top + 0.5}, Point{box.right - 0.5, box.top + 0.5},
              Point{box.left + 0.5, box.bottom - 0.5}, Point{box.right - 0.5, box.bottom - 0.5}}) {
            const Point texel = toTexture * corner;
            if (texel.x < inside.x || texel.x > inside.x + inside.width || texel.y < inside.y ||
                texel.y > inside.y + inside.height)
                return false;
        }
        return true;
    };
    const Point middle{around.x + around.width / 2, around.y + around.height / 2};
    const auto shrunk = [&](double by) {
        const double across = around.width / 2 * by, down = around.height / 2 * by;
        return PixelRect{static_cast<int>(std::ceil(middle.x - across - 0.5)),
                         static_cast<int>(std::ceil(middle.y - down - 0.5)),
                         static_cast<int>(std::floor(middle.x + across - 0.5)) + 1,
                         static_cast<int>(std::floor(middle.y + down - 0.5)) + 1};
    };
    double low = 0, high = 1;
    for (int step = 0; step < 10; ++step)
        (fits(shrunk((low + high) / 2)) ? low : high) = (low + high) / 2;
    const PixelRect best = shrunk(low);
    return best.width() * best.height() >= LEAST_AREA && fits(best) ? best : PixelRect{};
}

} // namespace

PixelRect solidOnScreen(const Stamp& stamp) {
    const PixelRect& solid = stamp.texture->solid();
    if (stamp.alpha != Stamp::OPAQUE || solid.empty())
        return {};
    if (!stamp.isShifted())
        return solidWhereTurned(stamp, solid).within(stamp.box);
    const int x = static_cast<int>(stamp.toScreen.tx), y = static_cast<int>(stamp.toScreen.ty);
    return PixelRect{solid.left + x, solid.top + y, solid.right + x, solid.bottom + y}.within(stamp.box);
}

std::vector<PixelRect> findDamage(std::span<const ShownStamp> before, std::span<const Stamp> after,
                                  PixelSize screen) {
    // Stamps that are in both frames, in the same order, leave their pixels as they are. All others are
    // damage.
    Tiles tiles(screen);
    auto unmatched = before.begin();
    for (const Stamp& stamp : after) {
        const auto match = std::find(unmatched, before.end(), stamp);
        if (match == before.end()) {
            tiles.mark(stamp.box);
            continue;
        }
        for (; unmatched != match; ++unmatched)
            tiles.mark(unmatched->box);
        ++unmatched;
    }
    for (; unmatched != before.end(); ++unmatched)
        tiles.mark(unmatched->box);
    return tiles.takeRectangles();
}

} // namespace tovarin
