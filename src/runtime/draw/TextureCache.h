#pragma once

#include "runtime/draw/Image.h"
#include "runtime/draw/Texture.h"

#include <map>
#include <tuple>

namespace tovarin {

/// Keeps each image painted at the scales at which it is shown. A texture goes when its image goes, or when
/// it has been idle longest and the cache is over its budget.
class TextureCache {
public:
    /// The image, placed by `toScreen`. `view` is the stage's own scale: art shown at that size is painted
    /// pixel for pixel. The stamp's box and alpha are left to the caller.
    Stamp stamp(const Image& image, const Matrix& toScreen, const Matrix& view);

    /// Called once a frame.
    void tidy();

private:
    struct Entry {
        std::weak_ptr<const Image> image;
        std::shared_ptr<const Texture> texture;
        std::uint64_t lastUsed = 0;
    };

    std::shared_ptr<const Texture> texture(const Image& image, Point scale);
    std::shared_ptr<const Texture> paint(const Image& image, Point scale);

    std::map<std::tuple<const Image*, double, double>, Entry> _entries;
    std::uint64_t _frame = 0;
};

/// The whole pixels that a rectangle touches.
PixelRect pixelsOf(const Rect& rect);

} // namespace tovarin
