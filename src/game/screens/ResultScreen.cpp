/*
 * Sums the totals that the caller's test lets through onto `scores`, which is not cleared here, so
 * call it once per screen object.
 */
#include "game/screens/ResultScreen.h"

#include "runtime/display/TextField.h"

namespace tovarin {

void ResultScreen::updateScore(const std::function<bool(int row)>& counts) {
    for (int row = 1; row <= LEVEL_COUNT; ++row)
        if (counts(row))
            scores += state.scoreArr[row].total;
    text("finalScore").setNumber(scores);
    text("finalStar").setNumber(state.taskupStar);
}

} // namespace tovarin
