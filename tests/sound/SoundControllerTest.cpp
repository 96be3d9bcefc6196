/*
 * Checks the sound controller by what the headless platform reports as playing: pairs of a sound's
 * name and its channel volume. Time moves only when a test advances the platform, so starts and
 * ends can be placed to the millisecond. Music and effects go through the same audio but have
 * their own volumes and stops, and the tests check that neither disturbs the other.
 */
#include "platform/headless/HeadlessPlatform.h"
#include "sound/SoundController_Tovarin.h"
#include "player/TempFolder.h"

#include <gmock/gmock.h>

namespace tovarin {
namespace {

using namespace std::chrono_literals;
using testing::DoubleEq;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

/// Every sound is the same 0.3 s, so that the tests do not depend on the length of the real ones.
struct ShortSounds final : HeadlessPlatform {
    std::optional<std::string> readAsset(const std::string&) override { return tone; }

    const std::string tone = contentsOf(TOVARIN_FIXTURES "/assets/sounds/tone.ogg");
};

class SoundController : public testing::Test {
protected:
    static auto at(const char* sound, double volume) { return Pair(sound, DoubleEq(volume)); }

    ShortSounds platform;
    // Built from the platform's audio, so it must stay below the platform.
    SoundController_Tovarin sounds{platform.audio()};
};

TEST_F(SoundController, OneTrackPlaysAtATimeAndIsNotRestarted) {
    sounds.playMusic(MUSIC_WELCOME);
    EXPECT_THAT(platform.playing(), UnorderedElementsAre(at("WelcomeSound_Tovarin", 0.24)));

    sounds.playMusic(MUSIC_INGAME4);
    sounds.musics[MUSIC_INGAME4].setVolume(20);
    sounds.playMusic(MUSIC_INGAME4);
    // The tone lasts 0.3 s, so a track still playing after a minute must be looping.
    platform.advance(60s);
    // 0.14 is the track's factor, 0.7, at volume 20. A restart would have put it back to 0.42, as
    // at the end of this test.
    EXPECT_THAT(platform.playing(), UnorderedElementsAre(at("IngameSound4_Tovarin", 0.14)));

    sounds.stopAllMusics();
    sounds.musics[MUSIC_INGAME4].setVolume(90);
    EXPECT_THAT(platform.playing(), IsEmpty());
    // Starting afresh drops the 90 set while stopped: 0.42 / 0.7 is volume 60, where 90 would give
    // 0.63.
    sounds.playMusic(MUSIC_INGAME4);
    EXPECT_THAT(platform.playing(), UnorderedElementsAre(at("IngameSound4_Tovarin", 0.42)));
}

TEST_F(SoundController, MutedSoundsGoOnAndAreHeardAgain) {
    sounds.playSound(SOUND_WALK);
    sounds.setMusicVolume(-5);
    sounds.setSoundVolume(-5);
    sounds.playMusic(MUSIC_YOUWIN);
    // A volume below zero counts as zero, and a muted sound stays in the list, even one started
    // while muted.
    EXPECT_THAT(platform.playing(), UnorderedElementsAre(at("WinSound_Tovarin", 0), at("walkSound", 0)));

    sounds.setMusicVolume(150);
    sounds.setSoundVolume(80);
    EXPECT_THAT(platform.playing(), UnorderedElementsAre(at("WinSound_Tovarin", 0.5), at("walkSound", 3.2)));
}

TEST_F(SoundController, AOneShotStartsAgainAndEndsByItself) {
    sounds.playSound(SOUND_SELECTION);
    platform.advance(200ms);
    sounds.playSound(SOUND_SELECTION);
    EXPECT_THAT(platform.playing(), UnorderedElementsAre(at("SelectionSound", 2.4)));
    // Now at 400 ms: the first start would have ended at 300, but the second runs until 500. The
    // next step, to 600, passes that.
    platform.advance(200ms);
    EXPECT_THAT(platform.playing(), UnorderedElementsAre(at("SelectionSound", 2.4)));
    platform.advance(200ms);
    EXPECT_THAT(platform.playing(), IsEmpty());
}

TEST_F(SoundController, EachStopReachesOnlyItsOwn) {
    // Stopping must do no harm when nothing has been played yet.
    sounds.stopCurrentSound();
    sounds.stopCurrentMusic();
    sounds.playMusic(MUSIC_WELCOME);
    // The clap is played again last, which makes it the current sound in place of the ring.
    for (const SoundId effect : {SOUND_CLAP, SOUND_TALK, SOUND_RING, SOUND_CLAP})
        sounds.playSound(effect);

    sounds.stopCurrentSound();
    sounds.stopSound(SOUND_RING);
    EXPECT_THAT(platform.playing(),
                UnorderedElementsAre(at("WelcomeSound_Tovarin", 0.24), at("TalkSound", 0.6)));
    sounds.stopAllSoundEffects();
    EXPECT_THAT(platform.playing(), UnorderedElementsAre(at("WelcomeSound_Tovarin", 0.24)));

    sounds.playSound(SOUND_TALK);
    // This goes past the controller, which must still be able to start the same sound again.
    platform.audio().stopAll();
    EXPECT_THAT(platform.playing(), IsEmpty());
    sounds.playSound(SOUND_TALK);
    EXPECT_THAT(platform.playing(), UnorderedElementsAre(at("TalkSound", 0.6)));
}

} // namespace
} // namespace tovarin
