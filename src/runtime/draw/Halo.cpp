/*
 * Draws the stamps into a bitmap of their own, keeps only how far each pixel is covered, blurs
 * that in repeated box passes and colours the result. The bitmap is larger than the stamps by as
 * much as the blur can spread, and its corner on the screen goes into the texture, so that the
 * finished stamp lands round them.
 */
#include "runtime/draw/Halo.h"

namespace tovarin {

namespace {

/// Blurs every row and writes it out as a column, so that a second call does the other direction.
std::vector<std::uint8_t> blurAndTranspose(const std::vector<std::uint8_t>& cover, int width, int height,
                                           int radius) {
    std::vector<std::uint8_t> blurred(cover.size());
    // Rounded up, as a full window would otherwise lose a level: at radius 2 its sum is 1275, and
    // 1275 * 13108 >> 16 is 255, where 13107 would give 254.
    const int share = 65536 / (2 * radius + 1) + 1;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = cover.data() + y * width;
        int sum = 0;
        // Starts left of the row to fill the window before the first pixel is written; what lies
        // outside counts as 0.
        for (int x = -radius; x < width; ++x) {
            sum += x + radius < width ? row[x + radius] : 0;
            if (x >= 0)
                blurred[x * height + y] = std::min(255, sum * share >> 16);
            sum -= x >= radius ? row[x - radius] : 0;
        }
    }
    return blurred;
}

// Premultiplied: 0xffff00 at alpha 128 becomes 0x80808000.
Pixel tint(std::uint32_t colour, unsigned alpha) {
    const auto channel = [&](int shift) { return (colour >> shift & 255) * alpha / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace

Stamp makeHalo(std::span<const Stamp> stamps, const Glow& glow, double scale) {
    const int radius = static_cast<int>(std::lround(glow.blur * scale / 2));
    // Each pass spreads the cover by `radius`: three passes of radius 4 need 12 pixels, and one is
    // spare.
    const int margin = radius * glow.quality + 1;
    // There must be at least one stamp.
    PixelRect box = stamps.front().box;
    for (const Stamp& stamp : stamps)
        box = {std::min(box.left, stamp.box.left), std::min(box.top, stamp.box.top),
               std::max(box.right, stamp.box.right), std::max(box.bottom, stamp.box.bottom)};
    box = {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
    const Point corner{static_cast<double>(box.left), static_cast<double>(box.top)};

    Bitmap bitmap({box.width(), box.height()});
    const Canvas canvas = bitmap.canvas();
    for (Stamp stamp : stamps) {
        stamp.toScreen = Matrix::translation(corner * -1) * stamp.toScreen;
        stamp.box = {stamp.box.left - box.left, stamp.box.top - box.top, stamp.box.right - box.left,
                     stamp.box.bottom - box.top};
        stamp.draw(canvas, canvas.area());
    }

    std::vector<std::uint8_t> cover(static_cast<std::size_t>(box.width()) * box.height());
    std::transform(canvas.pixels, canvas.pixels + cover.size(), cover.begin(),
                   [](Pixel p) { return p >> 24; });
    for (int pass = 0; pass < glow.quality; ++pass) {
        cover = blurAndTranspose(cover, box.width(), box.height(), radius);
        // The first call left the cover on its side, hence the swapped sizes; this one turns it
        // upright again.
        cover = blurAndTranspose(cover, box.height(), box.width(), radius);
    }
    std::ranges::transform(cover, canvas.pixels, [&](std::uint8_t covered) {
        return tint(glow.colour, static_cast<unsigned>(std::min(255.0, covered * glow.strength)));
    });

    // The texture keeps only what glows, so the stamp goes where its corner has moved.
    return Stamp::placed(std::make_shared<const Texture>(std::move(bitmap), corner));
}

} // namespace tovarin
