#pragma once

#include "runtime/art/Picture.h"
#include "runtime/art/Symbol.h"
#include "runtime/display/Shape.h"

namespace tovarin {

/// Still shapes, which every clip that shows them shares as one picture.
struct PictureBlueprint : Blueprint {
    explicit PictureBlueprint(std::shared_ptr<const Picture> picture) : picture(std::move(picture)) {}
    std::unique_ptr<DisplayObject> build(Stage& stage) const override {
        return std::make_unique<Shape>(stage, picture);
    }

    std::shared_ptr<const Picture> picture;
};

} // namespace tovarin
