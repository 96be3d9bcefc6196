#pragma once

#include "platform/Screen.h"
#include "runtime/Geometry.h"

#include <memory>

namespace tovarin {

class Texture;

/// Something that never changes and can be painted at any scale. The renderer paints it once for each scale
/// at which it is shown and keeps the pixels for as long as the image lives, so it must be owned by a
/// `shared_ptr`.
class Image : public std::enable_shared_from_this<Image> {
public:
    virtual ~Image() = default;

    virtual Rect bounds() const = 0;
    /// Whether a press there lands on it.
    virtual bool covers(Point place) const = 0;
    /// A hit area has a shape, but nothing to paint.
    virtual bool transparent() const { return false; }
    virtual void paint(const Canvas& canvas, const Matrix& toCanvas) const = 0;
    /// Pixels that it already holds at that scale, to be shown as they are rather than painted again.
    virtual std::shared_ptr<const Texture> texture(Point /*scale*/) const { return nullptr; }
};

/// An image as a display object shows it.
struct Sprite {
    const Image* image = nullptr;
    Matrix matrix;
    double alpha = 1;
};

} // namespace tovarin
