/*
 * Runs a timed change for a display object. A tween enters itself in its stage's list when built
 * and leaves it when destroyed; in between, each tick of the stage calls `update`.
 */
#include "runtime/Tween.h"

#include "platform/Platform.h"
#include "runtime/Stage.h"

#include <utility>

namespace tovarin {

Tween::Tween(DisplayObject& owner) : _owner(owner) {
    _owner.stage()._tweens.push_back(this);
}

Tween::~Tween() {
    std::erase(_owner.stage()._tweens, this);
}

void Tween::start(std::chrono::milliseconds length, ease::Curve curve, Step step,
                  std::function<void()> onEnd) {
    _playing = true;
    _began = _owner.stage().platform().now();
    _length = length;
    _curve = curve;
    _step = std::move(step);
    _onEnd = std::move(onEnd);
    _step(0);
}

void Tween::update() {
    // The clock runs on while the owner is off the stage, so a tween that returns after its length
    // goes straight to its end.
    if (!_playing || !_owner.onStage())
        return;
    const std::chrono::duration<double> elapsed = _owner.stage().platform().now() - _began;
    if (elapsed < _length) {
        _step(_curve(elapsed / _length));
        return;
    }
    _playing = false;
    _step(1);
    // The handler may start this very tween again.
    if (const auto onEnd = std::exchange(_onEnd, {}))
        onEnd();
}

} // namespace tovarin
