// Level 1's story, wish by wish: what each serve sets off, and what each animation does when it is over.

#include "levels/level1/Step1_Tovarin.h"

namespace tovarin {

// ---- 1 and 4: the pen. She draws what is left to draw; the first drawing she wipes off again.

void Step1_Tovarin::servePen() {
    resetPeraAfterServ();
    const auto drawing = getAnim();
    table.visible = slate.visible = false;
    quilla1.gotoAndStop(drawing == "star" ? "fr_starAnim1" : "fr_abcdAnim1");
    playEffects("paint");
}

void Step1_Tovarin::drawingDone() {
    sounds().stopSound(SOUND_PAINT);
    resetPeraWhileOrder();
    table.visible = slate.visible = pen.visible = true;
    slate.gotoAndStop("fr_" + randAct);
    if (!arr2.empty())
        return ask("clickMe");
    quilla1.gotoAndStop("clap");
    playEffects("clap");
    startHappyPause();
}

// ---- 2: a tap on her wipes the slate.

void Step1_Tovarin::serveSlate() {
    resetPeraAfterServ();
    table.visible = slate.visible = false;
    quilla1.gotoAndStop("fr_eraseAnim" + randAct);
}

void Step1_Tovarin::eraseDone() {
    resetPeraWhileOrder();
    slate.gotoAndStop("blank");
    table.visible = slate.visible = true;
    quilla1.gotoAndStop("laugh");
    playEffects("laugh");
    startHappyPause();
}

// ---- 3: the lolly. Then the pen once more.

void Step1_Tovarin::serveLolly() {
    resetPeraAfterServ();
    quilla1.gotoAndStop("lollyAnim");
}

void Step1_Tovarin::lollyDone() {
    resetPeraWhileOrder();
    ask("wantPen");
}

// After the second drawing she claps, and then thinks it over.
void Step1_Tovarin::thinkDone() {
    resetPeraWhileOrder();
    ask("wantHeadphone");
}

// ---- 5 and 6: the headphones, and the phone to play music on.

void Step1_Tovarin::serveHeadphone() {
    resetPeraAfterServ();
    quilla1.gotoAndStop("normal1");
    ask("wantMobile");
}

void Step1_Tovarin::serveMobile() {
    resetPeraAfterServ();
    quilla1.gotoAndStop("phoneAnim");
}

void Step1_Tovarin::startEnjoying() {
    loopCntH = 0;
    if (!state.musicOff) {
        state.musicFlag = true;
        state.musicVol = 20;
        flow.setTrackVolume(MUSIC_INGAME1, state.musicVol);
    }
    playEffects("dance");
    quilla1.gotoAndStop("enjoyAnim");
    mobile.visible = true;
}

void Step1_Tovarin::enjoyDone() {
    quilla1.gotoAndStop("normal2");
    ask("pickMe");
}

// ---- 7 and 11: she is carried to the wardrobe. The first time she walks on to the window and laughs.

void Step1_Tovarin::pickUpQuilla(Clip& pose, int trip) {
    H->resetAfterServe();
    currentQuilla = nullptr;
    pose.gotoAndStop("blank");
    carryGroup(Dquilla, trip, hitPlace, 2);
}

void Step1_Tovarin::servePlace() {
    resetPeraAfterServ();
    if (H->nextAction == "pickMe") {
        quilla2.gotoAndStop("walkAnim");
        return;
    }
    currentQuilla = &quilla2;
    quilla2.gotoAndStop("lookAnim");
    setBubble(*H, 391.7, 207.6);
}

void Step1_Tovarin::walkDone() {
    sounds().stopSound(SOUND_WALK);
    quilla2.gotoAndStop("blank");
    currentQuilla = &quilla3;
    quilla3.takePressesAsWhole();
    setBubble(*H, 396.7, 248.6);
    quilla3.gotoAndStop("laugh1");
    playEffects("laugh");
    startHappyPause();
}

// ---- 8: the task-up's star, then the phone rings.

void Step1_Tovarin::lookDone() {
    resetPeraWhileOrder();
    quilla3.gotoAndStop("normal2");
    H->isWaiting = false;
    H->waitingTime = 0;
}

void Step1_Tovarin::serveRingingMobile() {
    resetPeraAfterServ();
    quilla3.gotoAndStop("phoneAnim");
}

void Step1_Tovarin::startConvo() {
    quilla3.gotoAndStop("talkAnim");
    if (!state.musicOff)
        flow.setTrackVolume(MUSIC_INGAME1, 90);
    state.musicFlag = false;
}

void Step1_Tovarin::talkDone() {
    resetPeraWhileOrder();
    quilla3.gotoAndStop("switchOffAnim");
}

void Step1_Tovarin::switchOffDone() {
    resetPeraWhileOrder();
    quilla3.gotoAndStop("ExpNormalPhone");
    ask("keepPhone");
}

// ---- 9: her things go back on the shelf. She waits on while they are carried.

void Step1_Tovarin::pickUpStuff() {
    H->waitingTime = 0;
    quilla3.gotoAndStop("normal");
    carryGroup("fr_stuff", hitStuff, 5);
}

void Step1_Tovarin::serveStuff() {
    resetPeraAfterServ();
    hitStuff.ignorePresses();
    mobile.gotoAndStop(1);
    mobile.visible = headPhone.visible = true;
    quilla3.gotoAndStop("checkDiag");
}

void Step1_Tovarin::askCupboard() {
    resetPeraWhileOrder();
    ask("openCupboard");
}

// ---- 10: the wardrobe opens, and she wants to be carried there.

void Step1_Tovarin::serveCupboard() {
    resetPeraAfterServ();
    quilla3.gotoAndStop("normal");
    door.gotoAndStop(2);
    doorMc.visible = true;
    playEffects("dOpen");
    ask("pickMe1");
}

void Step1_Tovarin::askDress() {
    quilla2.gotoAndStop("normal");
    ask("wantDress");
}

// ---- 12: the old dress from the wardrobe. It will not do; she thinks, and has an idea.

void Step1_Tovarin::takeDress() {
    carryThing("fr_dress", &door);
    door.nextFrame();
}

void Step1_Tovarin::serveDress() {
    H->nextAction.clear();
    hitDress.ignorePresses();
    resetPeraAfterServ();
    quilla2.gotoAndStop("tenseDress");
}

void Step1_Tovarin::dressDiagDone() {
    door.gotoAndStop(1);
    doorMc.visible = false;
    playEffects("dClose");
    H->bubble.child("hint").gotoAndStop("thinkAnim1");
    H->bubble.gotoAndPlay(2);
    quilla2.gotoAndStop("thinkAnim");
}

void Step1_Tovarin::thinkDone1() {
    resetPeraWhileOrder();
    H->bubble.gotoAndStop(1);
    quilla2.gotoAndStop("yesAnim");
}

void Step1_Tovarin::makeHappy() {
    resetPeraWhileOrder();
    quilla2.gotoAndStop("laugh");
    playEffects("laugh");
    startHappyPause();
}

// ---- 13: she calls her mother, and the talk runs by itself to the last laugh.

void Step1_Tovarin::serveAskMom() {
    resetPeraAfterServ();
    canPick = false;
    quilla2.gotoAndStop("momDiag");
}

void Step1_Tovarin::callMom() {
    mom.gotoAndStop("comeAnim");
    playEffects("appear");
    quilla2.gotoAndStop("fr_view1");
}

void Step1_Tovarin::momCame() {
    mom.gotoAndStop("whatDiag");
    quilla2.gotoAndStop("fr_view1");
}

void Step1_Tovarin::quillaSaeProblem() {
    mom.gotoAndStop("fr_view1");
    quilla2.gotoAndStop("shoppingDiag");
}

void Step1_Tovarin::listenMom() {
    mom.gotoAndStop("okDiag");
    quilla2.gotoAndStop("fr_view1");
}

void Step1_Tovarin::quillaAgree() {
    mom.gotoAndStop("fr_view1");
    quilla2.gotoAndStop("okDiag");
}

void Step1_Tovarin::quillaOkDone() {
    mom.gotoAndStop("laugh");
    quilla2.gotoAndStop("endLaugh");
    playEffects("laugh");
    playEffects("mLaugh");
    startLastLaugh();
}

} // namespace tovarin
