#pragma once

#include "mix/Loudness.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tovarin {

/// A sound that began, the channel volume it began at, and when it was no longer heard.
struct SoundStart {
    double seconds;
    std::string name;
    double volume;
    double end = 1e9;
};

/// What each channel was playing at some moment, by sound, with its volume.
struct Playing {
    double seconds;
    std::vector<std::pair<std::string, double>> sounds;
};

struct ScreenChange {
    double seconds;
    std::string screen;
};

/// The whole game as the scripted player wins it, heard through the real mixer without its limiter.
struct Recording {
    BlockMeter meter;
    std::int64_t samplesOverFullScale = 0;
    std::vector<SoundStart> starts;
    std::vector<Playing> playing;
    std::vector<ScreenChange> screens;
    bool won = false;

    /// The screen shown at that moment.
    const std::string& screenAt(double seconds) const;
    /// The sounds playing at that moment.
    const Playing& playingAt(double seconds) const;
};

/// Plays the game with that seed and writes its mix into `wav`.
Recording recordGame(std::uint32_t seed, const std::filesystem::path& wav);

} // namespace tovarin
