#pragma once

#include "mix/Recording.h"

#include <map>
#include <string>
#include <vector>

namespace tovarin {

class Platform;

/// How loud a file of the library is at channel volume 1, heard from both speakers.
struct SoundProfile {
    double loudest = SILENCE;    ///< Its loudest 400 ms, or 200 ms for a shorter sound.
    double integrated = SILENCE; ///< Over the whole file.
    bool bed = false;            ///< Music or a crowd, which the rest is heard over.
    bool loops = false;
    /// The larger of its two sides at each frame, at its own rate.
    std::vector<float> magnitude;
    int rate = 44100;
};

/// Every file of the game's sound table, by the name that the platform reports it under.
std::map<std::string, SoundProfile> profileLibrary(Platform& platform);

/// Something in the mix worth a look: when, where, which sound, and by how many dB.
struct Finding {
    double seconds;
    std::string screen;
    std::string sound;
    double decibels;
    std::string what;
};

/// Samples past full scale, a block at a time.
std::vector<Finding> findClipping(const Recording& recording,
                                  const std::map<std::string, SoundProfile>& library);
/// Moments whose momentary loudness stands more than `margin` above the short-term loudness at that time.
std::vector<Finding> findJumps(const Recording& recording, const std::map<std::string, SoundProfile>& library,
                               double margin);
/// Sounds whose loudest moment stays under the music and crowd that play with them, or less than `margin`
/// above them.
std::vector<Finding> findDrowned(const Recording& recording,
                                 const std::map<std::string, SoundProfile>& library, double margin = 0);

/// How loud each screen is: its loudness over all, the range of its short-term loudness, its loudest
/// moment and its highest sample.
struct ScreenFigures {
    std::string screen;
    double seconds = 0;
    double integrated = SILENCE, lowShortTerm = SILENCE, highShortTerm = SILENCE, loudestMomentary = SILENCE;
    float peak = 0;
};
std::vector<ScreenFigures> figuresByScreen(const Recording& recording);

} // namespace tovarin
