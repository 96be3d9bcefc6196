// Level 5's close-up of Quilla's face: both cheeks painted, green and red, in whichever order the player
// chooses, each colour taken from its own pot with the face-paint brush.

#include "levels/level5/Step5_Tovarin.h"

namespace tovarin {

namespace {

/// Where the clean brush comes back to the hand after the first colour.
constexpr Point BRUSH_BACK{392, 300};

} // namespace

Clip& Step5_Tovarin::face() {
    return zoomMc.child("mc");
}

void Step5_Tovarin::openCloseUp() {
    carryThing("fr_liner1");
    liner1.visible = false;
    resetPera(*H);
    quilla3.gotoAndStop("normal2");
    zoomMc.gotoAndStop(2);
    playEffects("swish");
}

void Step5_Tovarin::startColor() {
    isGlow = isGlow1 = isGlow2 = true;
    for (Clip* area : {&hitG, &hitR, &hitGL, &hitGR, &hitRL, &hitRR})
        area->takesPresses = true;
}

// The pots and the cheeks are tested before anything else is put down; so is the loaded blusher brush,
// which has no bubble to wait for.
void Step5_Tovarin::dropFirst() {
    if (!carries("Dobject"))
        return;
    const std::string& label = Dobject.currentLabel();
    if (label == "fr_brush1" && H->nextAction == "applyBrush" && pointerIn(quilla3.child("hit"))) {
        removeDragObject();
        return serveBlusher();
    }
    const bool brush = label.starts_with("fr_liner") && label != "fr_liner";
    for (auto [pot, colour, hint] : {std::tuple{&hitG, "fr_linerG", 12}, {&hitR, "fr_linerR", 13}})
        if (brush && str == pot->name && pointerIn(*pot)) {
            hitG.ignorePresses();
            hitR.ignorePresses();
            GlowPulse::clear(face().child("greenMc"));
            GlowPulse::clear(face().child("redMc"));
            sounds().stopSound(SOUND_HIGHLIGHT);
            isGlow1 = isGlow2 = isGlow = false;
            Dobject.gotoAndStop(colour);
            if (face().child("quilla").currentFrame() == 1) {
                face().child("quilla").gotoAndPlay(2);
                face().child("eyeMc").gotoAndPlay(2);
            }
            hud.hand1.gotoAndStop(hint);
            return;
        }
    const auto paint = [&](Clip& left, Clip& right, const char* firstCheek) {
        canPick = false;
        removeDragObject();
        left.ignorePresses();
        right.ignorePresses();
        hud.hand1.gotoAndStop(1);
        face().child(firstCheek).gotoAndPlay(2);
    };
    if (label == "fr_linerG" && (str == "hitGL" || str == "hitGR"))
        return paint(hitGL, hitGR, "LG");
    if (label == "fr_linerR" && (str == "hitRL" || str == "hitRR")) {
        paint(hitRL, hitRR, "LR");
        face().child("redBrushL").gotoAndStop(2);
    }
}

void Step5_Tovarin::greenDone() {
    colourDone(isGreen, isRed, hitR, isGlow2);
}

void Step5_Tovarin::redDone() {
    colourDone(isRed, isGreen, hitG, isGlow1);
}

// After the first colour the brush comes back clean and only the other pot glows; after the second her
// face is finished.
void Step5_Tovarin::colourDone(bool& done, bool otherDone, Clip& otherPot, bool& otherGlow) {
    done = true;
    if (!otherDone) {
        otherPot.takesPresses = true;
        carryThing("fr_liner1");
        Dobject.moveTo(BRUSH_BACK);
        isGlow = otherGlow = true;
        return;
    }
    updateScoreBar();
    face().play();
    liner1.visible = true;
    canPick = true;
}

void Step5_Tovarin::zoomDone() {
    zoomMc.gotoAndStop(1);
    lipstick.gotoAndStop(1);
    nailPaint.visible = true;
    nailPaint.gotoAndStop(1);
    table1.visible = true;
    // The friends look on made up: their own make-up has its own looks.
    dez1.gotoAndStop("fr_view2");
    ziruz1.gotoAndStop("fr_view2");
    quilla3.gotoAndStop("lookDiag");
}

void Step5_Tovarin::lookTalkDone() {
    quilla3.gotoAndStop("normal3");
    dez1.gotoAndStop("praiseAnim");
    ziruz1.gotoAndStop("praiseAnim");
}

void Step5_Tovarin::dezPraiseDone() {
    quilla3.gotoAndStop("normal3");
    dez1.gotoAndStop("normal2");
    ziruz1.gotoAndStop("normal2");
    callTaskUp();
}

} // namespace tovarin
