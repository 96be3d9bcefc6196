#pragma once

#include "levels/kit/Level.h"
#include "levels/shared/Photo.h"

namespace tovarin {

/// Level 4, the first show: the teacher greets the audience and leaves the stage, the five children are led
/// to the line, the two pairs walk the ramp in either order, Quilla walks it alone and poses, the girls
/// leave, and she walks the last walk with the two boys. It goes on with level 3's clock, bar and points.
///
/// The public operations are the story's steps, which the animations call when they are over.
class Step4_Tovarin final : public Level {
public:
    explicit Step4_Tovarin(const Game& game);

    void init() override;

    void actHintH() { actHint(*H); }
    void actHintM() { actHint(*M); }
    void actHintL() { actHint(*L); }
    void actHintJ() { actHint(*J); }
    void actHintR() { actHint(*R); }

    // The story, in the order in which it is told.
    void mamTalkDone();
    void mamWent();
    void startShow();
    void dadoArrived();
    void roziArrived();
    void allWent();
    void kissDone();
    void dezWent();
    void givePose();
    void endThisLevel();

private:
    void decideFirstAction() override;
    void unlessPaused() override { photo.glowStep(); }
    void firstSteps() override { photo.coolDown(); }
    void pick(const std::string& name) override;
    void moods() override;
    void hintFor(RequestSide& side) override;
    void afterTaskUp() override {}

    void setTables();
    void decideRandom();
    /// A side's wish is taken up: its bubble shuts and its waiting ends.
    void answered(RequestSide& side);
    void carryGroup(Clip& proxy, int frame, Clip& place, int hint);
    void putDown(Clip& place);
    /// The pair that is not walking claps where it stands.
    void pairClaps(Clip& boy1, Clip& girl1, Clip& boy2, Clip& girl2);

    // Request by request: what a tap or a drop serves.
    void greet();
    void pickUpTeacher();
    void serveTeacherOut();
    void pickUpFive();
    void serveLine();
    void walkPair(RequestSide& side, Clip& hit, Clip*& current, Clip& boy, Clip& girl, Clip& boyOnRamp,
                  Clip& girlOnRamp);
    void walkQuilla();
    void pose();
    void pickUpGirls();
    void serveGirlsOut();
    void pickUpLastWalk();
    void serveLastWalk();

    RequestSide* M = nullptr; ///< The teacher.
    RequestSide* L = nullptr; ///< Dado, with Dez.
    RequestSide* J = nullptr; ///< Rozi, with Ziruz.
    RequestSide* R = nullptr; ///< The two girls.
    Clip* currentRozi = nullptr;
    Clip* currentDado = nullptr;
    MoodLadder glanceLadder, teacherLadder;

    Clip &teacher1, &teacher2, &quilla1, &quilla2, &quilla3;
    Clip &dado1, &dado2, &dado3, &dado5, &rozi1, &rozi2, &rozi3, &rozi5;
    Clip &dez1, &dez2, &dez3, &ziruz1, &ziruz2, &ziruz3;
    Clip &Dteacher, &Djodi, &hitPlace, &hitPlace1, &hitPlace2, &hitDado, &hitRozi;
    /// The girls' bubble stays in a photo.
    Photo photo{*this, Photo::hiddenWith({"bubbleH", "bubbleL", "bubbleJ", "bubbleM"}), saveThroughDialog()};

    std::vector<std::string> arr2; ///< The pairs still to walk.
};

} // namespace tovarin
