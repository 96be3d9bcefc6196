/*
 * Works the program from outside, turning stage places into pointer input and passing ticks to the
 * headless platform. Ticks and input ask running() first, so an exit in the middle of a call ends
 * the rest of it. Objects are found by dotted names from the stage's root down, which the wait for
 * the preloader and the visibility test both build on.
 */
#include "drive/Driver.h"

#include "runtime/draw/Png.h"
#include "shell/MainClass.h"

#include <fstream>
#include <ranges>

namespace tovarin {

namespace {

// In ticks: at 40 ms each, 20 seconds.
constexpr int LONGEST_PRELOADER = 500;

// Searches level by level, so a match two levels down beats one three levels down. Children are
// taken last first, to meet the topmost before its siblings. The queue is indexed because
// push_back may move its elements.
DisplayObject* shallowestBelow(DisplayObject& top, std::string_view name) {
    std::vector<DisplayObject*> queue{&top};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children() | std::views::reverse) {
            if (child->name == name)
                return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

} // namespace

Driver::Driver(HeadlessOptions options, PixelSize screen)
    : _platform(std::move(options)), _host(_stage.root().addChild(std::make_unique<MainClass>(_stage))) {
    _stage.resize(screen);
    _stage.activate();
}

void Driver::tick(int count) {
    while (count-- > 0 && running()) {
        _platform.tick(_stage);
        if (afterTick)
            afterTick();
    }
}

void Driver::move(Point place) {
    const Point pixel = _stage.toScreen() * place;
    if (running())
        _stage.movePointer(pixel.x, pixel.y);
}

void Driver::press(Point place) {
    move(place);
    if (running())
        _stage.pressPointer();
    if (running())
        _stage.releasePointer();
}

void Driver::back() {
    if (running())
        _stage.pressBack();
}

void Driver::deactivate() {
    if (running())
        _stage.deactivate();
}

void Driver::activate() {
    if (running())
        _stage.activate();
}

void Driver::passPreloader() {
    for (int waited = 0; waited < LONGEST_PRELOADER && !get("start2"); ++waited)
        tick();
    if (const DisplayObject* button = get("start2"))
        press(button->bounds().centre());
    tick();
}

DisplayObject* Driver::get(std::string_view path) {
    // An empty path splits into no names and would leave the root as the answer, so it starts from
    // null. An empty name, as in "a..b", gives null too.
    DisplayObject* found = path.empty() ? nullptr : &_stage.root();
    for (const auto name : path | std::views::split('.'))
        found = found && !name.empty() ? shallowestBelow(*found, {name.begin(), name.end()}) : nullptr;
    return found;
}

bool Driver::visible(std::string_view path) {
    const DisplayObject* object = get(path);
    while (object && object->visible && object->parent())
        object = object->parent();
    return object && object->visible;
}

const Bitmap& Driver::draw() {
    if (!_screen || _screen->size() != _stage.screenSize())
        _screen.emplace(_stage.screenSize());
    _stage.draw(_screen->canvas());
    return *_screen;
}

bool Driver::shot(const std::string& file) {
    draw();
    // The flush makes a failed write show in the stream's state before it is tested; at closing it
    // would go unseen.
    return static_cast<bool>(std::ofstream(file, std::ios::binary)
                             << encodePng(_screen->canvas()) << std::flush);
}

} // namespace tovarin
