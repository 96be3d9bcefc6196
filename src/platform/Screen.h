#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace tovarin {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

constexpr PixelSize DEFAULT_SCREEN{1280, 768};

/// A block of whole pixels. `right` and `bottom` lie just outside it.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }

    PixelRect within(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    bool operator==(const PixelRect&) const = default;
};

/// 0xAARRGGBB with the colours premultiplied by alpha: the layout of Cairo and of an X11 window alike.
using Pixel = std::uint32_t;

/// Somebody else's pixels to draw on: a window's surface or a bitmap.
struct Canvas {
    Pixel* pixels = nullptr;
    PixelSize size;
    int stride = 0; ///< Pixels from one row to the next.

    Pixel* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
    PixelRect area() const { return {0, 0, size.width, size.height}; }
};

} // namespace tovarin
