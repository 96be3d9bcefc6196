#include "levels/shared/Friends.h"

#include "runtime/display/Clip.h"
#include "sound/SoundController_Tovarin.h"

namespace tovarin {

namespace {

bool within(std::string_view label, std::string_view part) {
    return label.find(part) != std::string_view::npos;
}

} // namespace

MoodLadder friendLadder(std::string_view watch, std::string_view tense, std::string_view sob) {
    return MoodLadder({{"normal", "watch", watch},
                       {"watch", "tense", tense},
                       {"tense", "sobbing", sob},
                       {"sobbing", "tense", tense}},
                      {}, {"", "1", "2"});
}

MoodLadder friendFlyBack(std::string_view tense, std::string_view sob) {
    return MoodLadder({{"normal", "tense", tense}, {"watch", "tense", tense}, {"tense", "sobbing", sob}}, {},
                      {"", "1", "2"});
}

void stopFriendSounds(SoundController_Tovarin& sounds, const Clip* pose, const FriendVoice& voice) {
    if (!pose)
        return;
    const std::string& label = pose->currentLabel();
    if (!within(label, "watch"))
        sounds.stopSound(voice.watch);
    if (!within(label, "sobbing"))
        sounds.stopSound(voice.sob);
    if (!within(label, "tense") && label != voice.tenseToo)
        sounds.stopSound(voice.tense);
}

} // namespace tovarin
