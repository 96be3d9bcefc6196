// Level 2's story, wish by wish: what each tap or drop serves, and what each animation does when it is over.

#include "levels/level2/Step2_Tovarin.h"

namespace tovarin {

// ---- Carrying the two of them, and the things that the story hands over itself.

void Step2_Tovarin::pickUpQuilla(Clip& pose, int trip, int hint, Clip& place) {
    resetPera(*H);
    currentQuilla = nullptr;
    pose.gotoAndStop("blank");
    carryGroup(Dquilla, trip, place, hint);
}

void Step2_Tovarin::pickUpMom(Clip& pose, int trip, int hint, Clip& place) {
    resetPera(*M);
    pose.gotoAndStop("blank");
    currentMom = nullptr;
    carryGroup(Dmom, trip, place, hint);
}

void Step2_Tovarin::openRoom() {
    room.gotoAndPlay(2);
    playEffects("slide");
}

void Step2_Tovarin::goIntoRoom() {
    room.gotoAndStop(1);
    waitClock.visible = true;
    clock1.gotoAndPlay(2);
    playEffects("clock");
}

// ---- 1: the mother goes to the shelf, where she browses until the dresses are done with.

void Step2_Tovarin::serveShelf() {
    updateScoreBar();
    hud.hand1.gotoAndStop(1);
    currentMom = &mom2;
    mom2.gotoAndStop("searchAnim");
    isExpFlag = false;
    resetPera(*H);
    quilla1.gotoAndStop("normal");
    ask("pickMe");
}

// ---- 2 to 4: the cap wall. Cap and scarf come in either order.

void Step2_Tovarin::serveCapRack() {
    hud.hand1.gotoAndStop(1);
    updateScoreBar();
    H->bubble.moveTo({350.1, 284.05});
    currentQuilla = &quilla2;
    quilla2.takePressesAsWhole();
    resetPera(*H);
    decideRandomOrder();
}

void Step2_Tovarin::askOrder1() {
    quilla2.gotoAndStop("normal");
    resetPera(*H);
    ask("wantCap");
}

void Step2_Tovarin::askOrder() {
    quilla2.gotoAndStop("normal");
    resetPera(*H);
    ask("wantScarf");
}

void Step2_Tovarin::serveCap() {
    served(*H);
    quilla2.gotoAndStop(arr2.empty() ? "laugh3" : "laugh2");
    playEffects("laugh");
    startHappyPause();
}

void Step2_Tovarin::serveScarf() {
    served(*H);
    quilla2.gotoAndStop(arr2.empty() ? "clap3" : "clap1");
    playEffects("clap");
    startHappyPause();
}

// ---- 5 to 9: the mirror. Sunglasses, a photo of herself, and her things into the bag.

void Step2_Tovarin::serveMirror() {
    hud.hand1.gotoAndStop(1);
    updateScoreBar();
    H->bubble.moveTo({239.1, 304});
    currentQuilla = &quilla3;
    quilla3.gotoAndStop("lookInMirror");
    quilla3.takePressesAsWhole();
    resetPera(*H);
}

void Step2_Tovarin::shyDone() {
    quilla3.gotoAndStop("fingerClapAnim");
    quilla5.gotoAndStop("fingerClapAnim");
}

void Step2_Tovarin::askGogs() {
    quilla3.gotoAndStop("normal");
    resetPera(*H);
    ask("wantGogs");
}

void Step2_Tovarin::serveGogs() {
    served(*H);
    quilla3.gotoAndStop("gogsWearAnim");
}

void Step2_Tovarin::askMobile() {
    quilla3.gotoAndStop("normal1");
    ask("takeMobile");
}

// Nothing can be picked while she poses for her photo.
void Step2_Tovarin::serveTakeMobile() {
    served(*H);
    canPick = false;
    quilla3.gotoAndStop("phoneTakeAnim");
}

void Step2_Tovarin::photoDone() {
    canPick = true;
    quilla3.gotoAndStop("laughPhone");
    playEffects("laugh");
    startHappyPause();
}

void Step2_Tovarin::serveKeepPhone() {
    served(*H);
    quilla3.gotoAndStop("phoneDropAnim");
}

void Step2_Tovarin::phoneDroped() {
    quilla3.gotoAndStop("normal1");
    ask("takeStuff");
}

// She hands her things over and goes on waiting until they are in the bag.
void Step2_Tovarin::pickUpStuff() {
    quilla3.gotoAndStop("normal2");
    H->waitingTime = 0;
    carryGroup("fr_stuff", hitBag, 6);
}

void Step2_Tovarin::serveStuff() {
    updateScoreBar();
    hud.hand1.gotoAndStop(1);
    resetPera(*H);
    hitBag.ignorePresses();
    quilla3.gotoAndStop("normal2");
    ask("pickMe2");
}

// ---- 10 to 13: the dress rail. The white dress will not do; the red one goes into the changing room.

void Step2_Tovarin::serveDressRack() {
    hud.hand1.gotoAndStop(1);
    updateScoreBar();
    setBubble(*H, 359.95, 293, -1);
    currentQuilla = &quilla4;
    quilla4.gotoAndStop("searchAnim");
    quilla4.takePressesAsWhole();
    resetPera(*H);
}

void Step2_Tovarin::searchDone() {
    quilla4.gotoAndStop("normal");
    ask("wantWhiteDress");
}

void Step2_Tovarin::serveWhiteDress() {
    served(*H);
    quilla4.gotoAndStop("noAnim");
}

// The white dress goes back on the rail, where it can still be picked, though nobody wants it.
void Step2_Tovarin::askForAnother() {
    quilla4.gotoAndStop("normal");
    wdress.visible = true;
    ask("wantRedDress");
}

void Step2_Tovarin::serveRedDress() {
    served(*H);
    dressFrame = "red";
    quilla4.gotoAndStop("ExpNormalDress");
    ask("openRoom");
}

void Step2_Tovarin::serveOpenRoom() {
    resetPera(*H);
    hitRoom.ignorePresses();
    updateScoreBar();
    quilla4.gotoAndStop("ExpNormalDress");
    quillaDress = "red";
    dressFrame = "red";
    openRoom();
}

// The first time the room opens she still has to be carried in; the later times she is already beside it.
void Step2_Tovarin::roomOpened() {
    if (dressFrame == "red") {
        quilla4.gotoAndStop("ExpNormalDress");
        ask("changeRed");
    } else {
        H->showBubble = true;
    }
}

// ---- 14 to 17: into the changing room with the red dress, then with the green one.

void Step2_Tovarin::serveChangeRed() {
    hud.hand1.gotoAndStop(1);
    updateScoreBar();
    currentQuilla = &quilla1;
    resetPera(*H);
    goIntoRoom();
}

void Step2_Tovarin::clockDone() {
    waitClock.visible = false;
    sounds().stopSound(SOUND_CLOCK);
    room.gotoAndStop("end");
    if (quillaDress == "red")
        quilla1.gotoAndStop("comeAnim2");
    else if (quillaDress == "green")
        quilla1.gotoAndStop("comeAnim3");
    else if (quillaDress == "party")
        quilla1.gotoAndStop("comeAnim4");
    playEffects("appear");
}

void Step2_Tovarin::bigDone1() {
    sounds().stopSound(SOUND_HAPPY);
    quilla1.gotoAndStop("normal2");
    quilla1.takePressesAsWhole();
    setBubble(*H, 232.1, 298, 1);
    ask("saeIt");
}

void Step2_Tovarin::serveSaeIt() {
    resetPera(*H);
    updateScoreBar();
    quilla1.gotoAndStop("bigDiag1");
    quilla11.gotoAndStop("bigDiag1");
}

void Step2_Tovarin::bigDone() {
    quilla1.gotoAndStop("normal2");
    ask("wantGreenDress");
}

// The room opens by itself this time, and her wish shows once it is open.
void Step2_Tovarin::serveGreenDress() {
    served(*H);
    dressFrame = "green";
    quilla1.gotoAndStop("ExpNormalDressr");
    H->nextAction = "goQuilla1";
    openRoom();
}

void Step2_Tovarin::serveGoQuilla1() {
    resetPera(*H);
    updateScoreBar();
    quilla1.gotoAndStop("goAnim2");
    playEffects("appear");
}

void Step2_Tovarin::removeRed() {
    quillaDress = dressFrame;
    quilla1.gotoAndStop("blank");
    goIntoRoom();
}

// Too tight as well: her mother stops browsing and wants to come over.
void Step2_Tovarin::tightDone() {
    quilla1.gotoAndStop("normal3");
    resetPera(*H);
    mom2.gotoAndStop("normal");
    bottle1.visible = bottle2.visible = true;
    mom2.takePressesAsWhole();
    askMom("pickMe1");
}

// ---- 18 to 20: her mother finds the party dress, and Quilla changes once more.

void Step2_Tovarin::serveMomToQuilla() {
    updateScoreBar();
    hud.hand1.gotoAndStop(1);
    currentMom = &mom1;
    mom1.gotoAndStop("whatDiag");
    quilla1.gotoAndStop("fr_view1");
}

void Step2_Tovarin::momWillHelp() {
    quilla1.gotoAndStop("yesDiag");
    mom1.gotoAndStop("fr_view1");
}

void Step2_Tovarin::yesDone() {
    quilla1.gotoAndStop("normal3");
    loopCnt = 0;
    mom1.gotoAndStop("fr_view2");
}

void Step2_Tovarin::dressSearched() {
    mom1.gotoAndStop("normal");
    askMom("wantDress");
}

// The party dress hangs on the rail from the start, but only the mother's wish lets it be taken.
void Step2_Tovarin::takePartyDress() {
    pdress.nextFrame();
    hud.hand1.gotoAndStop(5);
    carryThing("fr_pdress");
}

void Step2_Tovarin::servePartyDress() {
    served(*M);
    mom1.gotoAndStop("tryDiag");
    quilla1.gotoAndStop("partyView");
}

void Step2_Tovarin::tryItNow() {
    mom1.gotoAndStop("normal");
    quilla1.gotoAndStop("tryAnim");
}

void Step2_Tovarin::tryDone() {
    quilla1.gotoAndStop("ExpNormalDressg");
    resetPera(*H);
    H->nextAction = "goQuilla2";
    openRoom();
}

void Step2_Tovarin::serveGoQuilla2() {
    resetPera(*H);
    updateScoreBar();
    quilla1.gotoAndStop("goAnim3");
    playEffects("appear");
}

void Step2_Tovarin::removeGreen() {
    quillaDress = "party";
    quilla1.gotoAndStop("blank");
    goIntoRoom();
}

// From now on the mirror shows her at her main spot, until she leaves it for the jewels.
void Step2_Tovarin::afterPartyDress() {
    room.gotoAndStop(1);
    mom1.gotoAndStop("fr_view1");
    isMirror = true;
    quilla9.gotoAndStop("wowAnim");
    quilla1.gotoAndStop("wowAnim");
}

void Step2_Tovarin::thankDone() {
    quilla1.gotoAndStop("laugh4");
    mom1.gotoAndStop("laugh");
    playEffects("laugh");
    playEffects("mLaugh");
    startHappyPause();
}

// ---- 21 to 26: the mother goes for shoes while Quilla chooses jewels.

void Step2_Tovarin::serveShoeShelf() {
    updateScoreBar();
    hud.hand1.gotoAndStop(1);
    currentMom = &mom3;
    mom3.gotoAndStop("searchAnim");
    quilla1.gotoAndStop("normal4");
    resetPera(*H);
    ask("pickMe4");
}

void Step2_Tovarin::pickUpForJewels() {
    isMirror = false;
    quilla9.gotoAndStop("blank");
    pickUpQuilla(quilla1, 6, 12, hitJwel1);
}

void Step2_Tovarin::serveJewelCounter() {
    hud.hand1.gotoAndStop(1);
    updateScoreBar();
    setBubble(*H, 596.5, 322, -1);
    currentQuilla = &quilla7;
    neckCnt2.visible = false;
    quilla7.gotoAndStop("fingerAnim");
    quilla7.takePressesAsWhole();
    resetPera(*H);
}

// The counter answers taps from now on, first for the jewels and at last to pick her up for the shoes.
void Step2_Tovarin::askForNeck() {
    neckCnt2.visible = true;
    quilla7.gotoAndStop("normal");
    hitNeck.takesPresses = true;
    hitJwel1.takesPresses = true;
    ask("wantNeck1");
}

// The display shows what is left on it once a piece is taken.
void Step2_Tovarin::takeJewel(const std::string& label, int display) {
    if (label == "fr_ears")
        hud.hand1.gotoAndStop(1);
    playEffects("click");
    neckCnt2.gotoAndStop(display);
    carryThing(label);
}

void Step2_Tovarin::serveNeck1() {
    served(*H);
    neckCnt2.visible = false;
    quilla7.gotoAndStop("wearAnim1");
}

void Step2_Tovarin::didntLikeFirst() {
    neckCnt2.visible = true;
    neckCnt2.gotoAndStop(1);
    resetPera(*H);
    playEffects("no");
    quilla7.gotoAndStop("noAnim");
}

void Step2_Tovarin::askElse() {
    resetPera(*H);
    quilla7.gotoAndStop("normal");
    ask("wantNeck2");
}

void Step2_Tovarin::serveNeck2() {
    served(*H);
    quilla7.gotoAndStop("wowAnim");
}

void Step2_Tovarin::wowDone() {
    resetPera(*H);
    quilla7.gotoAndStop("normal1");
    ask("wantEars");
}

void Step2_Tovarin::serveEars() {
    served(*H);
    neckCnt2.visible = false;
    quilla7.gotoAndStop("earTryAnim");
}

void Step2_Tovarin::wearEarings() {
    sounds().stopSound(SOUND_HAPPY);
    quilla7.gotoAndStop("ExpNormalEar");
    ask("takeEars");
}

// She hands the earrings over to be put on properly, and goes on waiting.
void Step2_Tovarin::takeEarrings() {
    hitEarings.ignorePresses();
    H->waitingTime = 0;
    quilla7.gotoAndStop("normal");
    hud.hand1.gotoAndStop(20);
    carryThing("fr_ears");
}

void Step2_Tovarin::serveTakeEars() {
    served(*H);
    quilla7.gotoAndStop("seeMirror");
}

void Step2_Tovarin::wearEars() {
    neckCnt2.visible = true;
    resetPera(*H);
    quilla7.gotoAndStop("normal2");
    shoe1.visible = false;
    mom3.gotoAndStop("pickShoeAnim");
}

void Step2_Tovarin::shoesTaken() {
    mom3.gotoAndStop("normal1");
    mom3.takePressesAsWhole();
    M->bubble.moveTo({478.05, 180});
    askMom("pickMe3");
}

// ---- 27 to 29: the mother brings the shoes, and Quilla walks in them.

void Step2_Tovarin::serveMomAtCounter() {
    updateScoreBar();
    hud.hand1.gotoAndStop(1);
    currentMom = &mom4;
    mom4.gotoAndStop("wowDiag");
    quilla7.gotoAndStop("fr_view1");
    resetPera(*H);
}

void Step2_Tovarin::praiseDone() {
    mom4.gotoAndStop("fr_view1");
    quilla7.gotoAndStop("laughMom");
    playEffects("laugh");
    startHappyPause();
}

void Step2_Tovarin::quillaSaeThanks() {
    mom4.gotoAndStop("fr_view1");
    hitNeck.ignorePresses();
    quilla7.gotoAndStop("thankDiag");
}

void Step2_Tovarin::thankShoesDone() {
    quilla7.gotoAndStop("normal2");
    ask("tryShoes");
}

void Step2_Tovarin::pickUpForShoes() {
    hitJwel1.ignorePresses();
    pickUpQuilla(quilla7, 7, 21, hitShoesTry);
}

void Step2_Tovarin::serveShoeSeat() {
    hud.hand1.gotoAndStop(1);
    updateScoreBar();
    setBubble(*H, 232.1, 298, 1);
    currentQuilla = &quilla1;
    resetPera(*H);
    mom4.gotoAndStop("blank");
    mom6.gotoAndStop("fr_view1");
    quilla1.gotoAndStop("normal5");
    quilla1.takePressesAsWhole();
    ask("wantShoeTrial");
}

void Step2_Tovarin::takeShoes() {
    hitShoesN.ignorePresses();
    mom6.gotoAndStop("fr_view2");
    carryThing("fr_shoes");
}

// The last serve: from here on the story plays to its end by itself.
void Step2_Tovarin::serveShoeTrial() {
    served(*H);
    quilla1.gotoAndStop("blank");
    currentQuilla = &quilla10;
    canPick = false;
    quilla10.gotoAndStop("walkAnim");
    playEffects("walk");
}

void Step2_Tovarin::walkShoesDone() {
    sounds().stopSound(SOUND_WALK);
    mom6.gotoAndStop("laugh");
    playEffects("mLaugh");
    quilla10.gotoAndStop("clap");
    playEffects("clap");
    startHappyPause();
}

void Step2_Tovarin::quillaSaeOkNow() {
    mom6.gotoAndStop("fr_view2");
    quilla10.gotoAndStop("okDiag");
}

void Step2_Tovarin::walkShoesDone1() {
    mom6.gotoAndStop("laugh");
    quilla10.gotoAndStop("endLaugh");
    playEffects("laugh");
    playEffects("mLaugh");
    startLastLaugh();
}

} // namespace tovarin
