/*
 * Plays keys from a small table through a sound controller on the headless platform, then reads
 * back what that platform has playing.
 */
#include "levels/kit/SoundKeys.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sound/SoundController_Tovarin.h"

#include <gmock/gmock.h>

namespace tovarin {
namespace {

// The third field turns a key into a stop for its sound, and an empty optional makes a key that is
// known but plays nothing.
constexpr SoundKey KEYS[] = {
    {"laugh", SOUND_LAUGH}, {"stopLaugh", SOUND_LAUGH, true}, {"drop", SOUND_DROP}, {"hush", std::nullopt}};

TEST(SoundKeys, StartAndStopTheirSoundsAndAnUnknownKeyDoesNothingButSaysSo) {
    HeadlessPlatform platform;
    SoundController_Tovarin sounds(platform.audio());
    // Asks the platform afresh at each call, so it can be compared before and after a stop.
    const auto names = [&] {
        std::vector<std::string> playing;
        for (const auto& [name, volume] : platform.playing())
            playing.push_back(name);
        return playing;
    };
    EXPECT_TRUE(playKey(sounds, KEYS, "laugh"));
    EXPECT_TRUE(playKey(sounds, KEYS, "drop"));
    EXPECT_TRUE(playKey(sounds, KEYS, "hush")) << "a key kept silent";
    // False marks a key missing from the table, unlike the silent one above.
    EXPECT_FALSE(playKey(sounds, KEYS, "wow"));
    EXPECT_THAT(names(), testing::UnorderedElementsAre("LaughSound", "DropSound"));
    EXPECT_TRUE(playKey(sounds, KEYS, "stopLaugh"));
    EXPECT_THAT(names(), testing::ElementsAre("DropSound"));
}

} // namespace
} // namespace tovarin
