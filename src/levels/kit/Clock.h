#pragma once

#include <string>

namespace tovarin {

class TextField;

/// A level's clock: the seconds left, shown as "04:00". It loses one second every 25 ticks, the first on
/// the 25th, and stands still at 00:00. The level decides when it runs and what the end of the time means.
class Clock {
public:
    static constexpr int TICKS_A_SECOND = 25;

    Clock(TextField& text, int seconds);

    /// One tick of running time. True on the tick on which the last second goes.
    bool tick();

    int secondsLeft() const { return _levelTime; }
    bool runsOut() const { return _levelTime <= 0; }

private:
    TextField& _text;
    int _levelTime;
    int _tempTime = 0;
};

/// Minutes and seconds, two digits each: 359 seconds are "05:59".
std::string clockText(int seconds);

} // namespace tovarin
