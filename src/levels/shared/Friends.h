#pragma once

#include "levels/kit/MoodLadder.h"
#include "levels/shared/ClosingButton.h"
#include "sound/SoundIds.h"

#include <string_view>

namespace tovarin {

class Clip;
class SoundController_Tovarin;

/// Ziruz and Dez wait in up to three sets of clothes and make-up, each friend with her own voice: how they
/// grow impatient, and the sharper step of a wrong drop.
MoodLadder friendLadder(std::string_view watch, std::string_view tense, std::string_view sob);
MoodLadder friendFlyBack(std::string_view tense, std::string_view sob);

/// A friend's looping mood sounds, which last only as long as the look they belong to.
struct FriendVoice {
    SoundId watch, sob, tense;
    std::string_view tenseToo = {}; ///< A look that keeps her tense sound going.
};
void stopFriendSounds(SoundController_Tovarin& sounds, const Clip* pose, const FriendVoice& voice);

/// A level where Quilla gets ready with her friends Ziruz and Dez, who ask too, and which ends with the
/// closing button. Three glasses of juice stand about for whoever wants one.
class FriendsLevel : public ClosingLevel {
protected:
    FriendsLevel(const Game& game, std::string name, LevelRules rules);

    /// Any of the three glasses is carried as a glass.
    std::string proxyLabel(const std::string& name) const override;
    /// A full glass can be taken; an emptied one stays where it is.
    std::vector<Pick> glassPicks();

    RequestSide* L = nullptr; ///< Ziruz.
    RequestSide* M = nullptr; ///< Dez.
    MoodLadder ziruzLadder, dezLadder, ziruzFlyBack, dezFlyBack;
    GlowPulse pulse; ///< Chimes as it swells.
};

} // namespace tovarin
