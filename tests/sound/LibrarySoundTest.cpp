#include "platform/audio/OggSound.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sound/SoundTable.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include <gmock/gmock.h>

namespace tovarin {
namespace {

/// A row of either sound table, with the file that the game plays for it.
struct LibrarySound {
    std::string name;
    SoundFile file;
    double factor;
    bool loops;
};

void PrintTo(const LibrarySound& sound, std::ostream* out) {
    *out << sound.name;
}

std::vector<LibrarySound> everyRow() {
    std::vector<LibrarySound> sounds;
    const auto take = [&](const auto& table) {
        for (const auto& row : table)
            sounds.push_back({std::string(row.librarySound), fileOf(row), row.factor, row.loops});
    };
    take(MUSIC_TABLE);
    take(SOUND_TABLE);
    return sounds;
}

/// A decoded sound's levels as fractions of full scale, and how it meets itself when it loops.
struct Figures {
    double peak = 0;
    double rms = 0;
    /// The largest jump, over the channels, from the last frame to the first.
    double seam = 0;
    /// The root mean square of every step from one sample to the next of its channel.
    double usualStep = 0;
};

Figures measure(std::span<const Sample> samples, int channels) {
    const auto at = [&](std::size_t index) { return samples[index] / 32768.0; };
    Figures figures;
    double power = 0;
    double stepPower = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        figures.peak = std::max(figures.peak, std::abs(at(index)));
        power += at(index) * at(index);
        if (index >= static_cast<std::size_t>(channels))
            stepPower += std::pow(at(index) - at(index - channels), 2);
    }
    const std::size_t last = samples.size() - channels;
    for (int channel = 0; channel < channels; ++channel)
        figures.seam = std::max(figures.seam, std::abs(at(last + channel) - at(channel)));
    figures.rms = std::sqrt(power / samples.size());
    figures.usualStep = std::sqrt(stepPower / (samples.size() - channels));
    return figures;
}

std::string decibels(double ratio) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << 20 * std::log10(std::max(ratio, 1e-9)) << " dBFS";
    return text.str();
}

// No sound may pass -1 dBFS at volume 100, where a channel plays at the sound's factor.
const double HIGHEST_PEAK = std::pow(10, -1 / 20.0);
// The quietest sounds, the crowds' murmur, are near -30 dBFS.
constexpr double QUIETEST_RMS = 0.01;
// The real seams stay within one and a half usual steps; a tone cut at its crest jumps some twenty.
constexpr double MOST_SEAM_STEPS = 4;

class LibrarySoundTest : public testing::TestWithParam<LibrarySound> {};

TEST_P(LibrarySoundTest, IsClearlyHeardNeverClipsAndLoopsWithoutAClick) {
    const LibrarySound& sound = GetParam();
    HeadlessPlatform platform;
    const std::optional<OggSound> file = OggSound::read(platform, sound.file.path);
    ASSERT_TRUE(file) << testing::PrintToString(platform.faults());
    const Figures figures = measure(file->decode(), file->format().channels);

    EXPECT_GE(figures.rms * sound.factor, QUIETEST_RMS)
        << sound.name << " is all but silent: " << decibels(figures.rms * sound.factor)
        << " RMS at volume 100";
    EXPECT_LE(figures.peak * sound.factor, HIGHEST_PEAK)
        << sound.name << " peaks at " << decibels(figures.peak * sound.factor) << " at volume 100";
    if (sound.loops) {
        EXPECT_LE(figures.seam, MOST_SEAM_STEPS * figures.usualStep)
            << sound.name << " clicks where it loops: a jump of " << figures.seam / figures.usualStep
            << " usual steps";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRow, LibrarySoundTest, testing::ValuesIn(everyRow()),
                         [](const auto& info) { return info.param.name; });

TEST(LibrarySoundSeam, ACutMidWaveIsAClickAndWholeWavesAreNot) {
    HeadlessPlatform platform({.home = TOVARIN_FIXTURES});
    const std::optional<OggSound> tone = OggSound::read(platform, "sounds/tone.ogg");
    ASSERT_TRUE(tone);
    const std::vector<Sample> samples = tone->decode();
    const Figures whole = measure(samples, 1);
    EXPECT_LE(whole.seam, MOST_SEAM_STEPS * whole.usualStep);

    // The tone starts at zero, so ending it on a crest makes its seam jump by the crest's height.
    const auto end = samples.end() - samples.size() / 10;
    const auto crest = std::max_element(end - samples.size() / 10, end);
    const Figures cut = measure(std::span(samples.begin(), crest + 1), 1);
    EXPECT_GT(cut.seam, MOST_SEAM_STEPS * cut.usualStep);
}

} // namespace
} // namespace tovarin
