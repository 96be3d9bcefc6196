#pragma once

#include <string>
#include <string_view>

namespace tovarin {

class Clip;
class MoodLadder;

/// A character who asks for things: one wish at a time, shown in her bubble a few ticks after it is asked,
/// and growing impatient step by step while it waits. Each level has one for the heroine and one for each
/// other character who asks.
class RequestSide {
public:
    /// Ticks from a wish to its bubble, and of waiting from one mood to the next.
    static constexpr int BUBBLE_DELAY = 5;
    static constexpr int MOOD_STEP = 60;

    explicit RequestSide(Clip& bubble) : bubble(bubble) {}

    /// The story asks: the bubble opens for `key` once it is shut and the delay is over.
    void ask(std::string key) {
        nextAction = std::move(key);
        showBubble = true;
    }

    /// One tick of the bubble's delay. The bubble shows the wish that is named like the key.
    void openBubble();

    /// One tick of waiting. Climbs the ladder every `MOOD_STEP` ticks; the sound key of a new look, if any.
    std::string_view growImpatient(Clip* pose, const MoodLadder& ladder);

    /// The bubble has opened: unless it only shows a thought, the waiting begins.
    void startWaiting();

    /// Served: the bubble shuts and the waiting ends.
    void resetAfterServe();
    /// The story moves on without a serve, or waits no more; the bubble stays as it is.
    void stopWaiting();

    Clip& bubble;
    std::string nextAction;
    bool showBubble = false;
    int bubbleCnt = 0;
    bool isWaiting = true; ///< No impatience runs.
    int moodStep = MOOD_STEP;
    /// A bubble whose picture is labelled with this shows a thought, which asks for nothing.
    std::string thought = "thinkAnim";
    int waitingTime = 0;
};

} // namespace tovarin
