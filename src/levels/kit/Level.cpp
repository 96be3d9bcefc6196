// A level's life: its set-up, the frame loop in its fixed order, the clock, the pause button, the hand cursor
// and the end.

#include "levels/kit/Level.h"

#include "platform/Platform.h"
#include "runtime/Stage.h"
#include "shell/GameModule.h"

namespace tovarin {

namespace {

// The moods of a waiting character, and the sharper ones of a wrong drop.
std::vector<MoodLadder::Rung> waitingRungs() {
    // The climb has no top: a pose left waiting swings between tense and sobbing, and crying joins
    // that swing at sobbing.
    return {{"normal", "watch", "watch"},
            {"watch", "tense", "tense"},
            {"tense", "sobbing", "sob"},
            {"sobbing", "tense", "tense"},
            {"crying", "sobbing", "sob"}};
}
std::vector<MoodLadder::Rung> flyBackRungs() {
    // Normal skips watch here, and sobbing has no rung, so this ladder leaves a sobbing pose as it
    // is.
    return {{"normal", "tense", "tense"}, {"watch", "tense", "tense"}, {"tense", "sobbing", "sob"}};
}
std::vector<MoodLadder::FrameRung> flyBackFrameRungs() {
    return {{"ExpNormal", 1, "tense"}, {"ExpTense", 1, "sob"}};
}

} // namespace

// The order of initialization matters: the base reads the art before the rules are moved, hud
// comes before the clock and bar that take references into it, and _noThings before the Dobject
// that may bind to it.
Level::Level(const Game& game, std::string name, LevelRules levelRules)
    : Step_Tovarin(game, std::move(name), levelRules.art), rules(std::move(levelRules)), hud(*this),
      clock(hud.txtTime, rules.goesOn ? state.lTime : rules.seconds), bar(hud.gameBar, rules.barFill),
      ladder(waitingRungs(), waitingFrameRungs(), rules.moodSuffixes),
      flyBackLadder(flyBackRungs(), flyBackFrameRungs(), rules.moodSuffixes),
      _noThings(find("Dobject") ? nullptr : std::make_unique<Clip>(game.stage, "Dobject")),
      Dobject(_noThings ? *_noThings : child("Dobject")) {
    // setScreen: what must be right before the level is first drawn.
    for (const std::string& pose : rules.blank)
        if (Clip* clip = dynamic_cast<Clip*>(find(pose))) {
            clip->gotoAndStop("blank");
            clip->ignorePresses();
        }
    for (const char* anchor : {"btnHit", "btnHit1", "btnHit2"})
        child(anchor).ignorePresses();
    H = &addSide("bubbleH");
    currentQuilla = &child("quilla1");
    if (rules.goesOn) {
        hud.gameBar.gotoAndStop(state.barFrame);
        // Results are stored under currentLevel, so the entry before it belongs to the level just
        // played.
        gameScore = state.scoreArr[state.currentLevel - 1].points;
        hud.scoreText.setNumber(gameScore);
    }
}

void Level::init() {
    for (const std::string& area : rules.silentAreas)
        child(area).ignorePresses();
    canShow = true;
}

RequestSide& Level::addSide(std::string_view bubble) {
    // A deque leaves its elements in place when one is added at the end, so H and other references
    // to sides stay valid.
    return _sides.emplace_back(child(bubble));
}

void Level::onEnter(const Event&) {
    hud.scoreText.setNumber(gameScore);
    alwaysTick();
    if (state.Paused) {
        hud.bigHand.x = HAND_PARKED_X;
        return;
    }
    unlessPaused();
    // Under the level-up popup the steps above still run, but wishes, clock, bar and moods stand
    // still.
    if (levelPop)
        return;
    firstSteps();
    attachHand();
    stopLoopSounds();
    if (canShow) {
        // With firstRequestAfter at 5, introTick gets 1 to 5, and the first wish is decided in
        // that fifth tick.
        introTick(++orderWait);
        if (orderWait == rules.firstRequestAfter) {
            decideFirstAction();
            orderWait = 0;
            canShow = false;
        }
    }
    levelTimers();

    if (DisplayObject* soundPannel = find("soundPannel"))
        soundPannel->takesPresses = dragObject != nullptr;
    if (dragObject) {
        // This must follow attachHand, which may have shown the hand earlier in the same tick.
        hud.bigHand.visible = false;
        showHand = false;
    }

    // The clock steps before endGame and endFlag are tested, so it still counts down during the
    // last laugh. Its one true result is then swallowed, and the level cannot time out later.
    if (clockRuns() && clock.tick() && !endGame && !endFlag) {
        if (dragObject) {
            removeDragObject();
            canPick = false;
        }
        stage().pointer().letGo();
        hud.bigHand.x = HAND_AWAY_X;
        showMouse();
        gameOver(LevelEnd::TimeOut);
        return;
    }
    afterClock();
    happyPause();
    bar.tick();
    for (RequestSide& side : _sides)
        side.openBubble();
    moods();
}

void Level::attachHand() {
    if (showHand) {
        hud.bigHand.moveTo(stage().pointer().position());
        hud.bigHand.ignorePresses();
        hud.bigHand.visible = true;
    }
    hideMouse();
}

void Level::showMouse() {
    platform().showPointer(true);
}

void Level::onDown(const Event& press) {
    str = press.target.name;
    pressButton(str);
    // A button may have started a flight or taken the level off its parent. Buttons are handled
    // before this test, so a second press on Next still counts while the coin flies.
    if (t1.playing() || !parent())
        return;
    dropFirst();
    if (dragObject && std::ranges::find(_characterProxies, dragObject->name) != _characterProxies.end())
        checkAct();
    // Each step tests dragObject again, because the one before may have put the thing down.
    if (dragObject)
        onZoreClick();
    if (dragObject && targetObject)
        setTweenValue();
    // If a drop has just emptied the hands, the same press goes on to pick, unless canPick was
    // cleared.
    if (!dragObject && canPick)
        pick(str);
}

void Level::pressPause() {
    // The hand is put away even when the pause is then refused. An accepted pause sets showHand
    // again, so attachHand brings the hand back on the first tick after it.
    hud.bigHand.visible = false;
    hud.bigHand.x = HAND_PARKED_X;
    showHand = false;
    if (dragObject || levelPop || state.Paused)
        return;
    flow.pauseGame();
    state.Paused = true;
    showHand = true;
}

// The pointer's first move onto the level-up's Next button, after it has left anything else, chimes once.
void Level::onMove(const Event& move) {
    if (isOnBtn)
        return;
    isOnBtn = true;
    if (move.target.name == "btnNext")
        sounds().playSound(SOUND_MOUSEOVER);
}

void Level::onOut(const Event& out) {
    // Leaving Next keeps isOnBtn set, so coming straight back to it is silent.
    if (out.target.name == "btnNext")
        return;
    sounds().stopSound(SOUND_MOUSEOVER);
    isOnBtn = false;
}

void Level::playEffects(std::string_view key) {
    if (endGame || clock.runsOut())
        return;
    if (!playKey(sounds(), rules.soundKeys, key))
        platform().reportFault(name + " has no sound key \"" + std::string(key) + "\"");
}

bool Level::inRoot() const {
    return parent() && dynamic_cast<const GameModule*>(parent()->parent());
}

void Level::gameOver(LevelEnd how) {
    showMouse();
    if (rules.ambience)
        sounds().stopSound(*rules.ambience);
    if (!inRoot())
        return;
    sounds().stopAllSoundEffects();
    // A win has its score stored by showLevelUp already; the entry below is for the other ends,
    // with no bonus: 350 points give 350, 0, 350.
    if (how == LevelEnd::Won)
        return won();
    state.scoreArr[state.currentLevel] = {gameScore, 0, gameScore};
    endGame = true;
    flow.endLevel(how);
}

void Level::removeLoopSounds() {
    gotoAndStop(1);
    hud.levelUp.child("scoreBox.mySmiley").gotoAndStop(1);
    for (const SoundId star : {SOUND_STAR1, SOUND_STAR2, SOUND_STAR3})
        sounds().stopSound(star);
    for (const std::string& clip : rules.teardown)
        child(clip).gotoAndStop(1);
    // This comes last, to silence also whatever the frame jumps above may have started.
    sounds().stopAllSoundEffects();
}

} // namespace tovarin
