/*
 * Renders sound into memory and measures the samples instead of playing them. The MixerTest
 * fixture opens a loopback Mixer and pulls interleaved stereo from it tick by tick, so time passes
 * only as far as a test renders. The SoundFiles tests feed damaged or changing files from a
 * temporary folder and look at the reported faults. The HeadlessSound tests let the platform's own
 * clock drive the mix and compare what the clock says with what is heard.
 */
#include "platform/audio/Mixer.h"
#include "platform/Application.h"
#include "platform/headless/HeadlessPlatform.h"
#include "player/TempFolder.h"
#include "sound/CustomSound.h"

#include <cmath>

#include <gmock/gmock.h>

namespace tovarin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Each lasts 0.3 s and holds whole waves. The tone is mono and peaks at 0.1, the chord at 0.1 left and 0.05
// right.
const std::string TONE = "sounds/tone.ogg";
const std::string CHORD = "sounds/chord.ogg";
// The flag makes the chord a streamed sound, so tests that use both files cover both ways of
// playing.
const SoundFile FILES[] = {{TONE}, {CHORD, true}};
// The values serve as the offset of a side within each left and right pair of samples.
enum Side { LEFT, RIGHT };

class MixerTest : public testing::Test {
protected:
    MixerTest() { mixer->load(FILES); }

    // Renders the given number of ticks and returns them joined, left and right samples in turn.
    // Sounds move on by that much: the next call continues where this one stopped.
    std::vector<float> hear(int ticks) {
        std::vector<float> heard;
        std::vector<float> tick(2 * Mixer::RENDER_RATE * TICK_LENGTH.count() / 1000);
        while (ticks-- > 0) {
            mixer->render(tick);
            heard.insert(heard.end(), tick.begin(), tick.end());
        }
        return heard;
    }

    /// Of one tick, once a change of volume has settled.
    float peak(Side side = LEFT) {
        hear(2);
        const std::vector<float> heard = hear(1);
        float highest = 0;
        // Steps over pairs: LEFT looks at samples 0, 2, 4 and RIGHT at 1, 3, 5. Each call of
        // peak() uses up three ticks, 120 ms of sound, so tests that measure more than twice need
        // a loop.
        for (std::size_t index = side; index < heard.size(); index += 2)
            highest = std::max(highest, std::abs(heard[index]));
        return highest;
    }

    // The mixer is opened on the platform, so the platform must be declared first: it is then
    // built before the mixer and destroyed after it.
    HeadlessPlatform platform{{.home = TOVARIN_FIXTURES}};
    std::unique_ptr<Mixer> mixer = Mixer::openLoopback(platform);
};

// The tone's peak of 0.1 times the custom volume 5 times the factor 0.8 gives 0.4, the same on
// both sides as the tone is mono. setVolume() counts in percent and replaces the factor: 0.1 * 5 *
// 10 / 100 is 0.05.
TEST_F(MixerTest, ASoundIsHeardAtItsVolumeTimesItsFactor) {
    CustomSound sound(*mixer, TONE);
    sound.setCustomVolume(5);
    sound.setLoop(true);

    sound.playSound(0.8);
    EXPECT_NEAR(peak(LEFT), 0.4, 0.01);
    EXPECT_NEAR(peak(RIGHT), 0.4, 0.01);
    sound.setVolume(0);
    EXPECT_NEAR(peak(), 0, 0.001);
    sound.setVolume(10);
    EXPECT_NEAR(peak(), 0.05, 0.002);
}

// Two loops on top of each other would peak at 0.2 on the left, so 0.1 shows that the second start
// added nothing.
TEST_F(MixerTest, ALoopStartedTwiceAtOncePlaysOnceAndStops) {
    CustomSound sound(*mixer, CHORD);
    sound.setLoop(true);
    sound.playSound(1);
    sound.playSound(1);
    EXPECT_NEAR(peak(LEFT), 0.1, 0.003);
    EXPECT_NEAR(peak(RIGHT), 0.05, 0.003);
    sound.stopSound();
    EXPECT_NEAR(peak(), 0, 0.001);
}

TEST_F(MixerTest, TheMixNeverPassesFullScale) {
    std::vector<std::unique_ptr<Channel>> channels;
    while (channels.size() < 8)
        channels.push_back(mixer->play(TONE, 0, 5));
    // Unlimited, the eight tones would reach 8 * 5 * 0.1 = 4. Seven ticks are 280 ms, so the
    // sounds of 300 ms last throughout. The lower bound of 0.5 keeps a mixer that falls silent
    // from passing.
    const auto [lowest, highest] = std::ranges::minmax(hear(7));
    EXPECT_GE(lowest, -1.0001);
    EXPECT_LE(highest, 1.0001);
    EXPECT_GT(highest, 0.5);
}

TEST_F(MixerTest, LoopsFollowEachOtherWithoutAGapAndThenEnd) {
    for (const std::string& path : {TONE, CHORD}) {
        SCOPED_TRACE(path);
        const auto channel = mixer->play(path, 4, 1);
        const std::vector<float> heard = hear(29);
        // 29 ticks of 40 ms are 1160 ms: three passes of 300 ms and 260 ms of the fourth.
        EXPECT_EQ(channel->position(), 260ms);

        // A gap, however short, would put the later passes out of step with the first.
        constexpr std::size_t PASS = 2 * Mixer::RENDER_RATE * 3 / 10;
        // Starting halfway through the second pass means that the first half of the first pass is
        // never compared with anything.
        for (std::size_t index = PASS * 3 / 2; index < heard.size(); ++index)
            ASSERT_NEAR(heard[index], heard[index - PASS], 0.001) << index;

        // Now 1240 ms have been rendered, past the end of the four passes at 1200 ms, so the
        // channel has no position any more.
        hear(2);
        EXPECT_FALSE(channel->position());
        EXPECT_NEAR(peak(), 0, 0.001);
    }
}

TEST_F(MixerTest, ALoopGoesOnAfterAStallUntilEverythingIsStopped) {
    const auto channel = mixer->play(CHORD, 9999, 1);
    // Two seconds of stereo in a single call, many times a tick and more than six passes of the
    // chord.
    std::vector<float> twoSeconds(4 * Mixer::RENDER_RATE);
    mixer->render(twoSeconds);
    EXPECT_NEAR(peak(), 0.1, 0.01);

    mixer->stopAll();
    // The handle outlives its sound. Changing the volume of a stopped channel must neither fail
    // nor bring the sound back.
    channel->setVolume(1);
    EXPECT_FALSE(channel->position());
    EXPECT_NEAR(peak(), 0, 0.001);
}

TEST(SoundFiles, ABadOneIsReportedByItsPathAndStaysSilent) {
    const std::string whole = contentsOf(TOVARIN_FIXTURES "/assets/" + TONE);
    std::string damaged = whole;
    // Flips bits in one byte in the middle. Ogg pages carry a checksum, so even this much can be
    // noticed.
    damaged[whole.size() / 2] ^= 0x55;
    const TempFolder home;
    home.write("assets/cut.ogg", whole.substr(0, whole.size() - 20));
    home.write("assets/damaged.ogg", damaged);
    home.write("assets/empty.ogg", "");
    home.write("assets/text.ogg", std::string(500, 'x'));

    for (const std::string name : {"cut.ogg", "damaged.ogg", "empty.ogg", "text.ogg", "missing.ogg"}) {
        // A new platform for each file starts with an empty list of faults, so exactly one must
        // come from loading it.
        HeadlessPlatform platform({.mixes = true, .home = home.path});
        platform.audio().load({{SoundFile{name}}});
        EXPECT_THAT(platform.faults(), ElementsAre(HasSubstr("assets/" + name)));
        EXPECT_FALSE(platform.audio().play(name, 0, 1));
    }
}

// A streamed sound keeps nothing: each start reads its file again. Two starts at once are heard as two, and
// go on after the file has gone bad; a start after that stays silent and is reported.
TEST(SoundFiles, EachStartOfAStreamedSoundReadsItsFileAgain) {
    const TempFolder home;
    home.write("assets/tone.ogg", contentsOf(TOVARIN_FIXTURES "/assets/" + TONE));
    HeadlessPlatform platform({.home = home.path});
    const std::unique_ptr<Mixer> mixer = Mixer::openLoopback(platform, false);
    mixer->load({{SoundFile{"tone.ogg", true}}});
    const auto first = mixer->play("tone.ogg", 0, 1);
    const auto second = mixer->play("tone.ogg", 0, 1);
    home.write("assets/tone.ogg", "");
    EXPECT_FALSE(mixer->play("tone.ogg", 0, 1));
    EXPECT_THAT(platform.faults(), ElementsAre(HasSubstr("assets/tone.ogg")));

    // A fifth of a second is shorter than the 0.3 s sound, so both channels must still have a
    // position, and two tones in step add up to 0.2.
    std::vector<float> heard(2 * Mixer::RENDER_RATE / 5);
    mixer->render(heard);
    EXPECT_NEAR(std::ranges::max(heard), 0.2, 0.01);
    EXPECT_TRUE(first->position() && second->position());
}

TEST(HeadlessSound, EndsByTheClockJustAsItsMixDoes) {
    HeadlessPlatform platform({.mixes = true, .home = TOVARIN_FIXTURES});
    platform.audio().load(FILES);
    // Two passes last 600 ms. After 400 ms the second is 100 ms in, and the mix peaks at 3 * 0.1.
    const auto channel = platform.audio().play(TONE, 2, 3);
    platform.advance(400ms);
    EXPECT_EQ(channel->position(), 100ms);
    EXPECT_THAT(platform.playing(), ElementsAre(std::pair("tone", 3)));
    EXPECT_NEAR(std::ranges::max(platform.lastMix()), 0.3, 0.02);

    platform.advance(240ms);
    // The sound ended at 600 ms, within the step before this one. This stretch begins at 640 ms,
    // so its mix holds nothing of the sound.
    platform.advance(40ms);
    EXPECT_TRUE(platform.playing().empty());
    EXPECT_NEAR(std::ranges::max(platform.lastMix()), 0, 0.001);
}

// A recording of a whole game hears each stretch of the mix as the limiter would have it, to see how far past
// full scale the sounds go together, and tells a sound started again from the one still playing.
TEST(HeadlessSound, UnlimitedItsMixIsThePlainSumAndEachStartIsAChannelOfItsOwn) {
    HeadlessPlatform platform({.mixes = true, .limits = false, .home = TOVARIN_FIXTURES});
    float loudest = 0;
    platform.onMix = [&](std::span<const float> mix) { loudest = std::max(loudest, std::ranges::max(mix)); };
    platform.audio().load(FILES);
    std::vector<std::unique_ptr<Channel>> channels;
    while (channels.size() < 8)
        channels.push_back(platform.audio().play(TONE, 0, 5));
    platform.advance(40ms);
    EXPECT_NEAR(loudest, 8 * 5 * 0.1, 0.1);

    channels.push_back(platform.audio().play(TONE, 0, 5));
    // The cast to a reference throws if the platform's audio is of another type. channels() lists
    // each start by itself, while playing() adds the volumes of one sound together: 9 * 5 = 45.
    const auto playing = dynamic_cast<const ClockedAudio&>(platform.audio()).channels();
    ASSERT_EQ(playing.size(), 9u);
    EXPECT_EQ(playing.front().start, 0ms);
    EXPECT_EQ(playing.back().start, 40ms);
    EXPECT_THAT(platform.playing(), ElementsAre(std::pair("tone", 45)));
}

} // namespace
} // namespace tovarin
