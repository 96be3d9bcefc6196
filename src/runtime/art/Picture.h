#pragma once

#include "runtime/draw/Image.h"

#include <optional>
#include <string>
#include <vector>

namespace tovarin {

/// A piece of SVG that moves as one. It is only measured or painted when somebody asks, so art that is never
/// shown costs no more than its text.
class Picture : public Image {
public:
    /// `markup` is the inside of an <svg> element. A transparent picture is a hit area.
    explicit Picture(std::string markup, bool transparent = false)
        : _markup(std::move(markup)), _transparent(transparent) {}

    const std::string& markup() const { return _markup; }
    /// The same picture under a style sheet of its own, which wins over the file's.
    std::shared_ptr<const Picture> restyled(const std::string& styleSheet) const {
        return std::make_shared<Picture>("<style>" + styleSheet + "</style>" + _markup, _transparent);
    }

    Rect bounds() const override;
    bool covers(Point place) const override;
    bool transparent() const override { return _transparent; }
    void paint(const Canvas& canvas, const Matrix& toCanvas) const override;

private:
    std::string _markup;
    bool _transparent;
    mutable std::optional<Rect> _bounds;
    mutable std::vector<bool> _cover; ///< Where it has a shape, row by row.
};

} // namespace tovarin
