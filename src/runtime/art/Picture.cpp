#include "runtime/art/Picture.h"

#include "runtime/draw/Bitmap.h"
#include "runtime/draw/Cairo.h"

#include <librsvg/rsvg.h>

#include <charconv>
#include <map>

namespace tovarin {

namespace {

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// Cells along the longer side of the map of where a picture can be pressed, at most.
constexpr double COVER_CELLS = 200;

std::string numbers(std::initializer_list<double> values) {
    std::string text;
    for (const double value : values) {
        char digits[32];
        text.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr) += ' ';
    }
    text.pop_back();
    return text;
}

/// The document is made just as large as the canvas, because librsvg gives every translucent group a buffer
/// of that size.
Svg load(const std::string& markup, const RsvgRectangle& page, const Matrix& m) {
    const std::string document = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " +
                                 numbers({page.width, page.height}) + "'><g transform='matrix(" +
                                 numbers({m.a, m.b, m.c, m.d, m.tx, m.ty}) + ")'>" + markup + "</g></svg>";
    return {
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), nullptr),
        g_object_unref};
}

/// The same part is read anew with every scene that shows it, and measuring it means parsing it. So its
/// bounds are kept by its markup, as a hash and a length, a few bytes for each part the game has shown.
std::map<std::pair<std::size_t, std::size_t>, Rect>& knownBounds() {
    static std::map<std::pair<std::size_t, std::size_t>, Rect> known;
    return known;
}

void render(const std::string& markup, const Canvas& canvas, const Matrix& toCanvas) {
    const RsvgRectangle page{0, 0, 1.0 * canvas.size.width, 1.0 * canvas.size.height};
    if (const Svg svg = load(markup, page, toCanvas))
        rsvg_handle_render_document(svg.get(), cairoContext(canvas).get(), &page, nullptr);
}

} // namespace

Rect Picture::bounds() const {
    if (_bounds)
        return *_bounds;
    const auto [known, isNew] =
        knownBounds().try_emplace({std::hash<std::string>()(_markup), _markup.size()});
    if (isNew) {
        const RsvgRectangle page{0, 0, 1, 1};
        RsvgRectangle ink{}, logical{};
        if (const Svg svg = load(_markup, page, {}))
            rsvg_handle_get_geometry_for_layer(svg.get(), nullptr, &page, &ink, &logical, nullptr);
        known->second = {ink.x, ink.y, ink.width, ink.height};
    }
    return *(_bounds = known->second);
}

bool Picture::covers(Point place) const {
    const Rect box = bounds();
    if (!box.contains(place))
        return false;
    const double scale = std::min(1.0, COVER_CELLS / std::max(box.width, box.height));
    const Matrix toCells = Matrix::scaling(scale, scale) * Matrix::translation({-box.x, -box.y});
    const PixelSize cells{static_cast<int>(box.width * scale) + 2, static_cast<int>(box.height * scale) + 2};
    if (_cover.empty()) {
        Bitmap bitmap(cells);
        render("<style>*{fill-opacity:1!important}</style>" + _markup, bitmap.canvas(), toCells);
        _cover.assign(bitmap.row(0), bitmap.row(cells.height));
    }
    const Point cell = toCells * place;
    return _cover[static_cast<int>(cell.y) * cells.width + static_cast<int>(cell.x)];
}

void Picture::paint(const Canvas& canvas, const Matrix& toCanvas) const {
    render(_markup, canvas, toCanvas);
}

} // namespace tovarin
