/*
 * Plays the losing scene as a chain of clip scripts and adds up the run's score. `init` starts the
 * twirl and the drink; frame 59 of the drink calls `throwCap`, and frame 28 of the throw calls
 * `makeQuillaSad`, which starts the sobbing.
 */
#include "game/screens/YouLose_Tovarin.h"

#include "platform/Platform.h"

namespace tovarin {

namespace {

constexpr int LOST = 4;

// clang-format off
const std::vector<ClipScript> SCENE = {
    // Rose drinks; the cap lands in her juice.
    {"L_normaLOJUSEcopy4_1497",               {at(59).call(&YouLose_Tovarin::throwCap),
                                               at(70).playSound(SOUND_SPLASH),
                                               at(85).stop()}},
    // Quilla throws her cap.
    {"Mc_Zoreinwinterwearnormalcopy25_1500",  {at(1).playSound(SOUND_CAP).stopSound(SOUND_CAPR),
                                               at(28).stop().call(&YouLose_Tovarin::makeQuillaSad)}},
};
// clang-format on

} // namespace

YouLose_Tovarin::YouLose_Tovarin(const Game& game, Root& root)
    : ResultScreen(game, root, "youLose", "screens/results/lose") {
    addScripts(SCENE);
}

void YouLose_Tovarin::init() {
    listen(EventType::Press, [this](const Event& press) { onClick(press); });
    platform().showPointer(true);
    // Level 4 starts from level 3's points, and level 6 from level 5's: those rows are counted once.
    updateScore([this](int row) {
        // With 200 in row 3 and 350 in row 4, only the 350 counts, as it already holds the 200. If
        // row 4 is still 0, row 3 counts instead.
        return !(row == 3 && state.scoreArr[4].total > 0) && !(row == 5 && state.scoreArr[6].total > 0);
    });
    child("mySmiley").gotoAndStop(LOST);
    child("quilla").gotoAndStop("capRotateAnim");
    sounds().playSound(SOUND_CAPR);
    child("rose").gotoAndStop("juiceAnim");
    // The next run begins at level 1; the tutorial card also takes its frame from this value.
    state.currentLevel = 1;
}

void YouLose_Tovarin::throwCap() {
    child("quilla").gotoAndStop("capThrowAnim");
}

void YouLose_Tovarin::makeQuillaSad() {
    child("tray").gotoAndStop(2);
    child("quilla").gotoAndStop("sobbing");
    child("rose").gotoAndStop("sobbing");
    sounds().playSound(SOUND_SOB);
    sounds().playSound(SOUND_SOBR);
}

void YouLose_Tovarin::remove() {
    // The player can leave at any point of the scene, so the twirl, the throw and both sobs are
    // all stopped.
    for (const SoundId sound : {SOUND_SOB, SOUND_SOBR, SOUND_CAP, SOUND_CAPR})
        sounds().stopSound(sound);
    unlisten(EventType::Press);
}

void YouLose_Tovarin::restScene() {
    child("quilla").gotoAndStop(1);
    child("rose").gotoAndStop(1);
}

void YouLose_Tovarin::onClick(const Event& press) {
    if (press.target.name != "BtnPlayAgain")
        return;
    SoundController_Tovarin& sounds = this->sounds();
    root.createWelcome();
    sounds.playSound(SOUND_SELECTION);
    remove();
}

} // namespace tovarin
