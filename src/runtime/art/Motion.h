#pragma once

#include "runtime/Geometry.h"
#include "runtime/art/Track.h"

namespace tovarin {

/// How a timeline moves something, counted from where the artist put it: offsets, degrees and factors.
struct Motion {
    Track x, y, rotate, scale, scaleX, scaleY, alpha;

    Motion() = default;
    /// Takes the tracks of those names from a table.
    explicit Motion(const Toml& table);

    bool shifts() const { return !x.empty() || !y.empty(); }
    bool scales() const { return !scale.empty() || !scaleX.empty() || !scaleY.empty(); }
    bool moves() const { return shifts() || scales() || !rotate.empty(); }
    int lastFrame() const;

    Point offsetAt(int frame) const { return {x.at(frame), y.at(frame)}; }
    Point scaleAt(int frame) const {
        return Point{scaleX.at(frame, 1), scaleY.at(frame, 1)} * scale.at(frame, 1);
    }
    Matrix matrixAt(int frame) const;
};

} // namespace tovarin
