/*
 * Finds objects on the stage by name and taps them through the pointer, so that a test can start a
 * level as a player would.
 */
#include "support/RootBench.h"

namespace tovarin {

namespace {

DisplayObject* shallowest(DisplayObject& within, std::string_view name) {
    std::vector<DisplayObject*> row{&within};
    while (!row.empty()) {
        std::vector<DisplayObject*> below;
        // A whole layer is searched before the next, so the least deep match wins, and among
        // siblings the last. The starting object itself never matches.
        for (auto it = row.rbegin(); it != row.rend(); ++it) {
            if ((*it)->name == name && *it != &within)
                return *it;
            for (const auto& child : (*it)->children())
                below.push_back(child.get());
        }
        row = std::move(below);
    }
    return nullptr;
}

} // namespace

DisplayObject* RootBench::find(std::string_view name) {
    return shallowest(stage.root(), name);
}

void RootBench::tap(std::string_view name) {
    DisplayObject* object = find(name);
    // A failed assertion leaves only this function; the caller carries on.
    ASSERT_TRUE(object) << name << " is not on the stage";
    const Point pixel = stage.toScreen() * object->bounds().centre();
    stage.movePointer(pixel.x, pixel.y);
    stage.pressPointer();
    stage.releasePointer();
}

void RootBench::playLevel(int level, ScriptedLevel::Script levelScript) {
    script = std::move(levelScript);
    tap("BtnPlay");
    // Set between the taps, so that handling the first cannot overwrite it and the second already
    // finds it.
    state().currentLevel = level;
    tap("btnStart");
}

} // namespace tovarin
