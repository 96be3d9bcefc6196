#include "levels/kit/HappyBar.h"

#include "runtime/display/Clip.h"

#include <algorithm>

namespace tovarin {

// A serve within an open window sets it going again but does not lengthen it.
void HappyBar::serve() {
    if (_fill.jump > 0) {
        moveTo(frame() + _fill.jump);
        return;
    }
    _zoreHappy = _barFilling = true;
}

void HappyBar::tick() {
    if (_barFilling && ++_timeCounter1 == _fill.window) {
        _timeCounter1 = 0;
        _barFilling = _zoreHappy = false;
    }
    if (!_zoreHappy)
        return;
    if (_happyCount % RAMP_PHASE == 0) {
        _happyCount = 1;
        moveTo(frame() + 1);
    } else {
        ++_happyCount;
    }
}

void HappyBar::lose(int frames) {
    moveTo(frame() - frames);
}

int HappyBar::frame() const {
    return _bar.currentFrame();
}

void HappyBar::moveTo(int frame) {
    _bar.gotoAndStop(std::clamp(frame, EMPTY, FULL));
}

} // namespace tovarin
