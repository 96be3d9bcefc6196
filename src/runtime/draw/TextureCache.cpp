#include "runtime/draw/TextureCache.h"

namespace tovarin {

namespace {

/// Only what the last frame did not use counts against this.
constexpr std::size_t IDLE_BUDGET = 2 << 20;

/// Square stage units above which an image is scenery rather than a moving part.
constexpr double LARGE_AREA = 150 * 150;

/// Small images turn and slide by fractions of a pixel. Painted this much finer, they stay crisp as they do.
constexpr double OVERSAMPLING = 1.3;

/// A large image that swells a little past its size, as a popup does, is not worth painting again.
constexpr double TOLERATED_SWELL = 1.15;

constexpr double LONGEST_SIDE = 4096;

/// Scales come in steps, so that something that grows is painted a few times and not on every frame.
double stepUp(double scale, double stepsPerDoubling) {
    const double steps = std::ceil(std::log2(std::max(scale, 0.25)) * stepsPerDoubling - 1e-6);
    return std::exp2(steps / stepsPerDoubling);
}

bool isNear(double value, double wanted) {
    return std::abs(value - wanted) < 1e-6;
}

} // namespace

PixelRect pixelsOf(const Rect& rect) {
    static constexpr double SLACK = 1e-6, FAR = 1e6;
    const auto whole = [](double value) { return static_cast<int>(std::clamp(value, -FAR, FAR)); };
    return {whole(std::floor(rect.x + SLACK)), whole(std::floor(rect.y + SLACK)),
            whole(std::ceil(rect.right() - SLACK)), whole(std::ceil(rect.bottom() - SLACK))};
}

Stamp TextureCache::stamp(const Image& image, const Matrix& toScreen, const Matrix& view) {
    const Rect bounds = image.bounds();
    const Matrix own = view.inverted() * toScreen;
    const double size = std::max(std::hypot(own.a, own.b), std::hypot(own.c, own.d));
    const bool large = bounds.width * bounds.height * std::max(1.0, size * size) > LARGE_AREA;
    Stamp stamp;

    if (large && isNear(std::abs(own.a), 1) && isNear(std::abs(own.d), 1) && isNear(size, 1)) {
        stamp.texture = texture(image, {std::copysign(view.a, own.a), std::copysign(view.d, own.d)});
        const Point origin{std::round(toScreen.tx), std::round(toScreen.ty)};
        stamp.toScreen = Matrix::translation(origin + stamp.texture->origin());
        return stamp;
    }

    double step = stepUp(size * OVERSAMPLING, 2);
    if (large)
        step = size > TOLERATED_SWELL ? stepUp(size, 2) : std::min(1.0, stepUp(size, 1));
    step = std::min(step, LONGEST_SIDE / std::max(bounds.width * view.a, bounds.height * view.d));
    const Point scale{view.a * step, view.d * step};
    stamp.texture = texture(image, scale);
    stamp.toScreen =
        toScreen * Matrix::scaling(1 / scale.x, 1 / scale.y) * Matrix::translation(stamp.texture->origin());
    return stamp;
}

std::shared_ptr<const Texture> TextureCache::texture(const Image& image, Point scale) {
    Entry& entry = _entries[{&image, scale.x, scale.y}];
    entry.lastUsed = _frame;
    // Expired also where a new image has come to lie at an old one's address.
    if (entry.image.expired()) {
        entry.image = image.weak_from_this();
        entry.texture = image.texture(scale);
        if (!entry.texture)
            entry.texture = paint(image, scale);
    }
    return entry.texture;
}

std::shared_ptr<const Texture> TextureCache::paint(const Image& image, Point scale) {
    const Matrix scaling = Matrix::scaling(scale.x, scale.y);
    const PixelRect box = pixelsOf(scaling * image.bounds());
    const Point origin{box.left - 1.0, box.top - 1.0};
    const PixelSize size{box.width() + 2, box.height() + 2};
    Bitmap bitmap(size);
    image.paint(bitmap.canvas(), Matrix::translation(origin * -1) * scaling);
    return std::make_shared<Texture>(std::move(bitmap), origin);
}

void TextureCache::tidy() {
    std::erase_if(_entries, [](const auto& entry) { return entry.second.image.expired(); });

    std::size_t idleBytes = 0;
    for (const auto& [key, entry] : _entries)
        if (entry.lastUsed != _frame)
            idleBytes += entry.texture->bitmap().bytes();
    while (idleBytes > IDLE_BUDGET) {
        const auto oldest =
            std::ranges::min_element(_entries, {}, [](const auto& entry) { return entry.second.lastUsed; });
        idleBytes -= oldest->second.texture->bitmap().bytes();
        _entries.erase(oldest);
    }
    ++_frame;
}

} // namespace tovarin
