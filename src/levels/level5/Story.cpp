// Level 5's story, wish by wish, up to the close-up and after it.

#include "levels/level5/Step5_Tovarin.h"

namespace tovarin {

// ---- 1: the friends' caps, in either order; then Quilla comes in.

void Step5_Tovarin::decideRandom() {
    // Draws one of the friends whose cap is still open. serveCap comes back here after each cap,
    // so the wishes follow one another in a drawn order; when neither name comes back, the friends
    // turn to their talk instead.
    const std::string who = takeAtRandom(arr2);
    if (who == "dez")
        return L->ask("wantCap");
    if (who == "ziruz")
        return M->ask("wantCap");
    dez1.gotoAndStop("niceDiag");
    ziruz1.gotoAndStop("fr_view1");
}

void Step5_Tovarin::serveCap(RequestSide& side, Clip& friendPose) {
    served(side);
    friendPose.gotoAndStop("normal1");
    decideRandom();
}

void Step5_Tovarin::dezTalkDone() {
    dez1.gotoAndStop("fr_view1");
    ziruz1.gotoAndStop("yesDiag");
}

void Step5_Tovarin::ziruzYesDone() {
    dez1.gotoAndStop("normal1");
    ziruz1.gotoAndStop("normal1");
    quilla1.gotoAndStop("comeAnim");
    playEffects("appear");
}

void Step5_Tovarin::quillaCame() {
    quilla1.gotoAndStop("normal");
    dez1.gotoAndStop("fr_view1");
    ziruz1.gotoAndStop("fr_view1");
    currentQuilla = &quilla1;
    resetPera(*H);
    quilla1.takePressesAsWhole();
    H->ask("pickMe");
}

// ---- 2: she is carried to the juice table and says they must get ready.

void Step5_Tovarin::pickUpQuilla(Clip& pose, int trip, Clip& place, int hint) {
    // currentQuilla stays null while she is carried, as her standing pose is blank. serveAtTable
    // and serveAtMirror point it at the pose in the new place, so a new drop place must do that
    // too.
    resetPera(*H);
    pose.gotoAndStop("blank");
    currentQuilla = nullptr;
    carryGroup(Dquilla, trip, place, hint);
}

void Step5_Tovarin::serveAtTable() {
    putDown(hitPlace);
    currentQuilla = &quilla2;
    dez1.gotoAndStop("fr_view1");
    ziruz1.gotoAndStop("fr_view1");
    quilla2.gotoAndStop("readyDiag");
    quilla2.takePressesAsWhole();
}

// Her walk to the table, if the art plays it: the same place without the points.
void Step5_Tovarin::quillaReached() {
    currentQuilla = &quilla2;
    quilla2.gotoAndStop("readyDiag");
    quilla2.takePressesAsWhole();
}

void Step5_Tovarin::quillaTalkDone() {
    quilla2.gotoAndStop("normal");
    dez1.gotoAndStop("yesDiag1");
    ziruz1.gotoAndStop("yesDiag1");
}

void Step5_Tovarin::dezYesDone() {
    quilla2.gotoAndStop("normal");
    dez1.gotoAndStop("normal1");
    ziruz1.gotoAndStop("normal1");
    // Must be filled before the first draw. The make-up series in dezJuiceDone uses the same two
    // names again; only the function that draws decides which wish a name stands for.
    arr2 = {"dez", "ziruz"};
    decideRandomOrder();
}

// ---- 3: juice for the friends in either order, then for Quilla; they drink until she has hers.

void Step5_Tovarin::decideRandomOrder() {
    const std::string who = takeAtRandom(arr2);
    if (who == "dez")
        return L->ask("wantJuice");
    if (who == "ziruz")
        return M->ask("wantJuice");
    // Reached only when no friend is left to draw, so Quilla always asks last and her bubble is
    // set up just before she does.
    H->bubble.setScale(1, 1);
    H->bubble.moveTo({454.3, 230});
    H->ask("wantJuice");
}

void Step5_Tovarin::serveFriendJuice(RequestSide& side, Clip& friendPose) {
    served(side);
    friendPose.gotoAndStop("juiceAnim");
    decideRandomOrder();
}

void Step5_Tovarin::serveQuillaJuice() {
    served(*H);
    quilla2.gotoAndStop("juiceAnim");
    // The jump goes to the clip inside each pose, so juiceAnim stays on show while the drinking
    // moves on from fr_cnt. Both friends must be in that pose by now, which holds because Quilla's
    // wish comes after theirs.
    dez1.child("innerDez").gotoAndPlay("fr_cnt");
    ziruz1.child("innerZiruz").gotoAndPlay("fr_cnt");
}

void Step5_Tovarin::dezJuiceDone() {
    // One step serves both friends, since serveQuillaJuice sent their drinks on together.
    dez1.gotoAndStop("normal1");
    ziruz1.gotoAndStop("normal1");
    for (const char* glass : {"g1", "g2"}) {
        child(glass).visible = true;
        child(glass).gotoAndStop("end");
    }
    arr2 = {"dez", "ziruz"};
    decideRandomMakeUp();
}

// ---- 4: the friends' make-up while Quilla drinks.

void Step5_Tovarin::decideRandomMakeUp() {
    const std::string who = takeAtRandom(arr2);
    if (who == "dez")
        return L->ask("wantPaint");
    if (who == "ziruz")
        return M->ask("wantLipstick");
    // Her drink has been running since serveQuillaJuice and is sent on only once both friends'
    // wishes are served.
    quilla2.child("innerQuilla").gotoAndPlay("fr_cnt");
}

void Step5_Tovarin::serveLipstick() {
    lipstick.visible = true;
    lipstick.gotoAndStop(2);
    served(*M);
    // The wish is asked on M for the draw "ziruz", but it is dez1 that plays the animation;
    // servePaint crosses over the other way. The next wish is drawn at once, without waiting for
    // this animation to end.
    dez1.gotoAndStop("lipStickAnim");
    decideRandomMakeUp();
}

void Step5_Tovarin::servePaint() {
    served(*L);
    table1.visible = nailPaint.visible = false;
    ziruz1.gotoAndStop("paintAnim");
    decideRandomMakeUp();
}

// Her drink may have been let go before the frame that stops its sound: the sound ends with the drink.
void Step5_Tovarin::quillaJuiceDone() {
    sounds().stopSound(SOUND_MILK);
    Clip& glass = child("g3");
    glass.visible = true;
    glass.gotoAndStop("end");
    quilla2.gotoAndStop("normal");
    H->ask("wantDress");
}

// ---- 5 and 6: the dress, and to the make-up place.

void Step5_Tovarin::serveDress() {
    served(*H);
    bag.gotoAndStop(2);
    gogs.visible = true;
    quilla2.gotoAndStop("laugh1");
    playEffects("laugh");
    // No wish is asked here: the laugh runs into the happy pause, and the story goes on from
    // there.
    startHappyPause();
}

void Step5_Tovarin::serveAtMirror() {
    putDown(hitPlace1);
    currentQuilla = &quilla3;
    H->bubble.moveTo({366, 204});
    quilla3.gotoAndStop("readyDiag");
    quilla3.takePressesAsWhole();
}

void Step5_Tovarin::quillaReadyTalkDone() {
    // Pose labels are a base name plus the make-up so far: with "LE" on her face this goes to
    // "normalLE". Each base used this way needs a label for every mix that can occur.
    quilla3.gotoAndStop("normal" + makeUp);
    quilla3.takePressesAsWhole();
    arr2 = {"lipstick", "liner", "brush"};
    decideRandomAct();
}

// ---- 7: her own make-up in any order: lipstick, eye-liner and blusher.

void Step5_Tovarin::decideRandomAct() {
    // This local act is the wish just drawn and hides the member act, which holds the letter of
    // the make-up going on.
    const std::string act = takeAtRandom(arr2);
    if (act == "lipstick")
        return H->ask("wantLipstick");
    if (act == "liner")
        return H->ask("wantLiner");
    if (act == "brush")
        return H->ask("wantBrush");
    H->ask("wantEars");
}

void Step5_Tovarin::serveMakeUp(const char* label, char letter) {
    if (letter == 'L') {
        lipstick1.visible = true;
        lipstick1.gotoAndStop(2);
    }
    served(*H);
    // The letter is only remembered here, and the label still uses the old makeUp, so the
    // animation starts from the face as it was. With "E" on and 'L' served, it plays label + "E",
    // and quillaActDone then shows "normalLE".
    act = letter;
    quilla3.gotoAndStop(label + makeUp);
}

void Step5_Tovarin::putOn(char letter) {
    // Rebuilds the string in the fixed order L, E, B, so each mix has a single spelling. With "B"
    // on and 'L' added, L matches the letter, E is skipped and B is found, giving "LB". A letter
    // that is already on is not doubled.
    std::string on;
    for (const char step : std::string_view("LEB"))
        if (step == letter || makeUp.find(step) != std::string::npos)
            on += step;
    makeUp = on;
}

void Step5_Tovarin::quillaActDone() {
    // Has to come first, as the label on the next line is built from makeUp.
    putOn(act);
    quilla3.gotoAndStop("normal" + makeUp);
    resetPera(*H);
    decideRandomAct();
}

void Step5_Tovarin::takeBrush() {
    brush.visible = false;
    carryThing("fr_brush");
    hud.hand1.gotoAndStop(5);
}

void Step5_Tovarin::servePalette() {
    // Picking stays off while the palette plays, until brushDone turns it on again.
    canPick = false;
    resetPera(*H);
    updateScoreBar();
    quilla3.gotoAndStop("normal" + makeUp);
    pallate.gotoAndStop(2);
}

// The brush comes out of the palette loaded, and goes straight on to her cheeks.
void Step5_Tovarin::brushDone() {
    pallate.gotoAndStop(1);
    carryThing("fr_brush1");
    Dobject.moveTo({310, 435});
    // No bubble asks for this step: the action is set by hand, and the wait is cleared with it so
    // that it counts from zero.
    H->nextAction = "applyBrush";
    canPick = true;
    H->isWaiting = false;
    H->waitingTime = 0;
    hud.hand1.gotoAndStop(6);
}

void Step5_Tovarin::serveBlusher() {
    served(*H);
    quilla3.gotoAndStop("brushAnim" + makeUp);
}

void Step5_Tovarin::blusherDone() {
    // Back on show after takeBrush hid it for the carry. Unlike quillaActDone, this step draws no
    // further wish itself but leaves that to the happy pause.
    brush.visible = true;
    resetPera(*H);
    quilla3.gotoAndStop("laugh" + makeUp);
    playEffects("laugh");
    startHappyPause();
}

// ---- 8: ear-rings and necklace from the box, then a thought.

void Step5_Tovarin::takeJewel(const char* jewel) {
    // The name serves twice: a jewel "x" needs a child "x" in the box and a carry frame labelled
    // "fr_x".
    box.child(jewel).visible = false;
    carryThing(std::string("fr_") + jewel);
}

void Step5_Tovarin::serveEars() {
    served(*H);
    quilla3.gotoAndStop("kissAnim1");
}

void Step5_Tovarin::askNeck() {
    quilla3.gotoAndStop("normal1");
    resetPera(*H);
    H->ask("wantNeck");
}

void Step5_Tovarin::serveNeck() {
    served(*H);
    quilla3.gotoAndStop("clap2");
    playEffects("clap");
    startHappyPause();
}

void Step5_Tovarin::thinkDone() {
    resetPera(*H);
    quilla3.gotoAndStop("normal2");
    H->ask("wantTattoo");
}

// ---- 9 is the close-up, in CloseUp.cpp. 10: the three pose together, and the closing button.

void Step5_Tovarin::takeThree() {
    // The place takes no more presses once the three are lifted, so the same pick cannot start
    // again during the carry.
    hitPlace2.ignorePresses();
    for (Clip* pose : {&ziruz1, &dez1, &quilla3})
        pose->gotoAndStop("blank");
    resetPera(*H);
    currentQuilla = nullptr;
    carryGroup(Dquilla, 3, hitPlace3, 11);
}

void Step5_Tovarin::serveTogether() {
    putDown(hitPlace3);
    // The three were lifted as ziruz1, dez1 and quilla3 but are put down as other clips; quilla2
    // is the one that stood at the juice table.
    currentQuilla = &quilla2;
    for (Clip* pose : {&ziruz2, &dez2, &quilla2})
        pose->gotoAndStop("foldAnim");
}

void Step5_Tovarin::makeThemLaugh() {
    // The dress scene already uses "laugh1" on this clip, so the separate label keeps the two
    // laughs apart.
    quilla2.gotoAndStop("laugh2");
    ziruz2.gotoAndStop("laugh1");
    dez2.gotoAndStop("laugh1");
    for (const char* key : {"laugh", "laughL", "laughM"})
        playEffects(key);
    startHappyPause();
}

void Step5_Tovarin::agreeQuilla() {
    quilla2.gotoAndStop("normal2");
    dez2.gotoAndStop("okDiag");
    ziruz2.gotoAndStop("okDiag");
}

void Step5_Tovarin::dezOkDone() {
    for (RequestSide* side : {H, M, L})
        resetPera(*side);
    quilla2.gotoAndStop("normal2");
    dez2.gotoAndStop("normal1");
    ziruz2.gotoAndStop("normal1");
    // Set by hand, after all three sides are reset, so that the button is the one action left when
    // it appears.
    H->nextAction = "clickButton";
    revealClosingButton(btnIcon);
}

void Step5_Tovarin::endThisLevel() {
    // With true the bonus goes into the level's score entry; false would put 0 there.
    handOver(true);
}

} // namespace tovarin
