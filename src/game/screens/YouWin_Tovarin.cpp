/*
 * Runs the closing scene, first on a frame count and then on clip scripts, and works out the final
 * score and rating. The standing children show until `startAct` swaps them for the walkers, whose
 * scripts lead on to `givePos` and `makeAllLaugh`. `remove` silences the scene and keeps a late
 * frame from starting it.
 */
#include "game/screens/YouWin_Tovarin.h"

#include "platform/Platform.h"

#include <array>

namespace tovarin {

namespace {

constexpr std::array<std::string_view, 5> STANDING = {"quilla", "rozi", "ziruz", "dado", "dez"};
constexpr std::array<std::string_view, 5> WALKERS = {"quilla1", "rozi1", "ziruz1", "dado1", "dez1"};
constexpr int ACT_STARTS = 10;
constexpr int ACT_OVER = 100;

// clang-format off
const std::vector<ClipScript> SCENE = {
    {"quillowalkforpose1copy4_1557",          {at(100).stop().call(&YouWin_Tovarin::givePos)}},
    {"Mc_Zorenarmalcopy28_1558",              {at(1).playSound(SOUND_PHOTOC),
                                               at(45).stop().call(&YouWin_Tovarin::makeAllLaugh)}},
    {"Ziruzincristmusdress_normalcopy6_1546", {at(45).stop().hostTo("laugh")}},
    {"ziruzwalk1copy_1545",                   {at(100).stop()}},
    {"dadowalk1copy_1548",                    {at(100).stop().stopSound(SOUND_WALK)}},
};
// clang-format on

/// The rating of the whole game, from 3 down: the first frames of the picture.
int ratingFrame(int star) {
    // Whatever is neither 3 nor 2, such as 1 or 0, shows frame 3.
    return star == 3 ? 1 : star == 2 ? 2 : 3;
}

} // namespace

YouWin_Tovarin::YouWin_Tovarin(const Game& game, Root& root)
    : ResultScreen(game, root, "youWin", "screens/results/win") {
    addScripts(SCENE);
}

void YouWin_Tovarin::init() {
    listen(EventType::Press, [this](const Event& press) { onClick(press); });
    listen(EventType::Frame, [this](const Event&) { onEnter(); });
    // Walkers and standing figures are separate clips of the same five, so one set stays blank
    // while the other shows.
    for (const std::string_view walker : WALKERS)
        child(walker).gotoAndStop("blank");
    platform().showPointer(true);
    // Rows 4 and 6 already contain the points of rows 3 and 5, which are left out here without a
    // look at the later totals.
    updateScore([](int row) { return row != 3 && row != 5; });
    const int sum = state.star1 + state.star2 + state.star3 + state.star4;
    // The mean of four ratings, rounded up: 3, 2, 2 and 2 make 9, and (9 + 3) / 4 gives 3, while
    // four 2s make 8, and 11 / 4 gives 2.
    state.star = (sum + 3) / 4;
    child("mySmiley").gotoAndStop(ratingFrame(state.star));
    sounds().stopAllSoundEffects();
    state.currentLevel = 1;
}

void YouWin_Tovarin::onEnter() {
    // Tested for equality, so the act starts once, on the tenth frame event.
    if (++_ticks == ACT_STARTS)
        startAct();
}

void YouWin_Tovarin::startAct() {
    for (const std::string_view standing : STANDING)
        child(standing).gotoAndStop("blank");
    for (const std::string_view walker : WALKERS)
        child(walker).gotoAndStop("walkAnim");
    sounds().playSound(SOUND_WALK);
    sounds().playSound(SOUND_CCLAP);
}

// One walker's script calls this at its frame 100, and all five change together.
void YouWin_Tovarin::givePos() {
    for (const std::string_view walker : WALKERS)
        child(walker).gotoAndStop("posAnim");
}

void YouWin_Tovarin::makeAllLaugh() {
    child("quilla1").gotoAndStop("laugh");
    for (const SoundId laugh : {SOUND_LAUGHL, SOUND_LAUGHR, SOUND_LAUGH})
        sounds().playSound(laugh);
}

void YouWin_Tovarin::remove() {
    // Past `ACT_STARTS`, and the count only grows, so the act can't start on a screen that is
    // being left.
    _ticks = ACT_OVER;
    for (const std::string_view walker : WALKERS)
        child(walker).gotoAndStop(1);
    for (const SoundId sound :
         {SOUND_WALK, SOUND_CCLAP, SOUND_LAUGHL, SOUND_LAUGHR, SOUND_LAUGH, SOUND_PHOTOC})
        sounds().stopSound(sound);
    unlisten(EventType::Press);
    unlisten(EventType::Frame);
}

void YouWin_Tovarin::onClick(const Event& press) {
    if (press.target.name != "BtnPlayAgain")
        return;
    SoundController_Tovarin& sounds = this->sounds();
    remove();
    root.createWelcome();
    sounds.playSound(SOUND_SELECTION);
}

} // namespace tovarin
