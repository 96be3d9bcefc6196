#pragma once

#include <limits>
#include <vector>

namespace tovarin {

class Toml;

/// Some frames of a timeline, written as 3, "2-10", "1, 5-7" or, from a frame to the end, "5-".
class FrameSet {
public:
    static constexpr int END = std::numeric_limits<int>::max();

    /// No frames at all.
    FrameSet() = default;
    FrameSet(int first, int last) : _ranges{{first, last}} {}
    explicit FrameSet(const Toml& value);

    bool contains(int frame) const;
    /// Both frames lie in one unbroken run of frames, so whatever stands there is the same object.
    bool together(int a, int b) const;
    /// The highest frame that is named outright.
    int lastNamed() const;

private:
    struct Range {
        int first;
        int last;
    };

    std::vector<Range> _ranges;
};

} // namespace tovarin
