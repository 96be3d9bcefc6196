/*
 * Runs the button that closes a level. Once revealed it plays in and starts to glow; a tap plays
 * it out, and its last scripted frame calls endThisLevel. handOver then stores clock, bar and
 * points in the shared state and reports the win.
 */
#include "levels/shared/ClosingButton.h"

namespace tovarin {

namespace {

// Null when the parent is no ClosingLevel; the script then only stops the clip.
ClosingLevel* levelOf(Clip& button) {
    return dynamic_cast<ClosingLevel*>(button.parent());
}

} // namespace

ClipScript closingButtonScript() {
    return {"batharrow1_932",
            {at(1).stop(), at(5).stop().run([](Clip& button) {
                 if (ClosingLevel* level = levelOf(button))
                     level->isGlow3 = level->isGlow = true;
             }),
             at(10).stop().run([](Clip& button) {
                 if (ClosingLevel* level = levelOf(button))
                     level->endThisLevel();
             })}};
}

void ClosingLevel::revealClosingButton(Clip& button) {
    _closing = true;
    button.childrenTakePresses = false;
    // Starts past frame 1, which would stop it.
    button.gotoAndPlay(2);
}

void ClosingLevel::closingTap(Clip& button, bool clickFirst) {
    // Also drops a second tap, as the first has sent the button on to "fr_cnt".
    if (!button.isAt("end"))
        return;
    resetPera(*H);
    if (clickFirst)
        sounds().playSound(SOUND_SELECTION);
    sounds().stopSound(SOUND_HIGHLIGHT);
    if (!clickFirst)
        sounds().playSound(SOUND_SELECTION);
    canPick = false;
    isGlow = isGlow3 = false;
    if (DisplayObject* mc = button.find("mc"))
        GlowPulse::clear(*mc);
    hud.hand1.gotoAndStop(1);
    updateScoreBar();
    button.gotoAndPlay("fr_cnt");
}

void ClosingLevel::won() {
    ++state.currentLevel;
    flow.startLevel();
}

void ClosingLevel::handOver(bool showsBonus) {
    levelPop = true;
    showHand = false;
    state.lTime = clock.secondsLeft();
    state.barFrame = bar.frame();
    hud.bigHand.visible = false;
    fillScoreBox();
    // Written before won() moves currentLevel on. A score of 300 with bonus 50 gives {300, 50,
    // 300}, or {300, 0, 300} without showsBonus.
    state.scoreArr[state.currentLevel] = {gameScore, showsBonus ? bonusScore : 0, gameScore};
    sounds().stopAllSoundEffects();
    gameOver(LevelEnd::Won);
}

} // namespace tovarin
