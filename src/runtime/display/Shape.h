#pragma once

#include "runtime/display/DisplayObject.h"

namespace tovarin {

/// One image in the display tree: a drawn picture or a snapshot.
class Shape : public DisplayObject {
public:
    Shape(Stage& stage, std::shared_ptr<const Image> image) : DisplayObject(stage) { show(std::move(image)); }

    void show(std::shared_ptr<const Image> image) {
        _image = std::move(image);
        _sprite.image = _image.get();
    }

    std::span<const Sprite> sprites() const override { return {&_sprite, 1}; }

private:
    std::shared_ptr<const Image> _image;
    Sprite _sprite;
};

} // namespace tovarin
