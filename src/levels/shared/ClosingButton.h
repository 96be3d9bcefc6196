#pragma once

#include "game/ClipScript.h"
#include "levels/shared/GlowPulse.h"

namespace tovarin {

class Clip;

/// A level that ends with the closing button: the button lights the pulse when it has come out, and ends the
/// level when the tap has played it out.
class ClosingLevel {
public:
    virtual void endThisLevel() = 0;

    bool isGlow = false;
    bool isGlow3 = false; ///< The button is the one that glows.

protected:
    ~ClosingLevel() = default;
};

/// The button's own frames, for a level that places it as `btnIcon`.
ClipScript closingButtonScript();

/// Brings the button out: from now on a tap anywhere on it is a tap on the button.
void revealClosingButton(Clip& button);

} // namespace tovarin
