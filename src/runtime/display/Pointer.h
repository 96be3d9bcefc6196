#pragma once

#include "runtime/Geometry.h"
#include "runtime/display/Event.h"

namespace tovarin {

class Stage;

/// The mouse or the newest finger: where it is, what it is over and what it carries along.
class Pointer {
public:
    explicit Pointer(Stage& stage) : _stage(stage) {}

    /// In stage units.
    Point position() const { return _position; }

    /// What a press at that place would reach: the topmost, innermost named object that takes presses and has
    /// a shape there. Null where there is none.
    DisplayObject* targetAt(Point place) const;

    /// From the pointer's next move on, the object's origin goes with it. Only one object follows at a time.
    void lead(DisplayObject& object) { _follower = &object; }
    void letGo() { _follower = nullptr; }
    /// What goes with it now, if anything.
    const DisplayObject* follower() const { return _follower; }

    void move(Point place);
    void send(EventType type);
    void forget(const DisplayObject& object);

private:
    Stage& _stage;
    Point _position{-1000, -1000};
    DisplayObject* _hovered = nullptr;
    DisplayObject* _follower = nullptr;
};

} // namespace tovarin
