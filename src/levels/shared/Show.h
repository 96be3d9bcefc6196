#pragma once

#include "levels/kit/Level.h"
#include "levels/shared/Photo.h"

namespace tovarin {

/// What makes one show's opening its own.
struct ShowRules {
    int teacherPatience; ///< Ticks before the waiting teacher grows tense.
    MusicId track;       ///< Turned up once the teacher has left the stage.
    int musicVolume;
    std::string entrance; ///< Quilla's clip at the entrance, among the five.
    Point lineBubble;     ///< Where Quilla's bubble goes once the five stand in the line.
    /// Quilla only glances about while she waits, in each of her looks at this show.
    std::vector<std::string> glanceSuffixes;
    PhotoSaver save;
};

/// The two shows on the ramp begin alike: the teacher greets the audience and is carried off the stage, the
/// five children come in and are led to the line, and the two pairs walk the ramp in either order while the
/// audience claps. A camera is at hand the whole time. What follows the pairs is each show's own.
class ShowLevel : public Level {
public:
    // The opening, in the order in which it is told.
    void mamTalkDone();
    void mamWent();

    /// The audience murmurs from the start.
    void init() override;

protected:
    ShowLevel(const Game& game, std::string name, LevelRules rules, ShowRules show);

    /// The teacher opens the show with her greeting.
    void decideFirstAction() override;
    void pick(const std::string& name) override;
    void moods() override;
    void afterTaskUp() override {}

    /// The next pair to walk; once both have, the show goes on with `afterPairs`.
    void decideRandom();
    virtual void afterPairs() = 0;

    /// The taps and hints of the opening, which each show adds to its own, and the teacher's way off the
    /// stage.
    std::vector<Pick> openingPicks();
    Drop teacherOff();
    std::vector<Hint> openingHints();

    // What the player does for the opening and the pairs.
    void greet();
    void pickUpTeacher();
    void serveTeacherOut();
    void pickUpFive();
    void serveLine();
    void walkDado();
    void walkRozi();

    const ShowRules show;
    RequestSide* M = nullptr; ///< The teacher.
    RequestSide* L = nullptr; ///< Dado, with Dez.
    RequestSide* J = nullptr; ///< Rozi, with Ziruz.
    Clip* currentRozi = nullptr;
    Clip* currentDado = nullptr;
    MoodLadder teacherLadder;
    MoodLadder glanceLadder; ///< How Quilla grows impatient at the show.

    Clip &teacher1, &teacher2;
    Clip &quilla1, &dado1, &dez1, &rozi1, &ziruz1;  ///< In the line.
    Clip &quillaIn, &dado3, &dez3, &rozi3, &ziruz3; ///< At the entrance.
    Clip &dado2, &dez2, &rozi2, &ziruz2;            ///< The pairs on the ramp.
    Clip &Dteacher, &Djodi, &hitPlace, &hitPlace1, &hitPlace2, &hitDado, &hitRozi;
    Photo photo;
    std::vector<std::string> arr2; ///< The pairs still to walk.

private:
    void walkPair(RequestSide& side, Clip& hit, Clip*& current, Clip& boy, Clip& girl, Clip& boyOnRamp,
                  Clip& girlOnRamp);
};

} // namespace tovarin
