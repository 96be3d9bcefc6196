#pragma once

#include <cmath>
#include <numbers>

/// The ways from 0 to 1 that tweens and keyframes can take.
namespace tovarin::ease {

using Curve = double (*)(double);

inline double linear(double t) {
    return t;
}
inline double hold(double t) {
    return t < 1 ? 0 : 1;
}
inline double quadIn(double t) {
    return t * t;
}
inline double quadOut(double t) {
    return t * (2 - t);
}
inline double smooth(double t) {
    return (1 - std::cos(t * std::numbers::pi)) / 2;
}

/// Passes its end by a tenth and settles back.
inline double backOut(double t) {
    constexpr double OVERSHOOT = 1.70158;
    const double left = t - 1;
    return 1 + left * left * ((OVERSHOOT + 1) * left + OVERSHOOT);
}

/// Draws back before it sets off.
inline double backIn(double t) {
    return 1 - backOut(1 - t);
}

} // namespace tovarin::ease
