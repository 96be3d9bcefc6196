// Level 3's story, wish by wish: what each serve sets off, and what each animation does when it is over.

#include "levels/level3/Step3_Tovarin.h"

namespace tovarin {

// ---- 1: Dez's cap. Then a knock: Quilla is at the door with her bag.

void Step3_Tovarin::serveDezCap() {
    // The first serve sets the bar and adds its 100 points by hand, where the later ones go
    // through served or updateScoreBar.
    hud.gameBar.gotoAndStop(7);
    gameScore += 100;
    resetPera(*M);
    dez1.gotoAndStop("normal1");
    // Cleared before isKnock is set, so that levelTimers counts the full ten passes.
    loopCnt = 0;
    knockMc.gotoAndStop(2);
    isKnock = true;
}

// ---- 2 and 3: the door, and Quilla comes in.

void Step3_Tovarin::serveDoor() {
    // Only a door still on its first frame can be opened. A second tap while it slides would
    // otherwise score again and restart it.
    if (door.currentFrame() != 1)
        return;
    updateScoreBar();
    H->nextAction.clear();
    knockMc.gotoAndStop(1);
    hud.hand1.gotoAndStop(1);
    door.gotoAndPlay(2);
    playEffects("door");
    sounds().stopSound(SOUND_NOCK);
}

void Step3_Tovarin::doorOpened() {
    resetPera(*H);
    quilla1.takePressesAsWhole();
    H->ask("clickMe");
}

void Step3_Tovarin::serveWalkIn() {
    served(*H);
    quilla1.gotoAndStop("walkAnim");
    playEffects("walk");
}

// Quilla changes from the clip at the door to the one in the room. currentQuilla must move with
// her, since moods, sounds and penalties all act on the pose it points to.
void Step3_Tovarin::quillaReached() {
    sounds().stopSound(SOUND_WALK);
    quilla1.gotoAndStop("blank");
    resetPera(*H);
    currentQuilla = &quilla2;
    quilla2.gotoAndStop("hiDiag");
}

void Step3_Tovarin::quillaHiDone() {
    quilla2.gotoAndStop("ExpNormalBag");
    // Both friends greet her together, but only Ziruz's greeting calls the next step, ziruzHiDone;
    // Dez's just stops. One caller keeps that step from running twice.
    dez1.gotoAndStop("hiDiag");
    ziruz1.gotoAndStop("hiDiag");
}

void Step3_Tovarin::ziruzHiDone() {
    quilla2.gotoAndStop("ExpNormalBag");
    dez1.gotoAndStop("normal1");
    ziruz1.gotoAndStop("normal");
    // Places the bubble beside quilla2 before ask uses it. ziruzWent moves it to quilla3, and
    // serveBackInside brings it back to these coordinates.
    setBubble(*H, 438.55, 190.05, -1);
    H->ask("dropBag");
}

// ---- 4: the bag goes down and is unpacked. She claps; Dez says they must get ready.

void Step3_Tovarin::takeBag() {
    // The bag is in hand now, so its area must not start a second carry. The wish itself stays
    // open until serveBag, and only its waiting time starts afresh.
    hitBag.ignorePresses();
    quilla2.gotoAndStop("normal");
    H->waitingTime = 0;
    carryGroup("fr_bag", hitStuff, 4);
}

void Step3_Tovarin::serveBag() {
    hitStuff.ignorePresses();
    served(*H);
    // The pose is set before the pause starts, because the "clap" row in setTables decides what
    // comes after it.
    quilla2.gotoAndStop("clap");
    playEffects("clap");
    startHappyPause();
    for (const char* thing : {"cloths", "scarf", "cap", "mobile", "gogs", "jacket"})
        child(thing).visible = true;
    bag.visible = true;
    bag.gotoAndStop(2);
}

void Step3_Tovarin::dezTalkDone() {
    dez1.gotoAndStop("fr_view1");
    quilla2.gotoAndStop("okDiag");
}

void Step3_Tovarin::quillaOkDone() {
    quilla2.gotoAndStop("normal");
    ziruz1.gotoAndStop("normal");
    resetPera(*H);
    dez1.gotoAndStop("normal1");
    // Must be filled before decideRandom, which takes an empty list to mean that both friends have
    // had their juice.
    arr2 = {"ziruz", "dez"};
    decideRandom();
}

// ---- 5: juice for the friends, in either order; then Quilla dresses.

void Step3_Tovarin::serveJuice(Clip& friendPose) {
    // Any clip other than dez1 counts as Ziruz's, so only the two friends' first poses may be
    // passed in. Both then keep the drinking pose until serveCap changes it.
    served(&friendPose == &dez1 ? *M : *L);
    friendPose.gotoAndStop("juiceAnimLoop");
    decideRandom();
}

void Step3_Tovarin::serveCloths() {
    served(*H);
    quilla2.gotoAndStop("normal2");
    bag.gotoAndStop(3);
    H->ask("wantJacket");
}

void Step3_Tovarin::serveJacket() {
    served(*H);
    loopCntH = 0;
    quilla2.gotoAndStop("clap3");
    playEffects("clap");
    startHappyPause();
}

void Step3_Tovarin::serveScarf() {
    served(*H);
    quilla2.gotoAndStop("kissAnim");
}

void Step3_Tovarin::kissDone() {
    quilla2.gotoAndStop("normal4");
    H->ask("wantCap");
}

// ---- 9 and 10: the cap flies into Ziruz's juice. Quilla is carried over to say sorry.

void Step3_Tovarin::serveCap() {
    // Nothing may be picked while the cap is in the air. makeQuillaSad lifts this, so every path
    // from here has to end there.
    canPick = false;
    updateScoreBar();
    resetPera(*H);
    loopCntH = 0;
    ziruz1.gotoAndStop("juiceAnim");
    dez1.gotoAndStop("juiceAnim");
    quilla2.gotoAndStop("capAnim");
    playEffects("capR");
}

void Step3_Tovarin::makeQuillaSad() {
    returnGlass();
    canPick = true;
    loopCntH = 0;
    // Starts the 20 passes in levelTimers after which she asks to be carried over; the count was
    // cleared just above.
    isTense = true;
    quilla2.gotoAndStop("tense4");
    playEffects("tense");
    cap2.visible = true;
    dez1.gotoAndStop("fr_view2");
    ziruz1.gotoAndStop("sobbing1");
    playEffects("lSob");
    playEffects("mTense");
}

// Used for both of her trips: from quilla2 to hitPlace for the apology, and from quilla3 to
// hitPlace2 on the way back. The pose pointer is null in between, and the serve that puts her down
// must set it again.
void Step3_Tovarin::pickUpQuilla(Clip& pose, Clip& place, int hint) {
    resetPera(*H);
    currentQuilla = nullptr;
    pose.gotoAndStop("blank");
    carryGroup(Dquilla, 0, place, hint);
}

void Step3_Tovarin::serveApology() {
    putDown(hitPlace);
    currentQuilla = &quilla3;
    ziruz1.gotoAndStop("sobQuilla");
    quilla3.gotoAndStop("sorryDiag");
    // Her next wish, "pickMe1", is answered by a press on quilla3, so the whole figure has to take
    // it.
    quilla3.takePressesAsWhole();
}

void Step3_Tovarin::quillaSorryDone() {
    quilla3.gotoAndStop("fr_view1");
    ziruz1.gotoAndStop("okDiag");
}

void Step3_Tovarin::ziruzOkDone() {
    ziruz1.gotoAndStop("fr_view2");
    quilla3.gotoAndStop("fr_view2");
    dez1.gotoAndStop("comeDiag");
}

void Step3_Tovarin::dezComeDone() {
    dez1.gotoAndStop("normal1");
    ziruz1.gotoAndStop("normal1");
    quilla3.gotoAndStop("normal");
    L->ask("pickMe");
}

// ---- 11 and 12: the friends go out to fetch something; Quilla goes back to her place.

void Step3_Tovarin::pickUpFriends(Clip& ziruz, Clip& dez, int trip, Clip& place, int hint) {
    resetPera(*L);
    // Both pointers are cleared together because one carried figure holds both friends.
    // serveFriendsOut and serveFriendsIn set them to the next pair of clips.
    currentZiruz = currentDez = nullptr;
    ziruz.gotoAndStop("blank");
    dez.gotoAndStop("blank");
    carryGroup(Djodi1, trip, place, hint);
}

void Step3_Tovarin::serveFriendsOut() {
    putDown(hitDoor);
    currentZiruz = &ziruz2;
    currentDez = &dez2;
    resetPera(*M);
    resetPera(*L);
    dez2.gotoAndStop("goAnim");
    ziruz2.gotoAndStop("goAnim");
    playEffects("appear");
}

// Ends the exit for both friends, though one animation calls it. The pose pointers stay on the
// blank ziruz2 and dez2, the clips in which callZiruz brings them back.
void Step3_Tovarin::ziruzWent() {
    ziruz2.gotoAndStop("blank");
    dez2.gotoAndStop("blank");
    quilla3.gotoAndStop("normal");
    setBubble(*H, 375.55, 238);
    H->ask("pickMe1");
}

void Step3_Tovarin::serveBackInside() {
    putDown(hitPlace2);
    currentQuilla = &quilla2;
    quilla3.gotoAndStop("blank");
    quilla2.gotoAndStop("normal4");
    setBubble(*H, 438.55, 190.05);
    H->ask("wantGogs");
}

// ---- 13 to 15: sunglasses, her own juice, a thought, and the task-up's star.

void Step3_Tovarin::serveGogs() {
    served(*H);
    quilla2.gotoAndStop("wearAnim");
}

void Step3_Tovarin::gogsDone() {
    quilla2.gotoAndStop("normal5");
    resetPera(*H);
    H->ask("wantJuice");
}

void Step3_Tovarin::serveQuillaJuice() {
    served(*H);
    quilla2.gotoAndStop("juiceAnim");
}

void Step3_Tovarin::quillaJuiceDone() {
    returnGlass();
    resetPera(*H);
    // The bubble shows a thought and not a wish, so it is opened by hand and no action is left for
    // a tap or a drop to answer.
    H->nextAction.clear();
    H->bubble.child("hint").gotoAndStop("fr_think1");
    H->bubble.gotoAndPlay(2);
    quilla2.gotoAndStop("thinkAnim");
}

void Step3_Tovarin::quillaThinkDone() {
    quilla2.gotoAndStop("normal5");
    resetPera(*H);
    // The next wish comes from afterTaskUp, not from here.
    callTaskUp();
}

// ---- 16 and 17: she phones her friends back; they come in, excited, and all three laugh.

void Step3_Tovarin::serveMobile() {
    served(*H);
    quilla2.gotoAndStop("talkAnim");
}

void Step3_Tovarin::quillaTalkDone() {
    quilla2.gotoAndStop("becauseDiag");
    mobile.visible = true;
}

// Two rows in Clips.cpp end in this step, at frames 99 and 50, so whatever is added here runs from
// both.
void Step3_Tovarin::callZiruz() {
    quilla2.gotoAndStop("foldHandAnim");
    ziruz2.gotoAndStop("comeAnim");
    dez2.gotoAndStop("comeAnim");
    playEffects("appear");
}

void Step3_Tovarin::dezReached() {
    dez2.gotoAndStop("normal");
    ziruz2.gotoAndStop("normal");
    L->bubble.moveTo({363.75, 107});
    // Negative on both axes, this turns the bubble half round as well as shrinking it to three
    // quarters, to suit Ziruz's new place.
    L->bubble.setScale(-0.75, -0.75);
    L->ask("pickMe1");
}

void Step3_Tovarin::serveFriendsIn() {
    putDown(hitPlace1);
    currentZiruz = &ziruz3;
    currentDez = &dez3;
    resetPera(*M);
    resetPera(*L);
    quilla2.gotoAndStop("exciteAnim");
    dez3.gotoAndStop("fr_view1");
    ziruz3.gotoAndStop("fr_view1");
}

void Step3_Tovarin::telSurprise() {
    quilla2.gotoAndStop("supposeDiag");
    ziruz3.gotoAndStop("fr_view1");
    dez3.gotoAndStop("fr_view1");
}

void Step3_Tovarin::supposeTalkDone() {
    quilla2.gotoAndStop("fr_viewMam");
    ziruz3.gotoAndStop("foolDiag");
}

void Step3_Tovarin::ziruzFoolDone() {
    ziruz3.gotoAndStop("laugh");
    dez3.gotoAndStop("laugh");
    // "laugh5" must be set before the pause below, since its row in setTables silences the
    // laughter and brings in the teacher.
    quilla2.gotoAndStop("laugh5");
    playEffects("laugh");
    playEffects("laughM");
    playEffects("laughL");
    startHappyPause();
}

// ---- 18: the teacher sends them off, and the closing button hands over to the show.

void Step3_Tovarin::teacherCame() {
    teacher.gotoAndStop("goDiag");
    ziruz3.gotoAndStop("fr_view1");
    dez3.gotoAndStop("fr_view1");
    quilla2.gotoAndStop("fr_viewMam");
}

void Step3_Tovarin::mamTalkDone() {
    teacher.gotoAndStop("normal");
    // All three answer at once, but only Quilla's answer calls goWalk; the friends' animations
    // simply stop.
    for (Clip* pose : {&quilla2, &dez3, &ziruz3})
        pose->gotoAndStop("okDiag1");
}

void Step3_Tovarin::goWalk() {
    for (RequestSide* side : {H, L, M})
        resetPera(*side);
    quilla2.gotoAndStop("normal5");
    dez3.gotoAndStop("normal");
    ziruz3.gotoAndStop("normal");
    // The closing button is the only thing left to tap. The action is set without ask, so no
    // bubble opens, and it matches the pick row of btnIcon.
    H->nextAction = "clickButton";
    revealClosingButton(btnIcon);
}

void Step3_Tovarin::endThisLevel() {
    // Stopped before the handover, so that the sound does not run on past the level.
    sounds().stopSound(SOUND_HIGHLIGHT);
    handOver(false);
}

} // namespace tovarin
