#pragma once

namespace tovarin {

/// What the time left on the clock is worth when a level-up popup opens: five points a second, and three
/// stars for more than 50 seconds, two for 31 to 50, one for less.
constexpr int timeBonus(int secondsLeft) {
    return secondsLeft > 0 ? secondsLeft * 5 : 0;
}

constexpr int starsFor(int secondsLeft) {
    return secondsLeft > 50 ? 3 : secondsLeft > 30 ? 2 : 1;
}

} // namespace tovarin
