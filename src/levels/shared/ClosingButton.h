#pragma once

#include "game/ClipScript.h"
#include "levels/kit/Level.h"
#include "levels/shared/GlowPulse.h"

namespace tovarin {

/// A level that ends with the closing button and hands its clock, bar and points on to the next level: the
/// button lights the pulse when it has come out, and ends the level when the tap has played it out.
class ClosingLevel : public Level {
public:
    virtual void endThisLevel() = 0;

    bool isGlow = false;
    bool isGlow3 = false; ///< The button is the one that glows.

protected:
    using Level::Level;

    /// Brings the button out: from now on a tap anywhere on it is a tap on the button.
    void revealClosingButton(Clip& button);
    /// The tap on the button once it waits; the click comes before or after its highlight stops.
    void closingTap(Clip& button, bool clickFirst);
    /// The level is over without a popup or a rating; the next one goes on from here. The row kept for this
    /// level shows the time bonus, or not, but never adds it in.
    void handOver(bool showsBonus);
    /// No popup at the end: the next level goes on at once, with this level's clock, bar and points.
    void won() override;
    /// Once the button is out, the next level is read in the spare time of each tick.
    void alwaysTick() override {
        if (_closing)
            flow.readAhead(state.currentLevel + 1);
    }

private:
    bool _closing = false;
};

/// The button's own frames, for a level that places it as `btnIcon`.
ClipScript closingButtonScript();

} // namespace tovarin
