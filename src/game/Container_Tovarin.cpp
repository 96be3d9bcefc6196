/*
 * Builds a level through the factory, passes events on to it and takes it apart again. `init` has
 * to run before events can reach a level, and `removeListeners` ends its life. All handlers go
 * through `_step`, which is null when the factory gave nothing or the level is gone.
 */
#include "game/Container_Tovarin.h"

#include <array>
#include <utility>

namespace tovarin {

namespace {

/// The teardown takes the listeners off in this order.
constexpr std::array LISTENED = {EventType::Press, EventType::Move, EventType::Frame,
                                 EventType::Out,   EventType::Over, EventType::Release};

} // namespace

// The factory is kept by reference and must outlive the container.
Container_Tovarin::Container_Tovarin(const Game& game, const LevelFactory& levels)
    : Clip(game.stage, "container"), _game(game), _levels(levels) {}

void Container_Tovarin::init() {
    if (auto level = _levels ? _levels(_game, _game.state.currentLevel) : nullptr) {
        _step = &addChild(std::move(level));
        // The level already stands in the container, on frame 1, when its own `init` runs.
        _step->gotoAndStop(1);
        _step->init();
    }
    // `_step` is read at each event and not captured, so an event after the teardown does nothing.
    const auto forward = [this](auto handler) {
        return [this, handler](const Event& event) {
            if (_step)
                handler(*_step, event);
        };
    };
    listen(EventType::Press, forward([](Step_Tovarin& step, const Event& event) { step.onDown(event); }));
    listen(EventType::Frame, forward([](Step_Tovarin& step, const Event& event) { step.onEnter(event); }));
    listen(EventType::Move, forward([](Step_Tovarin& step, const Event& event) { step.onMove(event); }));
    listen(EventType::Out, forward([](Step_Tovarin& step, const Event& event) { step.onOut(event); }));
    listen(EventType::Over, forward([](Step_Tovarin& step, const Event& event) { step.onOver(event); }));
    listen(EventType::Release, forward([](Step_Tovarin& step, const Event& event) { step.onUp(event); }));
}

void Container_Tovarin::removeListeners() {
    // Comes first, while the level is still there to be asked.
    stopLoopSounds();
    for (const EventType type : LISTENED)
        unlisten(type);
    if (!_step)
        return;
    // The clips are stopped before the first removal.
    stopAll(*_step);
    while (!_step->children().empty())
        _step->removeChild(*_step->children().front());
    // `_step` is null before `removeChild` runs, so nothing called from there can reach the dying
    // level through it.
    removeChild(*std::exchange(_step, nullptr));
}

void Container_Tovarin::stopLoopSounds() {
    if (_step)
        _step->removeLoopSounds();
}

/// Every clip below stops where it is, so that no late script of the level runs.
void Container_Tovarin::stopAll(DisplayObject& content) {
    if (auto* clip = dynamic_cast<Clip*>(&content))
        clip->stop();
    // The walk uses a copy of the pointers, so it does not depend on the child list staying
    // unchanged.
    std::vector<DisplayObject*> children;
    for (const auto& child : content.children())
        children.push_back(child.get());
    // Plain containers are entered as well, since clips may lie below them.
    for (DisplayObject* child : children)
        if (!child->children().empty() || dynamic_cast<Clip*>(child))
            stopAll(*child);
}

} // namespace tovarin
