// Level 6's story, the second show, after the opening that both shows share.

#include "levels/level6/Step6_Tovarin.h"

namespace tovarin {

// ---- 1 to 4 are the show's opening; then the five stand at the entrance.

void Step6_Tovarin::startShow() {
    for (Clip* child : {&quillaIn, &dado3, &rozi3, &ziruz3, &dez3})
        child->gotoAndStop("normal");
    currentQuilla = &quillaIn;
    H->ask("pickMe1");
}

// ---- 5: the new shoes, and the cap that comes with them.

void Step6_Tovarin::takeShoes() {
    hitShoes.ignorePresses();
    H->waitingTime = 0;
    carry(Dshoes);
    quilla1.gotoAndStop("normal1");
    hud.hand1.gotoAndStop(5);
}

void Step6_Tovarin::makeQuillaHappy() {
    quilla2.gotoAndStop("laugh");
    playEffects("laugh");
    startHappyPause();
}

// ---- 6: she walks on to the front, shows off her shoes, and the ribbons fall.

void Step6_Tovarin::walkOn() {
    H->resetAfterServe();
    updateScoreBar();
    hud.hand1.gotoAndStop(1);
    quilla2.gotoAndStop("blank");
    currentQuilla = nullptr;
    quilla3.gotoAndStop("walkAnim");
    playEffects("walk");
    playEffects("cclap");
}

void Step6_Tovarin::shoesGone() {
    loopCntH = 0;
    ribbons.gotoAndStop(2);
    playEffects("shower");
    for (Clip* pose : {&quilla3, &rozi2, &ziruz2, &dez2, &dado2})
        pose->gotoAndStop("laugh");
    for (const char* key : {"laugh", "laughL", "laughR"})
        playEffects(key);
    isRibbon = true;
}

// ---- 7: all five back to the line.

void Step6_Tovarin::pickUpAll() {
    H->resetAfterServe();
    hitPlace2.ignorePresses();
    currentQuilla = nullptr;
    for (Clip* pose : {&rozi2, &dado2, &dez2, &ziruz2, &quilla3})
        pose->gotoAndStop("blank");
    // She has her cap now, and keeps it on the way back and in the line.
    carryGroup(Djodi, 3, hitPlace1, 4);
}

void Step6_Tovarin::serveLineAgain() {
    putDown(hitPlace1);
    for (Clip* pose : {&ziruz1, &rozi1, &dez1, &dado1})
        pose->gotoAndStop("normal");
    quilla1.gotoAndStop("normal2");
    J->ask("clickUs");
    // Rozi calls everyone from the line, so it stays open to a tap.
    hitPlace1.takesPresses = true;
}

// ---- 8: Rozi calls everyone out, and the five walk the ramp together to their last pose.

void Step6_Tovarin::walkAllOut() {
    J->resetAfterServe();
    updateScoreBar();
    hitPlace1.ignorePresses();
    for (Clip* pose : {&dado1, &dez1, &ziruz1, &rozi1, &quilla1})
        pose->gotoAndStop("blank");
    for (Clip* pose : {&dado2, &dez2, &ziruz2, &rozi2})
        pose->gotoAndStop("walkAnim");
    quilla3.gotoAndStop("walkAnim1");
    playEffects("walk");
    playEffects("cclap");
    isPos = true;
}

void Step6_Tovarin::endThisLevel() {
    quilla3.gotoAndStop("endLaugh");
    for (Clip* pose : {&rozi2, &ziruz2, &dez2, &dado2})
        pose->gotoAndStop("posLaugh");
    playEffects("laugh");
    startLastLaugh();
}

void Step6_Tovarin::kissDone() {
    for (Clip* pose : {&quilla3, &rozi2, &ziruz2, &dez2, &dado2})
        pose->gotoAndStop("clap");
    playEffects("clap");
    startHappyPause();
}

void Step6_Tovarin::legDone() {
    quilla2.gotoAndStop("normal");
    currentQuilla = &quilla2;
    H->bubble.moveTo({364, 272});
    H->ask("wantShoes");
}

} // namespace tovarin
