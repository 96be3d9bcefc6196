/*
 * Finds objects on the stage by path and presses them where a hit test says the press will arrive.
 * An object that is missing, of another kind or covered throws an error naming it, while
 * placeToTap reports the same trouble as an empty result.
 */
#include "player/PlayableGame.h"

#include "runtime/display/TextField.h"

namespace tovarin {

namespace {

template <class Kind>
Kind& expect(DisplayObject* object, std::string_view path) {
    if (auto* found = dynamic_cast<Kind*>(object))
        return *found;
    throw std::runtime_error(std::string(path) + (object ? " is of another kind" : " is not on the stage"));
}

} // namespace

// Runs while the base classes are still being built, so it is static and uses its arguments alone.
HeadlessOptions PlayableGame::savingTo(const std::filesystem::path& folder, HeadlessOptions options) {
    options.documents = folder;
    return options;
}

Clip& PlayableGame::clip(std::string_view path) {
    return expect<Clip>(get(path), path);
}

const std::string& PlayableGame::text(std::string_view path) {
    return expect<TextField>(get(path), path).text();
}

std::optional<Point> PlayableGame::placeToTap(std::string_view path) {
    const DisplayObject* object = get(path);
    if (!object)
        return std::nullopt;
    const Rect box = object->bounds().within(stage().visibleArea());
    // Fractions of the visible box, from its middle outwards: in a box 100 wide the columns lie 0,
    // 10, 20, 30 and 40 from the centre. The whole middle row is tried before the rows above and
    // below it.
    constexpr double STEPS[] = {0, -0.1, 0.1, -0.2, 0.2, -0.3, 0.3, -0.4, 0.4};
    for (const double down : STEPS) {
        for (const double across : STEPS) {
            const Point place = box.centre() + Point{across * box.width, down * box.height};
            if (const DisplayObject* target = hit(place); target && target->isWithin(*object))
                return place;
        }
    }
    return std::nullopt;
}

// The test runs before each tick and once more at the end, even after it has held, so it must
// change nothing.
bool PlayableGame::tickUntil(const std::function<bool()>& test, int most) {
    for (int ticks = 0; ticks < most && !test(); ++ticks)
        tick();
    return test();
}

void PlayableGame::tap(std::string_view path) {
    const DisplayObject& object = expect<DisplayObject>(get(path), path);
    if (const std::optional<Point> place = placeToTap(path))
        return press(*place);
    const DisplayObject* cover = hit(object.bounds().centre());
    throw std::runtime_error("A press on " + std::string(path) + " reaches " +
                             (cover ? cover->name : "nothing"));
}

} // namespace tovarin
