#pragma once

#include "levels/shared/Friends.h"

namespace tovarin {

/// Level 5, the dressing room: Ziruz and Dez get their caps, Quilla comes in, the three drink their juice,
/// the friends do their make-up, Quilla puts on her dress and her own make-up in any order, her jewellery,
/// and has her cheeks painted in a close-up; then the three pose, and the closing button hands the clock,
/// the bar and the points over to the second show.
///
/// The public operations are the story's steps, which the animations call when they are over.
class Step5_Tovarin final : public FriendsLevel {
public:
    explicit Step5_Tovarin(const Game& game);

    void init() override;
    void endThisLevel() override;

    void actHintH() { actHint(*H); }
    void actHintL() { actHint(*L); }
    void actHintM() { actHint(*M); }

    // The story, in the order in which it is told.
    void dezTalkDone();
    void ziruzYesDone();
    void quillaCame();
    void quillaReached();
    void quillaTalkDone();
    void dezYesDone();
    void dezJuiceDone();
    void quillaJuiceDone();
    void quillaReadyTalkDone();
    void quillaActDone();
    void brushDone();
    void blusherDone();
    void askNeck();
    void thinkDone();
    // The close-up.
    void startColor();
    void greenDone();
    void redDone();
    void zoomDone();
    void lookTalkDone();
    void dezPraiseDone();
    // The three together.
    void makeThemLaugh();
    void agreeQuilla();
    void dezOkDone();

    Clip &quilla3, &liner, &lipstick1;
    /// What is on Quilla's face so far, in the order lipstick, eye-liner, blusher ("LE", "B"...): her looks
    /// at the mirror are labelled with it, so the make-up stays on in whichever order it goes on.
    std::string makeUp;

private:
    void decideFirstAction() override;
    void afterClock() override;
    void dropFirst() override;
    void stopLoopSounds() override;
    void moods() override;
    void flyBackPenalty() override;
    void afterTaskUp() override;

    void setTables();
    void decideRandom();
    void decideRandomOrder();
    void decideRandomMakeUp();
    void decideRandomAct();
    void pickUpQuilla(Clip& pose, int trip, Clip& place, int hint);
    /// The face clip of the open close-up.
    Clip& face();
    void colourDone(bool& done, bool otherDone, Clip& otherPot, bool& otherGlow);

    // Request by request: what a tap or a drop serves.
    void serveCap(RequestSide& side, Clip& friendPose);
    void serveFriendJuice(RequestSide& side, Clip& friendPose);
    void serveQuillaJuice();
    void serveLipstick();
    void servePaint();
    void serveDress();
    void serveAtTable();
    void serveAtMirror();
    void serveTogether();
    void takeBrush();
    void servePalette();
    void serveBlusher();
    void takeJewel(const char* jewel);
    void serveMakeUp(const char* label, char letter);
    /// The act just done goes on her face for good.
    void putOn(char letter);
    void serveEars();
    void serveNeck();
    void openCloseUp();
    void takeThree();

    Clip &quilla1, &quilla2, &ziruz1, &ziruz2, &dez1, &dez2;
    Clip &nailPaint, &table1, &lipstick, &dress, &bag, &gogs, &brush, &pallate, &box, &liner1, &zoomMc,
        &btnIcon;
    Clip &hitPlace, &hitPlace1, &hitPlace2, &hitPlace3, &hitG, &hitR, &hitGL, &hitGR, &hitRL, &hitRR;
    Clip& Dquilla;

    std::vector<std::string> arr2; ///< What is left of the series that runs now.
    char act = 0;                  ///< The make-up going on now.
    bool isGreen = false, isRed = false;
    bool isGlow1 = false, isGlow2 = false; ///< The green pot glows; the red one.
};

} // namespace tovarin
