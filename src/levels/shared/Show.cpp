/*
 * Runs the part that the shows share, as a chain in which each step sets up the next. Greeting,
 * carrying off the teacher and leading in the five follow each other through taps, drops and the
 * public methods `mamTalkDone` and `mamWent`. After that `decideRandom` draws the pairs from
 * `arr2` until it is empty and hands over to `afterPairs`. Each figure has separate clips for its
 * places, so a move blanks one clip and starts another.
 */
#include "levels/shared/Show.h"

namespace tovarin {

namespace {

/// The bubbles that a photo hides.
const std::vector<std::string> PHOTO_BUBBLES = {"bubbleH", "bubbleL", "bubbleJ", "bubbleM"};

} // namespace

// `show` has to stay declared ahead of the ladders, the clips and the photo, because their
// initialisers read its suffixes, entrance and saver, and members are initialised in order of
// declaration.
ShowLevel::ShowLevel(const Game& game, std::string name, LevelRules levelRules, ShowRules showRules)
    : Level(game, std::move(name), std::move(levelRules)), show(std::move(showRules)),
      teacherLadder({{"normal", "tense", ""}}, {}, {""}),
      glanceLadder({{"normal", "watch", "watch"}, {"watch", "normal", ""}}, {}, show.glanceSuffixes),
      teacher1(child("teacher1")), teacher2(child("teacher2")), quilla1(child("quilla1")),
      dado1(child("dado1")), dez1(child("dez1")), rozi1(child("rozi1")), ziruz1(child("ziruz1")),
      quillaIn(child(show.entrance)), dado3(child("dado3")), dez3(child("dez3")), rozi3(child("rozi3")),
      ziruz3(child("ziruz3")), dado2(child("dado2")), dez2(child("dez2")), rozi2(child("rozi2")),
      ziruz2(child("ziruz2")), Dteacher(child("Dteacher")), Djodi(child("Djodi")),
      hitPlace(child("hitPlace")), hitPlace1(child("hitPlace1")), hitPlace2(child("hitPlace2")),
      hitDado(child("hitDado")), hitRozi(child("hitRozi")),
      photo(*this, Photo::hiddenWith(PHOTO_BUBBLES), show.save) {
    M = &addSide("bubbleM");
    L = &addSide("bubbleL");
    J = &addSide("bubbleJ");
    M->moodStep = show.teacherPatience;
    currentQuilla = nullptr;
    addScripts({photo.script()});
}

void ShowLevel::init() {
    Level::init();
    playEffects("crowd");
}

void ShowLevel::decideFirstAction() {
    M->ask("clickMe");
}

std::vector<Pick> ShowLevel::openingPicks() {
    // The teacher has two rows, told apart by the request: the same clip is greeted on "clickMe"
    // and picked up on "pickMe".
    return {
        {"teacher1", M, "clickMe", [this] { greet(); }},
        {"teacher1", M, "pickMe", [this] { pickUpTeacher(); }},
        {"hitDado", L, "clickMe", [this] { walkDado(); }},
        {"hitRozi", J, "clickMe", [this] { walkRozi(); }},
    };
}

Drop ShowLevel::teacherOff() {
    return {"Dteacher", "pickMe", M, nullptr, hitPlace, [this] { serveTeacherOut(); }};
}

std::vector<Hint> ShowLevel::openingHints() {
    return {
        {M, "clickMe", 2},
        {L, "clickMe", 0, &hitDado},
        {J, "clickMe", 0, &hitRozi},
    };
}

// The camera and the photo answer their own taps.
void ShowLevel::pick(const std::string& name) {
    // The photo is asked first, and the level sees only the names that it turns down.
    if (!photo.pick(name))
        Level::pick(name);
}

void ShowLevel::moods() {
    waitingMood(*H, currentQuilla, glanceLadder);
    waitingMood(*M, &teacher1, teacherLadder);
}

void ShowLevel::decideRandom() {
    // This is meant to be called once more after the last pair has been drawn: the empty list is
    // what moves the show on.
    if (arr2.empty())
        return afterPairs();
    const std::string pair = takeAtRandom(arr2);
    (pair == "dado" ? L : J)->ask("clickMe");
}

// ---- the teacher welcomes everybody, and is carried off the stage

void ShowLevel::greet() {
    M->resetAfterServe();
    hud.hand1.gotoAndStop(1);
    updateScoreBar();
    teacher1.gotoAndStop("talkAnim");
}

void ShowLevel::mamTalkDone() {
    teacher1.gotoAndStop("normal");
    // The wait is cleared before the new request, so time spent on the greeting does not count
    // against the teacher's patience.
    M->waitingTime = 0;
    M->ask("pickMe");
}

void ShowLevel::pickUpTeacher() {
    M->resetAfterServe();
    hud.hand1.gotoAndStop(1);
    teacher1.gotoAndStop("blank");
    // This clip is done with for the opening; `teacher2` plays the exit once the drop has been
    // served.
    teacher1.x = -500;
    carryGroup(Dteacher, 1, hitPlace, 3);
}

void ShowLevel::serveTeacherOut() {
    putDown(hitPlace);
    teacher2.gotoAndStop("goAnim");
    playEffects("appear");
}

// ---- the music comes up, and the five come in and are led to the line

void ShowLevel::mamWent() {
    teacher2.gotoAndStop("blank");
    // A photo that is being taken or waits to be saved keeps the camera away: a second one would lose it.
    if (!photo.photoFlag)
        photo.btnSnap.visible = true;
    flow.setTrackVolume(show.track, show.musicVolume);
    state.musicFlag = false;
    // The entrance clips start together here, and `pickUpFive` later blanks the same five.
    for (Clip* child : {&quillaIn, &dado3, &rozi3, &dez3, &ziruz3})
        child->gotoAndStop("comeAnim");
    playEffects("appear");
    playEffects("cclap");
}

void ShowLevel::pickUpFive() {
    H->resetAfterServe();
    for (Clip* child : {&quillaIn, &dado3, &dez3, &ziruz3, &rozi3})
        child->gotoAndStop("blank");
    sounds().stopSound(SOUND_WATCH);
    // From here until `serveLine` points it at the clip in the line, `moods` has no figure of
    // Quilla to work on.
    currentQuilla = nullptr;
    carryGroup(Djodi, 2, hitPlace1, 4);
}

void ShowLevel::serveLine() {
    putDown(hitPlace1);
    // The bubble is moved to suit Quilla's new place, as her figure now stands in the line and not
    // at the entrance.
    H->bubble.setScale(1, 1);
    H->bubble.moveTo(show.lineBubble);
    for (Clip* child : {&ziruz1, &rozi1, &dez1, &dado1, &quilla1})
        child->gotoAndStop("normal");
    playEffects("camera");
    currentDado = &dado1;
    currentQuilla = &quilla1;
    currentRozi = &rozi1;
    // The list must be filled before the draw, since `decideRandom` takes an empty one to mean
    // that both pairs have walked.
    arr2 = {"dado", "rozi"};
    decideRandom();
}

// ---- the pairs walk the ramp

void ShowLevel::walkDado() {
    walkPair(*L, hitDado, currentDado, dado1, dez1, dado2, dez2);
}

void ShowLevel::walkRozi() {
    walkPair(*J, hitRozi, currentRozi, rozi1, ziruz1, rozi2, ziruz2);
}

// `current` is a reference to the level's own pointer, so clearing it here clears `currentDado` or
// `currentRozi` itself.
void ShowLevel::walkPair(RequestSide& side, Clip& hit, Clip*& current, Clip& boy, Clip& girl, Clip& boyOnRamp,
                         Clip& girlOnRamp) {
    side.resetAfterServe();
    updateScoreBar();
    // The hit area goes deaf so that a pair already on the ramp cannot be sent again.
    hit.ignorePresses();
    current = nullptr;
    boy.gotoAndStop("blank");
    girl.gotoAndStop("blank");
    boyOnRamp.gotoAndStop("walkAnim");
    girlOnRamp.gotoAndStop("walkAnim");
    playEffects("walk");
    playEffects("cclap");
}

} // namespace tovarin
