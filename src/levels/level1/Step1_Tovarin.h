#pragma once

#include "levels/kit/Level.h"

namespace tovarin {

/// Level 1, at home: Quilla asks for thirteen things in a row, draws twice, listens to music, answers the
/// phone, and at last calls her mother to tell her about the show. Only Quilla asks; her mother comes in
/// for the closing talk.
///
/// The public operations are the story's steps, which the animations call when they are over.
class Step1_Tovarin final : public Level {
public:
    explicit Step1_Tovarin(const Game& game);

    void init() override;

    void actHintH() { actHint(*H); }

    // The story, in the order in which it is told.
    void drawingDone();
    void eraseDone();
    void lollyDone();
    void thinkDone();
    void startEnjoying();
    void enjoyDone();
    void walkDone();
    void lookDone();
    void startConvo();
    void talkDone();
    void switchOffDone();
    void askCupboard();
    void askDress();
    void dressDiagDone();
    void thinkDone1();
    void makeHappy();
    void callMom();
    void momCame();
    void quillaSaeProblem();
    void listenMom();
    void quillaAgree();
    void quillaOkDone();

private:
    void decideFirstAction() override;
    void levelTimers() override;
    Point homeOf(DisplayObject& source) const override;
    std::string proxyLabel(const std::string& name) const override;
    void afterTaskUp() override;

    void setTables();
    /// The serve of a wish: points, the bubble shut, the waiting over.
    void resetPeraAfterServ();
    std::optional<std::string> getAnim();
    void ask(std::string key) { H->ask(std::move(key)); }
    void pickUpQuilla(Clip& pose, int trip);

    // Request by request: what a serve does.
    void servePen();
    void serveSlate();
    void serveLolly();
    void serveHeadphone();
    void serveMobile();
    void servePlace();
    void serveRingingMobile();
    void pickUpStuff();
    void serveStuff();
    void serveCupboard();
    void takeDress();
    void serveDress();
    void serveAskMom();

    Clip &quilla1, &quilla2, &quilla3, &mom;
    Clip &table, &slate, &pen, &lolly, &headPhone, &mobile, &door, &doorMc;
    Clip &hitDress, &hitPlace, &hitStuff, &Dquilla;

    std::vector<std::string> arr2; ///< The drawings not made yet.
    std::string randAct;           ///< The drawing just made.
    bool isRing = false;
};

} // namespace tovarin
