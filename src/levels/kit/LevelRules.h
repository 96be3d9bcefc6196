#pragma once

#include "game/GlobalState.h"
#include "levels/kit/HappyBar.h"
#include "levels/kit/SoundKeys.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tovarin {

/// What makes one level's use of the kit its own. Every level fills one of these; the kit reads nothing else.
struct LevelRules {
    std::string art;
    int seconds = 240;              ///< On the clock at the start.
    int firstRequestAfter = 5;      ///< Ticks before the first wish.
    BarFill barFill;                ///< What a serve does to the happy bar.
    std::string grade;              ///< The task-up popup's praise.
    int GlobalState::*starSlot;     ///< Where the episode's rating is kept.
    bool selectionOnNext = false;   ///< The level-up's Next button clicks.
    bool selectionOnTaskUp = false; ///< So does the task-up's.
    std::span<const SoundKey> soundKeys;
    std::vector<std::string> moodSuffixes;
    std::vector<std::string> blank;       ///< Pose clips hidden and deaf at the start.
    std::vector<std::string> silentAreas; ///< Hit areas that the story switches on when it needs them.
    std::vector<std::string> teardown;    ///< Clips sent back to frame 1 when the level goes.
    std::vector<std::string>
        steppingSources;             ///< Sources that show their item taken by a frame, not by hiding.
    std::optional<SoundId> ambience; ///< A loop that the end of the level stops first.
    double putAwayX = -300;          ///< Where carried things wait, out of sight, between trips.
    /// The second level of an episode goes on with the first one's clock, happy bar and points.
    bool goesOn = false;
    /// The proxy that carries Quilla, whose mood sounds stop while she rides on it.
    std::string carriedHeroine = "Dquilla";
    /// The heroine's reset leaves the passes that her animations count.
    bool resetKeepsPasses = false;
};

} // namespace tovarin
