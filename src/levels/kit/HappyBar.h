#pragma once

namespace tovarin {

class Clip;

/// How a level's serves fill its happy bar: at once by some frames, or a frame at a time over a window of
/// ticks.
struct BarFill {
    int jump = 0;   ///< Frames at once; 0 for a ramp.
    int window = 0; ///< Ticks of a ramp's window.
};

/// The happy bar: its frame is the fill, from 1 (empty) to 100. It decides nothing; it only shows how glad
/// the characters are.
class HappyBar {
public:
    static constexpr int EMPTY = 1, FULL = 100;
    /// A ramp moves the bar one frame each time its phase comes round.
    static constexpr int RAMP_PHASE = 8;

    HappyBar(Clip& gameBar, BarFill fill) : _bar(gameBar), _fill(fill) {}

    void serve();
    /// One tick of the ramp, if a serve opened one.
    void tick();
    /// A wrong drop while somebody waits.
    void lose(int frames);
    void fillUp() { moveTo(FULL); }

    int frame() const;

private:
    void moveTo(int frame);

    Clip& _bar;
    BarFill _fill;
    bool _zoreHappy = false;  ///< The ramp steps the bar.
    bool _barFilling = false; ///< The ramp's window is open.
    int _timeCounter1 = 0;
    int _happyCount = 0; ///< The ramp's phase, which no serve resets.
};

} // namespace tovarin
