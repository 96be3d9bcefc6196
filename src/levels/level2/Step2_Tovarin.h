#pragma once

#include "levels/kit/Level.h"

namespace tovarin {

/// Level 2, at the mall: Quilla and her mother go shopping. Both ask, one at a time: the mother wants to be
/// carried to the shelves, Quilla tries on caps, sunglasses, three dresses in the changing room, jewels and
/// new shoes. The changing room's mirror shows her while she stands in front of it.
///
/// The public operations are the story's steps, which the animations call when they are over.
class Step2_Tovarin final : public Level {
public:
    explicit Step2_Tovarin(const Game& game);

    void init() override;

    void actHintH() { actHint(*H); }
    void actHintM() { actHint(*M); }

    // The story, in the order in which it is told.
    void decideRandomOrder();
    void askOrder1();
    void askOrder();
    void shyDone();
    void askGogs();
    void askMobile();
    void photoDone();
    void phoneDroped();
    void searchDone();
    void askForAnother();
    void roomOpened();
    void clockDone();
    void bigDone1();
    void bigDone();
    void removeRed();
    void tightDone();
    void momWillHelp();
    void yesDone();
    void dressSearched();
    void tryItNow();
    void tryDone();
    void removeGreen();
    void afterPartyDress();
    void thankDone();
    void askForNeck();
    void didntLikeFirst();
    void askElse();
    void wowDone();
    void wearEarings();
    void wearEars();
    void shoesTaken();
    void praiseDone();
    void quillaSaeThanks();
    void thankShoesDone();
    void walkShoesDone();
    void quillaSaeOkNow();
    void walkShoesDone1();

    /// The mother's look back at her daughter counts its passes here.
    int loopCnt = 0;

    // What the animations touch besides the story's steps.
    Clip &room, &quilla11, &bottle1, &bottle2, &neckCnt2;

private:
    void decideFirstAction() override;
    void alwaysTick() override;
    void moods() override;
    void hintFor(RequestSide& side) override;
    void actProp() override;
    void flyBackPenalty() override;
    void afterFlyBack() override;
    void afterTaskUp() override;

    void setTables();
    /// A serve: its points, then the side's wish is over.
    void ask(std::string key) { H->ask(std::move(key)); }
    void askMom(std::string key) { M->ask(std::move(key)); }
    void pickUpQuilla(Clip& pose, int trip, int hint, Clip& place);
    void pickUpMom(Clip& pose, int trip, int hint, Clip& place);
    /// Quilla goes into the changing room, and the clock shows how long she takes.
    void goIntoRoom();
    void openRoom();

    // Request by request: what a tap or a drop serves.
    void serveShelf();
    void serveCapRack();
    void serveCap();
    void serveScarf();
    void serveMirror();
    void serveGogs();
    void serveTakeMobile();
    void serveKeepPhone();
    void pickUpStuff();
    void serveStuff();
    void serveDressRack();
    void serveWhiteDress();
    void serveRedDress();
    void serveOpenRoom();
    void serveChangeRed();
    void serveSaeIt();
    void serveGreenDress();
    void serveGoQuilla1();
    void serveMomToQuilla();
    void takePartyDress();
    void servePartyDress();
    void serveGoQuilla2();
    void serveShoeShelf();
    void pickUpForJewels();
    void serveJewelCounter();
    void takeJewel(const std::string& label, int display);
    void serveNeck1();
    void serveNeck2();
    void serveEars();
    void takeEarrings();
    void serveTakeEars();
    void serveMomAtCounter();
    void pickUpForShoes();
    void serveShoeSeat();
    void takeShoes();
    void serveShoeTrial();

    RequestSide* M = nullptr; ///< The mother.
    Clip* currentMom = nullptr;
    MoodLadder introLadder; ///< Quilla's look while her mother asks first: she only glances.
    MoodLadder momLadder;

    Clip &quilla1, &quilla2, &quilla3, &quilla4, &quilla7, &quilla10, &quilla5, &quilla9;
    Clip &mom1, &mom2, &mom3, &mom4, &mom6;
    Clip &waitClock, &clock1, &wdress, &pdress, &shoe1;
    Clip &Dquilla, &Dmom;
    Clip &hitShelf, &hitCapRack, &hitMirror, &hitBag, &hitDressRack, &hitRoom, &hitRoomRed, &hitMom,
        &hitShoes, &hitJwel1, &hitNeck, &hitMomN, &hitShoesN, &hitEarings, &hitShoesTry;

    bool isExpFlag = false;        ///< The mother's first wish is open.
    bool isMirror = false;         ///< The mirror shows Quilla at her main spot.
    std::string dressFrame;        ///< The dress she holds when the room opens.
    std::string quillaDress;       ///< The dress she comes out in.
    std::vector<std::string> arr2; ///< What is left to try at the cap wall.
};

} // namespace tovarin
