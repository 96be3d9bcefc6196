#pragma once

#include "runtime/cast/Routine.h"

#include <span>

namespace tovarin {

class Skeleton;

/// One motion over some of a figure's frames, `first` to `last`, begun at its own frame `from`: two children
/// who set off together need not step in time.
struct Segment {
    Routine routine;
    int first = 1;
    int last = 1;
    int from = 1;
};

/// An unbroken run of a figure's frames, all seen from the front or all from the side. The last runs to
/// FrameSet::END.
struct View {
    int first = 1;
    int last = 1;
    bool side = false;
};

/// How each bone of a figure moves and what its face shows, frame by frame: motions one after another, each
/// easing in from where the one before it left off, and the figure's own tracks on top. A motion loops when
/// its segment is longer than it is, and is cut short when the segment is shorter. Between segments,
/// everything holds still, the view included.
class Choreography {
public:
    /// The segments come in order and do not overlap.
    Choreography(const Skeleton& skeleton, std::span<const Segment> segments, const BoneMoves& tracks,
                 int length);

    /// With empty tracks where the bone stays as the rig has it.
    const Motion& moves(int bone) const { return _moves[bone]; }
    /// The expressions of a bone that shows them, by the frame of the figure on which each begins.
    const std::vector<Expression>& face(int bone) const { return _faces[bone]; }
    /// From the first frame to the end, in order.
    const std::vector<View>& views() const { return _views; }
    bool seenFromSide() const { return _views.size() > 1 || _views.front().side; }

private:
    struct Moment {
        const Segment* segment = nullptr;
        int frame = 0; ///< In the segment's motion.
    };

    void compose(int bone, const BoneMoves& tracks);
    void watchFace(int bone);
    void watchView();

    int _length;
    std::vector<Moment> _moments; ///< By the figure's frame, from 1.
    std::vector<Motion> _moves;
    std::vector<std::vector<Expression>> _faces;
    std::vector<View> _views;
};

} // namespace tovarin
