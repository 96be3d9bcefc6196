#include "runtime/draw/Renderer.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/draw/Damage.h"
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

} // namespace

std::vector<PixelRect> Renderer::draw(const DisplayObject& root, const Matrix& view, const Canvas& canvas) {
    if (view.flat())
        return {};
    // Before anything is painted, so that an old screen's textures and a new one's never add up.
    _textures.tidy();
    std::vector<Stamp> stamps = flatten(root, view, canvas.area());
    std::vector<PixelRect> damage =
        _shown ? findDamage(*_shown, stamps, canvas.size) : std::vector{canvas.area()};
    _repeats.update(stamps);
    for (const PixelRect& area : damage) {
        for (int y = area.top; y < area.bottom; ++y)
            std::fill_n(canvas.row(y) + area.left, area.width(), WHITE);
        for (const Stamp& stamp : stamps)
            _repeats.draw(stamp, canvas, area);
    }
    _shown = std::move(stamps);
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
        stamp.box = pixelsOf(toStill * onScreen).within(boxOf(stamp));
        stamp.draw(canvas, canvas.area());
    }
}

std::vector<Stamp> Renderer::flatten(const DisplayObject& root, const Matrix& view, PixelRect clip) {
    _view = view;
    _oldHalos = std::exchange(_halos, {});
    std::vector<Stamp> stamps;
    addContent(root, {view, 1, clip}, stamps);
    return stamps;
}

void Renderer::addContent(const DisplayObject& object, Setting setting, std::vector<Stamp>& stamps) {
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
        halo.box = halo.box.within(setting.clip);
        stamps.insert(stamps.begin() + first, std::move(halo));
    }
}

void Renderer::addSprite(const Sprite& sprite, const Setting& setting, std::vector<Stamp>& stamps) {
    const Matrix toScreen = setting.toScreen * sprite.matrix;
    const auto alpha = std::lround(std::clamp(setting.alpha * sprite.alpha, 0.0, 1.0) * Stamp::OPAQUE);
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
    _halos.push_back({std::move(around), glow, stamp});
    return stamp;
}

} // namespace tovarin
