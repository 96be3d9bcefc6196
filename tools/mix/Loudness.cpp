/*
 * Turns samples into loudness. Each side passes through its own filter, the squares are gathered
 * into blocks, and windows are then worked out from the block powers alone. The filters keep their
 * state from block to block, so samples must come in order, though the calls may cut them anywhere
 * between frames.
 */
#include "mix/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovarin {

// The two stages of the standard meter, worked out for any sampling rate.
KWeighting::KWeighting(double rate) {
    {
        const double gain = 3.999843853973347, centre = 1681.974450955533, q = 0.7071752369554196;
        const double k = std::tan(std::numbers::pi * centre / rate);
        const double high = std::pow(10, gain / 20), band = std::pow(high, 0.4996667741545416);
        const double a0 = 1 + k / q + k * k;
        // Dividing by a0 here spares run() a division for each sample.
        _stages[0] = {(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0,
                      (high - band * k / q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    }
    {
        const double centre = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(std::numbers::pi * centre / rate);
        const double a0 = 1 + k / q + k * k;
        // The first three add up to 1 - 2 + 1 = 0, so a constant offset dies away.
        _stages[1] = {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    }
}

double KWeighting::Biquad::run(double x) {
    const double y = b0 * x + z1;
    // Needs the z2 of the sample before, so it must be set before z2 is.
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
}

double KWeighting::filter(double sample) {
    return _stages[1].run(_stages[0].run(sample));
}

BlockMeter::BlockMeter(double rate)
    : _left(rate), _right(rate), _blockFrames(static_cast<int>(std::lround(rate * BLOCK_SECONDS))) {}

void BlockMeter::addStereo(std::span<const float> samples) {
    for (std::size_t index = 0; index + 1 < samples.size(); index += 2)
        add(samples[index], samples[index + 1]);
}

void BlockMeter::add(double left, double right) {
    const double l = _left.filter(left), r = _right.filter(right);
    _sum += l * l + r * r;
    _peak = std::max({_peak, static_cast<float>(std::abs(left)), static_cast<float>(std::abs(right))});
    if (++_frames == _blockFrames)
        finish();
}

void BlockMeter::finish() {
    if (_frames == 0)
        return;
    // Divides by the full length, so a short last block counts as filled up with silence.
    power.push_back(_sum / _blockFrames);
    peak.push_back(_peak);
    _frames = 0;
    _sum = 0;
    _peak = 0;
}

double lufs(double power) {
    return power > 0 ? std::max(SILENCE, -0.691 + 10 * std::log10(power)) : SILENCE;
}

// Undoes lufs() above its floor; SILENCE comes back as a tiny power, not as 0.
double powerOf(double lufs) {
    return std::pow(10, (lufs + 0.691) / 10);
}

double windowLoudness(std::span<const double> power, int end, int count) {
    double sum = 0;
    for (int block = std::max(end - count, 0); block < std::min(end, static_cast<int>(power.size())); ++block)
        sum += power[block];
    // Divides by count even where blocks are missing: two blocks of power 1 in a window of four
    // give 0.5, about -3.7 LUFS.
    return lufs(sum / count);
}

} // namespace tovarin
