// The characters' wishes: the bubbles' hints, the growing impatience with its sounds, the serve's points and
// the happy pause after a laugh.

#include "levels/kit/Level.h"
#include "platform/Platform.h"

namespace tovarin {

namespace {

/// A happy pause lets its laugh be heard this long before the story goes on.
constexpr int HAPPY_TICKS = 20;

} // namespace

// The hint lookup runs for a thought too and goes by `nextAction`, which a serve does not clear by
// itself. That is why level 1's serveDress empties it before dressDiagDone opens a thought.
void Level::actHint(RequestSide& side) {
    side.startWaiting();
    hintFor(side);
}

void Level::hintFor(RequestSide& side) {
    for (const Hint& hint : _hints)
        if (hint.side == &side && hint.key == side.nextAction) {
            if (hint.hand)
                hud.hand1.gotoAndStop(hint.hand);
            // The area stays on after the bubble shuts, so the serve has to switch it off, as
            // serveDress does with `hitDress`.
            if (hint.area)
                hint.area->takesPresses = true;
            return;
        }
}

std::string_view Level::climb(Clip& pose, const MoodLadder& steps) {
    const std::string_view sound = steps.climb(pose);
    if (!sound.empty())
        playEffects(sound);
    return sound;
}

void Level::moods() {
    waitingMood(*H, currentQuilla, ladder);
}

// With a `moodStep` of 60 the ladder is climbed on the 61st call and again on the 121st, because
// the climbing call itself already counts as the first of the next wait.
void Level::growImpatient(RequestSide& side, Clip* pose, const MoodLadder& steps) {
    if (const std::string_view sound = side.growImpatient(pose, steps); !sound.empty())
        playEffects(sound);
}

// A mood's sound lasts only as long as the look that it belongs to.
void Level::stopQuillaLoopSounds() {
    // While she is carried there may be no current pose to read a label from, as after level 1's
    // pickUpQuilla, so the four sounds are stopped outright.
    if (carries(rules.carriedHeroine)) {
        playEffects("stopCry");
        playEffects("stopSob");
        sounds().stopSound(SOUND_WATCH);
        sounds().stopSound(SOUND_TENSED);
    }
    if (!currentQuilla)
        return;
    const std::string& label = currentQuilla->currentLabel();
    if (!within(label, "crying"))
        playEffects("stopCry");
    if (!within(label, "sobbing") && !within(label, "ExpSobbing"))
        playEffects("stopSob");
    if (!within(label, "watch"))
        sounds().stopSound(SOUND_WATCH);
    if (!within(label, "tense") && !within(label, "ExpTense"))
        sounds().stopSound(SOUND_TENSED);
}

void Level::resetPera(RequestSide& side) {
    side.resetAfterServe();
    hud.hand1.gotoAndStop(1);
    if (&side == H && !rules.resetKeepsPasses)
        loopCntH = 0;
}

// Unlike resetPera this leaves the bubble alone. It puts the current pose on "normal", so callers
// must set the next look after it, not before.
void Level::resetPeraWhileOrder() {
    if (currentQuilla)
        currentQuilla->gotoAndStop("normal");
    hud.hand1.gotoAndStop(1);
    H->stopWaiting();
    loopCntH = 0;
}

std::string Level::takeAtRandom(std::vector<std::string>& left) {
    if (left.empty())
        return {};
    // The random number must stay below 1 to keep the index in range: with two entries, 0.7 gives
    // 1.4 and so index 1.
    const auto index = static_cast<std::ptrdiff_t>(platform().random() * static_cast<double>(left.size()));
    std::string entry = std::move(left[static_cast<std::size_t>(index)]);
    left.erase(left.begin() + index);
    return entry;
}

void Level::updateScoreBar() {
    bar.serve();
    gameScore += 100;
}

void Level::happyPause() {
    if (!isHappy || ++happyCnt < HAPPY_TICKS)
        return;
    for (const HappyRow& row : _happyRows)
        if (row.clip.isAt(row.label)) {
            // The pause is closed before the step runs, so whatever the step sets on these two
            // fields stands. While no row matches, the pause stays on and the rows are tried again
            // at the next tick.
            isHappy = false;
            happyCnt = 0;
            row.then();
            return;
        }
}

void Level::setBubble(RequestSide& side, double x, double y, double scaleX) {
    side.bubble.moveTo({x, y});
    side.bubble.scaleX = scaleX;
}

} // namespace tovarin
