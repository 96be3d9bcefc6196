// The two popups that reward the player: the task-up in the middle of a level, the level-up at its end. On
// either, Next sends a coin to the star counter and the star counts once, whether the coin lands first or a
// second press comes first.

#include "levels/kit/Level.h"

#include "levels/kit/Rating.h"
#include "runtime/Stage.h"

#include <utility>

namespace tovarin {

namespace {

constexpr double OUT_OF_SIGHT_X = -1000;

} // namespace

void Level::pressButton(const std::string& name) {
    if (name == "btnPause")
        pressPause();
    else if (name == "btnNextTS")
        nextOnTaskUp();
    else if (name == "btnNext")
        nextOnLevelUp();
    else if ((name == "btnReplay" || name == "btnHome") && hud.levelUp.isAt("end")) {
        sounds().stopAllSoundEffects();
        sounds().playSound(SOUND_SELECTION);
        ignorePresses();
        if (name == "btnReplay")
            return flow.startLevel();
        state.currentLevel = 1;
        flow.createWelcome();
    }
}

void Level::callTaskUp() {
    isTaskUp = true;
    isClick = true;
    hud.taskUp.child("scoreBox.gradeTxt").gotoAndStop(rules.grade);
    hud.taskUp.gotoAndPlay(2);
    sounds().playSound(SOUND_LEVELUP);
}

void Level::nextOnTaskUp() {
    if (!hud.taskUp.isAt("end"))
        return;
    if (rules.selectionOnTaskUp)
        sounds().playSound(SOUND_SELECTION);
    if (std::exchange(isClick, false))
        setTweenValue();
    else if (isTaskUp)
        awardTaskUp();
}

void Level::awardTaskUp() {
    isTaskUp = false;
    hud.starText.setNumber(++state.taskupStar);
    hud.taskUp.gotoAndStop(1);
    afterTaskUp();
}

void Level::endWithLevelUp() {
    levelPop = true;
    showHand = false;
    hud.bigHand.visible = false;
    showMouse();
    showLevelUp();
    endGame = true;
    H->stopWaiting();
}

void Level::fillScoreBox() {
    stage().pointer().letGo();
    hud.bigHand.x = HAND_AWAY_X;
    showMouse();
    endGame = true;
    isClick = true;
    bonusScore = timeBonus(clock.secondsLeft());
    hud.levelUp.text("scoreBox.levelScore").setNumber(gameScore);
    hud.levelUp.text("scoreBox.happyScore").setNumber(bonusScore);
}

void Level::showLevelUp() {
    showHand = false;
    fillScoreBox();
    state.scoreArr[state.currentLevel] = {gameScore, bonusScore, gameScore + bonusScore};
    calculateStar();
    sounds().stopAllSoundEffects();
    hud.levelUp.gotoAndPlay(2);
    sounds().playSound(SOUND_LEVELUP);
}

void Level::calculateStar() {
    state.star = starsFor(clock.secondsLeft());
    state.*rules.starSlot = state.star;
    sounds().stopAllSoundEffects();
}

void Level::nextOnLevelUp() {
    if (!hud.levelUp.isAt("end"))
        return;
    if (rules.selectionOnNext)
        sounds().playSound(SOUND_SELECTION);
    if (std::exchange(isClick, false))
        setTweenValue();
    else if (!_levelUpAwarded)
        awardLevelUp();
}

void Level::awardLevelUp() {
    _levelUpAwarded = true;
    hud.starText.setNumber(++state.taskupStar);
    ignorePresses();
    gameOver(LevelEnd::Won);
}

// Each flight ends as what it set out to be: a thing flying home when a popup opens still lands at home.
void Level::onMotionFinish() {
    switch (std::exchange(_flight, Flight::None)) {
    case Flight::TaskUpCoin:
        if (!isTaskUp)
            return;
        hud.starMc.moveTo(hud.pointsBar.position());
        hud.starMc.gotoAndPlay(2);
        hud.coinMc.visible = false;
        hud.coinMc.x = OUT_OF_SIGHT_X;
        awardTaskUp();
        return;
    case Flight::LevelUpCoin:
        if (_levelUpAwarded)
            return;
        hud.starMc.moveTo(hud.pointsBar.position());
        hud.starMc.gotoAndPlay(2);
        awardLevelUp();
        return;
    case Flight::Home:
        landHome();
        return;
    case Flight::None:
        return;
    }
}

} // namespace tovarin
