#pragma once

#include "levels/shared/Show.h"

namespace tovarin {

/// Level 6, the second show and the last level: after the opening that both shows share, Quilla gets new
/// shoes and a cap, a shower of ribbons falls, and all five walk the ramp and pose together. Its level-up
/// leads to the win screen. It goes on with level 5's clock, bar and points.
///
/// The public operations are the story's steps, which the animations call when they are over.
class Step6_Tovarin final : public ShowLevel {
public:
    explicit Step6_Tovarin(const Game& game);

    void actHintH() { actHint(*H); }
    void actHintM() { actHint(*M); }
    void actHintL() { actHint(*L); }
    void actHintJ() { actHint(*J); }

    // The story, in the order in which it is told; the opening's steps are the show's.
    void startShow();
    void dadoArrived() { decideRandom(); }
    void roziArrived() { decideRandom(); }
    void makeQuillaHappy();
    void shoesGone();
    void endThisLevel();
    // Two steps that the story does not wait for.
    void kissDone();
    void legDone();

    bool isPos = false; ///< All five walk to their last places.

private:
    void firstSteps() override;
    void levelTimers() override;
    void dropFirst() override;
    void afterPairs() override;

    void setTables();
    void takeShoes();
    void walkOn();
    void pickUpAll();
    void serveLineAgain();
    void walkAllOut();

    Clip &quilla2, &quilla3, &ribbons, &Dshoes, &hitShoes, &hitPlace3;
    bool isRibbon = false; ///< The ribbons fall for a while.
};

} // namespace tovarin
