/*
 * Turns ticks into seconds, and after the first text rewrites the field only when a second goes.
 */
#include "levels/kit/Clock.h"

#include "runtime/display/TextField.h"

#include <cstdio>

namespace tovarin {

Clock::Clock(TextField& text, int seconds) : _text(text), _levelTime(seconds) {
    _text.setText(clockText(_levelTime));
}

bool Clock::tick() {
    if (_levelTime <= 0)
        return false;
    // Ticks 1 to 24 bring the count to 24; the 25th finds it there, resets it and takes the
    // second.
    if (_tempTime < TICKS_A_SECOND - 1) {
        ++_tempTime;
        return false;
    }
    _tempTime = 0;
    _text.setText(clockText(--_levelTime));
    return _levelTime <= 0;
}

std::string clockText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

} // namespace tovarin
