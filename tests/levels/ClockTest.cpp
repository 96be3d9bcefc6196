#include "levels/kit/Clock.h"
#include "runtime/display/TextField.h"
#include "support/ArtBench.h"

namespace tovarin {
namespace {

TEST(Clock, ShowsMinutesAndSecondsInTwoDigitsEach) {
    for (const auto& [seconds, shown] :
         {std::pair{0, "00:00"}, {9, "00:09"}, {59, "00:59"}, {60, "01:00"}, {240, "04:00"}, {359, "05:59"}})
        EXPECT_EQ(clockText(seconds), shown) << seconds;
}

using ClockBench = ArtBench;

// One second goes every 25 ticks, the first on the 25th, and the end is told once.
TEST_F(ClockBench, LosesASecondEveryTwentyFiveTicksAndEndsOnce) {
    TextField text(stage, TextStyle(), "");
    Clock clock(text, 2);
    EXPECT_EQ(text.text(), "00:02");
    int ticks = 0, ends = 0;
    for (; ticks < 24; ++ticks)
        ends += clock.tick();
    EXPECT_EQ(text.text(), "00:02");
    ends += clock.tick();
    EXPECT_EQ(text.text(), "00:01");
    for (ticks = 0; ticks < 100; ++ticks)
        ends += clock.tick();
    EXPECT_EQ(text.text(), "00:00");
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(clock.runsOut());
}

} // namespace
} // namespace tovarin
