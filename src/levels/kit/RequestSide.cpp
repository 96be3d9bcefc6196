#include "levels/kit/RequestSide.h"

#include "levels/kit/MoodLadder.h"
#include "runtime/display/Clip.h"

namespace tovarin {

void RequestSide::openBubble() {
    if (!showBubble || bubble.currentFrame() != 1 || ++bubbleCnt < BUBBLE_DELAY)
        return;
    bubble.child("hint").gotoAndStop(nextAction);
    bubble.gotoAndPlay(2);
    showBubble = false;
    bubbleCnt = 0;
}

// The count is tested before it grows, so the first step comes on the 61st tick of waiting.
std::string_view RequestSide::growImpatient(Clip* pose, const MoodLadder& ladder) {
    if (!pose)
        return {};
    std::string_view sound;
    if (waitingTime >= moodStep) {
        sound = ladder.climb(*pose);
        waitingTime = 0;
    }
    ++waitingTime;
    return sound;
}

void RequestSide::startWaiting() {
    if (within(bubble.child("hint").currentLabel(), thought))
        return;
    isWaiting = false;
    waitingTime = 0;
}

void RequestSide::resetAfterServe() {
    bubble.gotoAndStop(1);
    stopWaiting();
}

void RequestSide::stopWaiting() {
    isWaiting = true;
    waitingTime = 0;
}

} // namespace tovarin
