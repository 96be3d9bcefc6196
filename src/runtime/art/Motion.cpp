/*
 * Reads tracks from a table by name and combines them into a frame's matrix; one list of names and
 * members serves both reading and measuring.
 */
#include "runtime/art/Motion.h"

#include "runtime/art/Toml.h"

namespace tovarin {

namespace {

constexpr std::pair<const char*, Track Motion::*> TRACKS[] = {
    {"x", &Motion::x},         {"y", &Motion::y},           {"rotate", &Motion::rotate},
    {"scale", &Motion::scale}, {"scaleX", &Motion::scaleX}, {"scaleY", &Motion::scaleY},
    {"alpha", &Motion::alpha},
};

} // namespace

Motion::Motion(const Toml& table) {
    for (const auto& [name, track] : TRACKS)
        if (const Toml* keys = table.find(name))
            this->*track = Track(*keys);
}

int Motion::lastFrame() const {
    double last = 0;
    for (const auto& [name, track] : TRACKS)
        last = std::max(last, (this->*track).lastFrame());
    // Capped before the cast, since a double beyond the range of int has no defined conversion.
    return static_cast<int>(std::min(last, 1e6));
}

Matrix Motion::matrixAt(int frame) const {
    const Point factors = scaleAt(frame);
    // A point is scaled first, then turned, then shifted, so offsets are neither scaled nor
    // turned.
    return Matrix::translation(offsetAt(frame)) * Matrix::rotation(rotate.at(frame)) *
           Matrix::scaling(factors.x, factors.y);
}

} // namespace tovarin
