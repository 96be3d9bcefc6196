#include "runtime/draw/Damage.h"

namespace tovarin {

namespace {

constexpr int TILE = 16;

/// The screen as coarse squares, each clean or damaged.
class Tiles {
public:
    explicit Tiles(PixelSize screen)
        : _screen{0, 0, screen.width, screen.height}, _columns((screen.width + TILE - 1) / TILE),
          _rows((screen.height + TILE - 1) / TILE), _damaged(_columns * _rows) {}

    void mark(const Stamp& stamp) {
        const PixelRect box = stamp.box.within(_screen);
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

} // namespace

std::vector<PixelRect> findDamage(std::span<const Stamp> before, std::span<const Stamp> after,
                                  PixelSize screen) {
    // Stamps that are in both frames, in the same order, leave their pixels as they are. All others are
    // damage.
    Tiles tiles(screen);
    auto unmatched = before.begin();
    for (const Stamp& stamp : after) {
        const auto match = std::find(unmatched, before.end(), stamp);
        if (match == before.end()) {
            tiles.mark(stamp);
            continue;
        }
        for (; unmatched != match; ++unmatched)
            tiles.mark(*unmatched);
        ++unmatched;
    }
    for (; unmatched != before.end(); ++unmatched)
        tiles.mark(*unmatched);
    return tiles.takeRectangles();
}

} // namespace tovarin
