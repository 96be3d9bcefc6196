#pragma once

#include <array>
#include <span>
#include <vector>

namespace tovarin {

/// The ear's weighting of a loudness meter: a shelf that lifts the highs, and a cut below the bass.
class KWeighting {
public:
    explicit KWeighting(double rate);
    double filter(double sample);

private:
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double z1 = 0, z2 = 0;
        double run(double x);
    };
    std::array<Biquad, 2> _stages;
};

/// Loudness is measured over blocks of a tenth of a second: their mean K-weighted power, summed over both
/// speakers.
constexpr double BLOCK_SECONDS = 0.1;
constexpr int MOMENTARY_BLOCKS = 4;
constexpr int SHORT_TERM_BLOCKS = 30;
/// What the meter shows for silence.
constexpr double SILENCE = -70;

/// Cuts a stereo signal into blocks and keeps the power of each, and its highest sample.
class BlockMeter {
public:
    explicit BlockMeter(double rate);
    /// Left and right in turn.
    void addStereo(std::span<const float> samples);
    /// Ends the last block, however short.
    void finish();

    std::vector<double> power;
    std::vector<float> peak;

private:
    void add(double left, double right);

    KWeighting _left, _right;
    int _blockFrames;
    int _frames = 0;
    double _sum = 0;
    float _peak = 0;
};

/// LUFS from a power, and back.
double lufs(double power);
double powerOf(double lufs);

/// The loudness over the `count` blocks that end before `end`, silence before the first.
double windowLoudness(std::span<const double> power, int end, int count);

} // namespace tovarin
