/*
 * Sets up what levels with the two friends have in common: their mood tables, request sides, glass
 * picks and closing glow. The constructor builds one waiting table and one sharper table per
 * friend, with the sound names as parameters so that both friends share the same steps. Mood
 * sounds are stopped separately, by comparing the label a pose shows with the moods.
 */
#include "levels/shared/Friends.h"

#include "runtime/display/Clip.h"
#include "sound/SoundController_Tovarin.h"

namespace tovarin {

// Sobbing leads back to tense, so the table has no last step: tense and sobbing take turns.
MoodLadder friendLadder(std::string_view watch, std::string_view tense, std::string_view sob) {
    return MoodLadder({{"normal", "watch", watch},
                       {"watch", "tense", tense},
                       {"tense", "sobbing", sob},
                       {"sobbing", "tense", tense}},
                      {}, {"", "1", "2"});
}

// Both calm moods jump straight to tense here, and sobbing has no row of its own.
MoodLadder friendFlyBack(std::string_view tense, std::string_view sob) {
    return MoodLadder({{"normal", "tense", tense}, {"watch", "tense", tense}, {"tense", "sobbing", sob}}, {},
                      {"", "1", "2"});
}

FriendsLevel::FriendsLevel(const Game& game, std::string name, LevelRules levelRules)
    : ClosingLevel(game, std::move(name), std::move(levelRules)),
      ziruzLadder(friendLadder("lWatch", "lTense", "lSob")),
      dezLadder(friendLadder("mWatch", "mTense", "mSob")), ziruzFlyBack(friendFlyBack("lTense", "lSob")),
      dezFlyBack(friendFlyBack("mTense", "mSob")), pulse([this] { playEffects("highlight"); }) {
    M = &addSide("bubbleM");
    L = &addSide("bubbleL");
    H->thought = "fr_think1";
    currentQuilla = nullptr;
    addScripts({closingButtonScript()});
}

std::string FriendsLevel::proxyLabel(const std::string& name) const {
    // For example "g2" becomes "fr_glass", while a longer name such as "g10" becomes "fr_g10".
    return name.size() == 2 && name[0] == 'g' ? "fr_glass" : "fr_" + name;
}

std::vector<Pick> FriendsLevel::glassPicks() {
    const auto takeFull = [this] {
        // The name in `str` is looked up when the pick runs, so one function serves all three
        // glasses.
        if (child(str).currentFrame() == 1)
            attachDragObject();
    };
    return {{"g1", nullptr, "", takeFull}, {"g2", nullptr, "", takeFull}, {"g3", nullptr, "", takeFull}};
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
