/*
 * Owns a block of pixels, row after row without gaps, and lends it out by row or as a canvas.
 */
#pragma once

#include "platform/Screen.h"

#include <vector>

namespace tovarin {

constexpr Pixel WHITE = 0xffffffff;

/// Pixels of our own.
class Bitmap {
public:
    explicit Bitmap(PixelSize size, Pixel fill = 0)
        : _size(size), _pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

    PixelSize size() const { return _size; }
    std::size_t bytes() const { return _pixels.size() * sizeof(Pixel); }
    const Pixel* row(int y) const { return _pixels.data() + static_cast<std::size_t>(y) * _size.width; }
    // Points into _pixels, so the bitmap must outlive it. The stride is in pixels, not bytes.
    Canvas canvas() { return {_pixels.data(), _size, _size.width}; }

    bool operator==(const Bitmap&) const = default;

private:
    PixelSize _size;
    std::vector<Pixel> _pixels;
};

} // namespace tovarin
