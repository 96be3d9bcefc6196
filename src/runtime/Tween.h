#pragma once

#include "runtime/Ease.h"

#include <chrono>
#include <functional>

namespace tovarin {

class DisplayObject;

/// A change spread over real time rather than over ticks. It steps once a tick while its owner is on the
/// stage, and ends on the first tick at or after its time.
class Tween {
public:
    /// Told how far the change has come: 0 at its start, 1 at its end.
    using Step = std::function<void(double)>;

    explicit Tween(DisplayObject& owner);
    ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// Takes the first step at once. A run that was still under way is dropped, and its end never comes.
    void start(std::chrono::milliseconds length, ease::Curve curve, Step step,
               std::function<void()> onEnd = {});
    void stop() { _playing = false; }
    bool playing() const { return _playing; }

private:
    friend class Stage;
    void update();

    DisplayObject& _owner;
    bool _playing = false;
    std::chrono::milliseconds _began{};
    std::chrono::milliseconds _length{};
    ease::Curve _curve = ease::linear;
    Step _step;
    std::function<void()> _onEnd;
};

} // namespace tovarin
