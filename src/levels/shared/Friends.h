#pragma once

#include "levels/kit/MoodLadder.h"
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

} // namespace tovarin
