#pragma once

#include <functional>
#include <vector>

namespace tovarin {

class DisplayObject;

/// A yellow glow that swells and fades over 20 ticks, again and again, to draw the eye to what is to be
/// tapped. The levels from the third on use it for their closing button and their photo.
class GlowPulse {
public:
    static constexpr int TIME_TO_BLINK = 20;
    static constexpr int GLOW_FREQ = 2;

    /// `onSwell` is called once a cycle, on its fifth tick: the levels that chime then give it.
    explicit GlowPulse(std::function<void()> onSwell = {}) : _onSwell(std::move(onSwell)) {}

    /// One tick of the pulse on whatever is given to glow.
    void setGlow(const std::vector<DisplayObject*>& targets);

    /// The halo leaves a thing; the pulse's count goes on where it was.
    static void clear(DisplayObject& target);

    int glowCnt = 0;
    int glowCntI = 0;

private:
    void paint(const std::vector<DisplayObject*>& targets) const;

    std::function<void()> _onSwell;
};

} // namespace tovarin
