#pragma once

#include <functional>

namespace tovarin {

class DisplayObject;

enum class EventType { Press, Release, Move, Over, Out, Frame, COUNT };

/// Pointer events start at their target and rise through its parents; the frame event goes to each object
/// alone.
struct Event {
    EventType type;
    DisplayObject& target;
};

using Listener = std::function<void(const Event&)>;

} // namespace tovarin
