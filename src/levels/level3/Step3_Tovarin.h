#pragma once

#include "levels/shared/Friends.h"

namespace tovarin {

/// Level 3, the friends' room: Quilla knocks, comes in and unpacks her bag, her friends Ziruz and Dez are
/// served juice, she dresses for the show, a thrown cap upsets Ziruz and is made good, the friends go out and
/// come back, and their teacher sends them off. Three ask: Quilla, Ziruz and Dez. The closing button hands
/// the clock, the bar and the points over to the show.
///
/// The public operations are the story's steps, which the animations call when they are over.
class Step3_Tovarin final : public FriendsLevel {
public:
    explicit Step3_Tovarin(const Game& game);

    void init() override;
    void endThisLevel() override;

    void actHintH() { actHint(*H); }
    void actHintL() { actHint(*L); }
    void actHintM() { actHint(*M); }

    // The story, in the order in which it is told.
    void doorOpened();
    void quillaReached();
    void quillaHiDone();
    void ziruzHiDone();
    void dezTalkDone();
    void quillaOkDone();
    void kissDone();
    void makeQuillaSad();
    void quillaSorryDone();
    void ziruzOkDone();
    void dezComeDone();
    void ziruzWent();
    void gogsDone();
    void quillaJuiceDone();
    void quillaThinkDone();
    void quillaTalkDone();
    void callZiruz();
    void dezReached();
    void telSurprise();
    void supposeTalkDone();
    void ziruzFoolDone();
    void teacherCame();
    void mamTalkDone();
    void goWalk();

    /// Of the three glasses, the first that is gone comes back, empty.
    void returnGlass();

    bool isStart = false; ///< The clock runs once the opening has been shown.
    Clip& quilla2;

private:
    void decideFirstAction() override;
    void firstSteps() override;
    void introTick(int orderWait) override;
    void levelTimers() override;
    bool clockRuns() const override { return isStart; }
    void stopLoopSounds() override;
    void moods() override;
    void hintFor(RequestSide& side) override;
    void flyBackPenalty() override;
    void afterTaskUp() override;

    void setTables();
    void decideRandom();
    void pickUpQuilla(Clip& pose, Clip& place, int hint);
    void pickUpFriends(Clip& ziruz, Clip& dez, int trip, Clip& place, int hint);

    // Request by request: what a tap or a drop serves.
    void serveDezCap();
    void serveDoor();
    void serveWalkIn();
    void takeBag();
    void serveBag();
    void serveJuice(Clip& friendPose);
    void serveQuillaJuice();
    void serveCloths();
    void serveJacket();
    void serveScarf();
    void serveCap();
    void serveGogs();
    void serveMobile();
    void serveApology();
    void serveBackInside();
    void serveFriendsOut();
    void serveFriendsIn();

    Clip* currentZiruz = nullptr;
    Clip* currentDez = nullptr;

    Clip &quilla1, &quilla3, &ziruz1, &ziruz2, &ziruz3, &dez1, &dez2, &dez3, &teacher;
    Clip &door, &knockMc, &mcNext, &bag, &cap2, &mobile, &btnIcon;
    Clip &hitBag, &hitStuff, &hitPlace, &hitPlace1, &hitPlace2, &hitDoor;
    Clip &Dquilla, &Djodi1;

    std::vector<std::string> arr2; ///< The friends whose juice is still to come.
    int loopCnt = 0;               ///< Ticks of the knocking.
    bool isKnock = false;
    bool isTense = false; ///< Quilla is upset for a while after the cap.
};

} // namespace tovarin
