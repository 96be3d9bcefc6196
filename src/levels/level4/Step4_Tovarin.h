#pragma once

#include "levels/shared/Show.h"

namespace tovarin {

/// Level 4, the first show: after the opening that both shows share, Quilla walks the ramp alone and poses,
/// the girls leave, and she walks the last walk with the two boys. It goes on with level 3's clock, bar and
/// points.
///
/// The public operations are the story's steps, which the animations call when they are over.
class Step4_Tovarin final : public ShowLevel {
public:
    explicit Step4_Tovarin(const Game& game);

    void actHintH() { actHint(*H); }
    void actHintM() { actHint(*M); }
    void actHintL() { actHint(*L); }
    void actHintJ() { actHint(*J); }
    void actHintR() { actHint(*R); }

    // The story, in the order in which it is told; the opening's steps are the show's.
    void startShow();
    void dadoArrived();
    void roziArrived();
    void allWent();
    void kissDone();
    void dezWent();
    void givePose();
    void endThisLevel();

private:
    void unlessPaused() override { photo.glowStep(); }
    void firstSteps() override { photo.coolDown(); }
    void afterPairs() override;

    void setTables();
    /// The pair that is not walking claps where it stands.
    void pairClaps(Clip& boy1, Clip& girl1, Clip& boy2, Clip& girl2);

    // Request by request: what a tap or a drop serves.
    void walkQuilla();
    void pose();
    void pickUpGirls();
    void serveGirlsOut();
    void pickUpLastWalk();
    void serveLastWalk();

    RequestSide* R = nullptr; ///< The two girls.
    Clip &quilla2, &dado5, &rozi5;
};

} // namespace tovarin
