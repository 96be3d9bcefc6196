// Level 4's story, the first show, wish by wish.

#include "levels/level4/Step4_Tovarin.h"

namespace tovarin {

// ---- 1 to 8 are the opening that both shows share; then the five stand at the entrance.

void Step4_Tovarin::startShow() {
    for (Clip* child : {&quillaIn, &dado3, &rozi3, &dez3, &ziruz3})
        child->gotoAndStop("normal");
    currentQuilla = &quillaIn;
    H->bubble.setScale(0.8, 0.8);
    H->bubble.moveTo({389.7, 171});
    H->ask("pickMe");
}

// ---- 9 to 11: when a pair has walked, everybody claps for it.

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
    H->resetAfterServe();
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
    H->resetAfterServe();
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
    R->resetAfterServe();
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
    J->resetAfterServe();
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
    startLastLaugh();
}

} // namespace tovarin
