/*
 * Counts ticks up and down to drive a yellow halo, which it writes straight into the targets'
 * glow.
 */
#include "levels/shared/GlowPulse.h"

#include "runtime/display/DisplayObject.h"

namespace tovarin {

// It brightens for half the cycle and dims for the other half; every second step is painted.
void GlowPulse::setGlow(const std::vector<DisplayObject*>& targets) {
    ++glowCnt;
    if (glowCnt <= TIME_TO_BLINK / 2) {
        ++glowCntI;
        // The count passes 5 again while falling, on tick 15, but this branch only runs while it
        // rises.
        if (glowCntI == 5 && _onSwell)
            _onSwell();
        if (glowCntI % 2 == 0)
            paint(targets);
    } else if (glowCnt <= TIME_TO_BLINK) {
        --glowCntI;
        if (glowCntI % 2 == 0)
            paint(targets);
        // The reset follows the paint, so the cycle ends with strength 0 on the targets.
        if (glowCnt == TIME_TO_BLINK)
            glowCnt = glowCntI = 0;
    }
}

void GlowPulse::paint(const std::vector<DisplayObject*>& targets) const {
    // At the peak, count 10, this gives 10 / 2 * 0.8 = 4, so strength 4 and blur 11.
    const double step = static_cast<double>(glowCntI) / GLOW_FREQ * 0.8;
    const Glow gf{.colour = 0xffff00, .blur = step + 7, .strength = step, .quality = 3};
    for (DisplayObject* target : targets)
        if (target)
            target->glow = gf;
}

void GlowPulse::clear(DisplayObject& target) {
    target.glow.reset();
}

} // namespace tovarin
