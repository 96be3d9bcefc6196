#pragma once

#include "platform/headless/PlatformWithArt.h"
#include "runtime/Stage.h"

#include <gmock/gmock.h>

#include <map>

namespace tovarin {

/// A bare stage for tests of the runtime, with art that is written right in the test.
class ArtBench : public testing::Test {
protected:
    /// The art that is not written in the test comes from `home`/assets.
    explicit ArtBench(HeadlessOptions options = {}) : platform(std::move(options)) {}

    std::unique_ptr<Clip> build(const std::string& drawing, const std::string& timelines = "") {
        const std::string path = "bench/scene" + std::string(_scenes++, 'x');
        platform.files[path + ".svg"] = "<svg>" + drawing + "</svg>";
        platform.files[path + ".toml"] = timelines;
        return std::make_unique<Clip>(stage, "scene", path);
    }

    Clip& show(const std::string& drawing, const std::string& timelines = "") {
        return stage.root().addChild(build(drawing, timelines));
    }

    void tick(int count = 1) {
        while (count-- > 0)
            platform.tick(stage);
    }

    void press(Point place) {
        const Point pixel = stage.toScreen() * place;
        stage.movePointer(pixel.x, pixel.y);
        stage.pressPointer();
        stage.releasePointer();
    }

    void TearDown() override {
        if (!faultsExpected) {
            EXPECT_THAT(platform.faults(), testing::IsEmpty());
        }
    }

    PlatformWithArt platform;
    Stage stage{platform};
    bool faultsExpected = false;

private:
    int _scenes = 0;
};

} // namespace tovarin
