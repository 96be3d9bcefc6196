/*
 * Walks the display tree into a list of stamps, lowest first, and repaints only the rectangles in
 * which that list differs from the last one. `draw` flattens, finds the damage, tells `_repeats`
 * of the new frame and paints each damaged area, then keeps the list for the next comparison.
 * `drawStill` shares the flattening, and with it `_view`, the textures and the halos, but leaves
 * `_shown` and `_repeats` alone.
 */
#include "runtime/draw/Renderer.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/draw/Halo.h"

#include <utility>

namespace tovarin {

namespace {

Rect areaOf(PixelSize size) {
    return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
}

PixelRect boxOf(const Stamp& stamp) {
    return pixelsOf(stamp.toScreen * areaOf(stamp.texture->bitmap().size()));
}

/// The pieces from `first` on less `cover`, still as rectangles that do not overlap.
void cutAway(std::vector<PixelRect>& pieces, std::size_t first, const PixelRect& cover) {
    // Goes backwards, so that a piece moved into the gap at i is one already dealt with, or a
    // remnant that no longer meets `cover`.
    for (std::size_t i = pieces.size(); i-- > first;) {
        const PixelRect piece = pieces[i];
        const PixelRect cut = piece.within(cover);
        if (cut.empty())
            continue;
        pieces[i] = pieces.back();
        pieces.pop_back();
        // Strips of full width above and below the cut, then what is left beside it: 10 by 10 less
        // a 3 by 3 hole at (2, 3) leaves 10 by 3, 10 by 4, 2 by 3 and 5 by 3.
        for (const PixelRect& rest : {PixelRect{piece.left, piece.top, piece.right, cut.top},
                                      PixelRect{piece.left, cut.bottom, piece.right, piece.bottom},
                                      PixelRect{piece.left, cut.top, cut.left, cut.bottom},
                                      PixelRect{cut.right, cut.top, piece.right, cut.bottom}})
            if (!rest.empty())
                pieces.push_back(rest);
    }
}

} // namespace

void Renderer::paint(std::span<const Stamp> stamps, std::span<const PixelRect> covers, const Canvas& canvas,
                     const PixelRect& area) {
    // From the top down, so that each stamp knows what covers it; then painted from the bottom up. Only the
    // parts that no solid stamp above hides are painted, and a hidden pixel would have come out the same.
    _pieces.clear();
    _counts.assign(stamps.size() + 1, 0);
    // The white ground is number 0, and stamp i number i + 1.
    for (std::size_t i = stamps.size() + 1; i-- > 0;) {
        const PixelRect part = i == 0 ? area : stamps[i - 1].box.within(area);
        if (part.empty())
            continue;
        const std::size_t first = _pieces.size();
        _pieces.push_back(part);
        // The stamp's own solid part joins `_above` only after this, or it would hide itself.
        for (const PixelRect& cover : _above)
            cutAway(_pieces, first, cover);
        _counts[i] = _pieces.size() - first;
        if (const PixelRect cover = i == 0 ? PixelRect{} : covers[i - 1].within(area); !cover.empty())
            _above.push_back(cover);
    }
    _above.clear();
    // The ground's pieces were added last, so going back from the end paints bottom up: with
    // counts of 3, 2 and 1 from the ground up, `end` goes 6, 3, 1.
    std::size_t end = _pieces.size();
    for (std::size_t i = 0; i <= stamps.size(); ++i) {
        for (std::size_t piece = end - _counts[i]; piece < end; ++piece)
            if (const PixelRect& part = _pieces[piece]; i == 0)
                for (int y = part.top; y < part.bottom; ++y)
                    std::fill_n(canvas.row(y) + part.left, part.width(), WHITE);
            else
                _repeats.draw(stamps[i - 1], canvas, part);
        end -= _counts[i];
    }
}

std::vector<PixelRect> Renderer::draw(const DisplayObject& root, const Matrix& view, const Canvas& canvas) {
    // Nothing is painted and `_shown` stays, so the next frame is still compared with what the
    // canvas holds.
    if (view.flat())
        return {};
    // Before anything is painted, so that an old screen's textures and a new one's never add up.
    _textures.tidy();
    std::vector<Stamp> stamps = flatten(root, view, canvas.area());
    std::vector<PixelRect> damage =
        _shown ? findDamage(*_shown, stamps, canvas.size) : std::vector{canvas.area()};
    // Once a frame and before any painting, as `_repeats` tells from it which poses have come
    // back.
    _repeats.update(stamps);
    std::vector<PixelRect> covers(stamps.size());
    std::ranges::transform(stamps, covers.begin(), solidOnScreen);
    for (const PixelRect& area : damage)
        paint(stamps, covers, canvas, area);
    _shown.emplace(stamps.begin(), stamps.end());
    return damage;
}

void Renderer::drawStill(const DisplayObject& subject, const Matrix& view, const Canvas& canvas) {
    // Painting every picture afresh at the still's scale would stall the game for a moment.
    const Matrix toStill = view.inverted();
    for (Stamp stamp : flatten(subject, view, pixelsOf(view * areaOf(canvas.size)))) {
        const PixelRect& box = stamp.box;
        const Rect onScreen =
            Matrix::translation({1.0 * box.left, 1.0 * box.top}) * areaOf({box.width(), box.height()});
        stamp.toScreen = toStill * stamp.toScreen;
        // The clipped box carried over to the still, but no larger than the texture reaches there;
        // `boxOf` reads the `toScreen` just set, so the order matters.
        stamp.box = pixelsOf(toStill * onScreen).within(boxOf(stamp));
        stamp.draw(canvas, canvas.area());
    }
}

std::vector<Stamp> Renderer::flatten(const DisplayObject& root, const Matrix& view, PixelRect clip) {
    _view = view;
    // A halo lives on only while each flattening asks for it again.
    _oldHalos = std::exchange(_halos, {});
    std::vector<Stamp> stamps;
    addContent(root, {view, 1, clip}, stamps);
    return stamps;
}

void Renderer::addContent(const DisplayObject& object, Setting setting, std::vector<Stamp>& stamps) {
    // `setting` is a copy, so the narrower clip holds for this object and what is in it, not for
    // its siblings.
    if (object.clipRect)
        setting.clip = setting.clip.within(pixelsOf(setting.toScreen * *object.clipRect));
    const std::size_t first = stamps.size();

    for (const Sprite& sprite : object.sprites())
        addSprite(sprite, setting, stamps);
    for (const auto& child : object.children())
        if (const double alpha = setting.alpha * child->opacity(); child->visible && alpha > 0)
            addContent(*child, {setting.toScreen * child->matrix(), alpha, setting.clip}, stamps);

    if (object.glow && object.glow->strength > 0 && stamps.size() > first) {
        Stamp halo = haloAround({stamps.begin() + first, stamps.end()}, *object.glow);
        // A halo reaches beyond its stamps, so it is clipped anew; the one kept in `_halos` stays
        // whole.
        halo.box = halo.box.within(setting.clip);
        stamps.insert(stamps.begin() + first, std::move(halo));
    }
}

void Renderer::addSprite(const Sprite& sprite, const Setting& setting, std::vector<Stamp>& stamps) {
    const Matrix toScreen = setting.toScreen * sprite.matrix;
    const auto alpha = std::lround(std::clamp(setting.alpha * sprite.alpha, 0.0, 1.0) * Stamp::OPAQUE);
    // Tested before a texture is asked for, so that none is made for what would not show.
    if (alpha == 0 || toScreen.flat() || sprite.image->transparent() ||
        pixelsOf(toScreen * sprite.image->bounds()).within(setting.clip).empty())
        return;
    Stamp stamp = _textures.stamp(*sprite.image, toScreen, _view);
    stamp.alpha = alpha;
    stamp.box = boxOf(stamp).within(setting.clip);
    stamps.push_back(std::move(stamp));
}

Stamp Renderer::haloAround(std::vector<Stamp> around, const Glow& glow) {
    const auto old = std::ranges::find_if(
        _oldHalos, [&](const Halo& halo) { return halo.glow == glow && halo.around == around; });
    Stamp stamp = old != _oldHalos.end() ? old->stamp : makeHalo(around, glow, _view.a);
    // Kept whether found or new, as the next flattening looks only among these.
    _halos.push_back({std::move(around), glow, stamp});
    return stamp;
}

} // namespace tovarin
