// Level 4's story, the first show, wish by wish.

#include "levels/level4/Step4_Tovarin.h"

namespace tovarin {

// ---- 1 to 4: the teacher welcomes everybody, and is carried off the stage.

void Step4_Tovarin::greet() {
    answered(*M);
    hud.hand1.gotoAndStop(1);
    updateScoreBar();
    teacher1.gotoAndStop("talkAnim");
}

void Step4_Tovarin::mamTalkDone() {
    teacher1.gotoAndStop("normal");
    M->waitingTime = 0;
    M->ask("pickMe");
}

void Step4_Tovarin::pickUpTeacher() {
    answered(*M);
    hud.hand1.gotoAndStop(1);
    teacher1.gotoAndStop("blank");
    teacher1.x = -500;
    carryGroup(Dteacher, 1, hitPlace, 3);
}

void Step4_Tovarin::carryGroup(Clip& proxy, int frame, Clip& place, int hint) {
    carry(proxy);
    proxy.gotoAndStop(frame);
    place.takesPresses = true;
    hud.hand1.gotoAndStop(hint);
}

void Step4_Tovarin::putDown(Clip& place) {
    place.ignorePresses();
    hud.hand1.gotoAndStop(1);
    updateScoreBar();
}

void Step4_Tovarin::serveTeacherOut() {
    putDown(hitPlace);
    teacher2.gotoAndStop("goAnim");
    playEffects("appear");
}

// ---- 5 to 8: the music comes up, the five come in and are led to the line.

void Step4_Tovarin::mamWent() {
    teacher2.gotoAndStop("blank");
    photo.btnSnap.visible = true;
    flow.setTrackVolume(MUSIC_INGAME4, 90);
    state.musicFlag = false;
    for (Clip* child : {&quilla3, &dado3, &rozi3, &dez3, &ziruz3})
        child->gotoAndStop("comeAnim");
    playEffects("appear");
    playEffects("cclap");
}

void Step4_Tovarin::startShow() {
    for (Clip* child : {&quilla3, &dado3, &rozi3, &dez3, &ziruz3})
        child->gotoAndStop("normal");
    currentQuilla = &quilla3;
    H->bubble.setScale(0.8, 0.8);
    H->bubble.moveTo({389.7, 171});
    H->ask("pickMe");
}

void Step4_Tovarin::pickUpFive() {
    answered(*H);
    for (Clip* child : {&quilla3, &dado3, &dez3, &ziruz3, &rozi3})
        child->gotoAndStop("blank");
    sounds().stopSound(SOUND_WATCH);
    currentQuilla = nullptr;
    carryGroup(Djodi, 2, hitPlace1, 4);
}

void Step4_Tovarin::serveLine() {
    putDown(hitPlace1);
    H->bubble.setScale(1, 1);
    H->bubble.moveTo({404.6, 223});
    for (Clip* child : {&ziruz1, &rozi1, &dez1, &dado1, &quilla1})
        child->gotoAndStop("normal");
    playEffects("camera");
    currentDado = &dado1;
    currentQuilla = &quilla1;
    currentRozi = &rozi1;
    arr2 = {"dado", "rozi"};
    decideRandom();
}

// ---- 9 to 11: the two pairs walk the ramp, and everybody claps for them.

void Step4_Tovarin::walkPair(RequestSide& side, Clip& hit, Clip*& current, Clip& boy, Clip& girl,
                             Clip& boyOnRamp, Clip& girlOnRamp) {
    side.bubble.gotoAndStop(1);
    updateScoreBar();
    side.isWaiting = true;
    side.waitingTime = 0;
    hit.ignorePresses();
    current = nullptr;
    boy.gotoAndStop("blank");
    girl.gotoAndStop("blank");
    boyOnRamp.gotoAndStop("walkAnim");
    girlOnRamp.gotoAndStop("walkAnim");
    playEffects("walk");
    playEffects("cclap");
}

void Step4_Tovarin::pairClaps(Clip& boy1, Clip& girl1, Clip& boy2, Clip& girl2) {
    Clip& boy = arr2.empty() ? boy2 : boy1;
    Clip& girl = arr2.empty() ? girl2 : girl1;
    boy.gotoAndStop("clap");
    girl.gotoAndStop("clap");
    playEffects("gClap");
    startHappyPause();
}

void Step4_Tovarin::dadoArrived() {
    sounds().stopSound(SOUND_CCLAP);
    currentDado = &dado2;
    for (Clip* pose : {&dado2, &dez2, &quilla1})
        pose->gotoAndStop("clap");
    pairClaps(rozi1, ziruz1, rozi2, ziruz2);
}

void Step4_Tovarin::roziArrived() {
    sounds().stopSound(SOUND_CCLAP);
    currentRozi = &rozi2;
    for (Clip* pose : {&rozi2, &ziruz2, &quilla1})
        pose->gotoAndStop("clap");
    pairClaps(dado1, dez1, dado2, dez2);
}

// ---- 12 to 15: Quilla walks the ramp alone, poses and blows a kiss.

void Step4_Tovarin::walkQuilla() {
    answered(*H);
    currentQuilla = &quilla2;
    quilla1.gotoAndStop("blank");
    updateScoreBar();
    quilla2.gotoAndStop("walkAnim");
    playEffects("walk");
    playEffects("cclap");
}

void Step4_Tovarin::allWent() {
    for (Clip* pose : {&rozi1, &ziruz1, &dez1, &dado1})
        pose->gotoAndStop("blank");
    H->bubble.moveTo({357.05, 277});
    currentQuilla = &quilla2;
    quilla2.takePressesAsWhole();
    H->ask("clickMe1");
}

void Step4_Tovarin::pose() {
    answered(*H);
    quilla2.gotoAndStop("posAnim");
    updateScoreBar();
}

void Step4_Tovarin::kissDone() {
    rozi2.gotoAndStop("laugh");
    ziruz2.gotoAndStop("clap");
    quilla2.gotoAndStop("laugh1");
    dez2.gotoAndStop("clap");
    dado2.gotoAndStop("laugh");
    for (const char* key : {"laugh", "laughL", "laughJ", "clap"})
        playEffects(key);
    startHappyPause();
}

// ---- 16 to 18: the girls are led off.

void Step4_Tovarin::pickUpGirls() {
    answered(*R);
    ziruz2.gotoAndStop("blank");
    dez2.gotoAndStop("blank");
    carryGroup(Djodi, 3, hitPlace2, 9);
}

void Step4_Tovarin::serveGirlsOut() {
    putDown(hitPlace2);
    R->nextAction.clear();
    ziruz3.gotoAndStop("goAnim");
    dez3.gotoAndStop("goAnim");
    playEffects("appear");
}

void Step4_Tovarin::dezWent() {
    ziruz3.gotoAndStop("blank");
    dez3.gotoAndStop("blank");
    J->ask("pickMe");
}

// ---- 19 to 22: the last walk with the two boys, a last pose, and everybody laughs.

void Step4_Tovarin::pickUpLastWalk() {
    answered(*J);
    currentRozi = currentDado = currentQuilla = nullptr;
    for (Clip* pose : {&rozi2, &dado2, &quilla2})
        pose->gotoAndStop("blank");
    carryGroup(Djodi, 1, hitPlace1, 10);
}

void Step4_Tovarin::serveLastWalk() {
    putDown(hitPlace1);
    rozi5.gotoAndStop("walkAnim");
    quilla2.gotoAndStop("walkAnim1");
    dado5.gotoAndStop("walkAnim");
    playEffects("walk");
    playEffects("cclap");
}

void Step4_Tovarin::givePose() {
    dado5.gotoAndStop("blank");
    rozi5.gotoAndStop("blank");
    quilla2.gotoAndStop("poseAnimNew");
}

void Step4_Tovarin::endThisLevel() {
    quilla2.gotoAndStop("endLaugh");
    dado5.gotoAndStop("laugh");
    rozi5.gotoAndStop("laugh");
    for (const char* key : {"laugh", "laughL", "laughJ"})
        playEffects(key);
    startHappyPause();
    endFlag = true;
    bar.fillUp();
}

} // namespace tovarin
