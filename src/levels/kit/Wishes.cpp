// The characters' wishes: the bubbles' hints, the growing impatience with its sounds, the serve's points and
// the happy pause after a laugh.

#include "levels/kit/Level.h"
#include "platform/Platform.h"

namespace tovarin {

namespace {

bool within(std::string_view label, std::string_view part) {
    return label.find(part) != std::string_view::npos;
}

/// A happy pause lets its laugh be heard this long before the story goes on.
constexpr int HAPPY_TICKS = 20;

} // namespace

void Level::actHint(RequestSide& side) {
    side.startWaiting();
    hintFor(side);
}

std::string_view Level::climb(Clip& pose, const MoodLadder& steps) {
    const std::string_view sound = steps.climb(pose);
    if (!sound.empty())
        playEffects(sound);
    return sound;
}

void Level::moods() {
    if (!H->isWaiting)
        quillaReaction();
}

void Level::quillaReaction(const MoodLadder& steps) {
    if (const std::string_view sound = H->growImpatient(currentQuilla, steps); !sound.empty())
        playEffects(sound);
}

// A mood's sound lasts only as long as the look that it belongs to.
void Level::stopQuillaLoopSounds() {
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

void Level::resetPeraWhileOrder() {
    if (currentQuilla)
        currentQuilla->gotoAndStop("normal");
    hud.hand1.gotoAndStop(1);
    H->resetWhileOrder();
    loopCntH = 0;
}

std::string Level::takeAtRandom(std::vector<std::string>& left) {
    if (left.empty())
        return {};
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
