#include "mix/Loudness.h"

#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

namespace tovarin {
namespace {

/// A second of a 1 kHz tone, left and right in turn.
std::vector<float> tone(double leftPeak, double rightPeak) {
    std::vector<float> samples;
    for (int frame = 0; frame < 48000; ++frame) {
        const double wave = std::sin(2 * std::numbers::pi * 1000 * frame / 48000);
        samples.push_back(static_cast<float>(leftPeak * wave));
        samples.push_back(static_cast<float>(rightPeak * wave));
    }
    return samples;
}

// The standard's own figure: a full-scale 1 kHz tone in one channel reads −3.01 LUFS. Each block keeps the
// highest sample too, which the clipping report needs.
TEST(Loudness, AToneReadsAsTheStandardMeterReadsIt) {
    struct Case {
        double left, right, lufs;
    };
    for (const Case& tested :
         {Case{1, 0, -3.01}, Case{1, 1, 0.0}, Case{0.1, 0.1, -20.0}, Case{0, 0, SILENCE}}) {
        SCOPED_TRACE(testing::Message() << tested.left << " " << tested.right);
        BlockMeter meter(48000);
        meter.addStereo(tone(tested.left, tested.right));
        meter.finish();
        ASSERT_EQ(meter.power.size(), 10u);
        EXPECT_NEAR(windowLoudness(meter.power, 10, MOMENTARY_BLOCKS), tested.lufs, 0.05);
        EXPECT_NEAR(meter.peak[5], std::max(tested.left, tested.right), 0.001);
    }
}

} // namespace
} // namespace tovarin
