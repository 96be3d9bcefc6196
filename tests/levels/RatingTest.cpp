/*
 * Checks the bonus and the stars that the seconds left on the clock earn.
 */
#include "levels/kit/Rating.h"

#include <gtest/gtest.h>

namespace tovarin {
namespace {

TEST(Rating, TheTimeLeftGivesTheBonusAndTheStars) {
    struct Case {
        int seconds, bonus, stars;
    };
    // Each second is worth five points, so 51 gives 255; the cases straddle the star edges, above
    // 50 and above 30, and -1 counts as 0.
    for (const auto& [seconds, bonus, stars] :
         {Case{240, 1200, 3}, Case{51, 255, 3}, Case{50, 250, 2}, Case{31, 155, 2}, Case{30, 150, 1},
          Case{0, 0, 1}, Case{-1, 0, 1}}) {
        EXPECT_EQ(timeBonus(seconds), bonus) << seconds;
        EXPECT_EQ(starsFor(seconds), stars) << seconds;
    }
}

} // namespace
} // namespace tovarin
