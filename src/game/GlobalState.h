#pragma once

#include "sound/SoundController_Tovarin.h"

#include <array>
#include <memory>

namespace tovarin {

constexpr int LEVEL_COUNT = 6;

struct ScoreRow {
    int points = 0;
    int bonus = 0;
    int total = 0;

    bool operator==(const ScoreRow&) const = default;
};

/// All that outlives a screen or a level. The root owns it and hands it round; none of it is ever stored.
struct GlobalState {
    std::unique_ptr<SoundController_Tovarin> soundController;

    int currentLevel = 1;
    /// Holds a level's own loop, though not its clips. Set by the pause screen, and while a photo is taken.
    bool Paused = false;

    /// By level number; row 0 is not used.
    std::array<ScoreRow, LEVEL_COUNT + 1> scoreArr{};
    int star = 0; ///< The latest rating, 1 to 3.
    int star1 = 0, star2 = 0, star3 = 0, star4 = 0;
    int taskupStar = 0; ///< Every star collected since the program started.

    // What the first level of an episode hands over to the second.
    int lTime = 0;
    int barFrame = 0;

    bool musicOff = false;
    bool soundOff = false;
    bool musicFlag = false; ///< The track is turned down to `musicVol`.
    int musicVol = 0;

    void resetScore() {
        scoreArr = {};
        star1 = star2 = star3 = star4 = 0;
    }
};

} // namespace tovarin
