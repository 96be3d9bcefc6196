#pragma once

#include "runtime/Ease.h"

#include <span>
#include <vector>

namespace tovarin {

class Toml;

/// One number over time: a constant, or keyframes written as "1:0, 5:30 out, 9:0". The word after a key is
/// how the value arrives there, `smooth` if none is given. Before its first key and after its last, a track
/// holds still.
class Track {
public:
    Track() = default;
    explicit Track(const Toml& value);
    /// A value for each frame from the first on, joined by straight lines. Where it stands still, only the
    /// ends of the stretch are kept.
    static Track sampled(std::span<const double> perFrame);

    bool empty() const { return _keys.empty(); }
    double lastFrame() const { return empty() ? 0 : _keys.back().frame; }
    double at(double frame, double ifEmpty = 0) const;

private:
    struct Key {
        double frame;
        double value;
        ease::Curve arrival;
    };

    std::vector<Key> _keys;
};

} // namespace tovarin
