/*
 * Works out for each frame of a figure how its bones move, what its faces show and from which side
 * it is seen. The constructor first maps every frame to a segment and to a frame of that segment's
 * motion. Composing the bones and watching the faces and the view all read this map, so it must be
 * filled before them. Frames count from 1.
 */
#include "runtime/cast/Choreography.h"

#include "runtime/art/FrameSet.h"
#include "runtime/cast/Skeleton.h"

#include <algorithm>
#include <array>
#include <set>

namespace tovarin {

namespace {

/// The frames over which a motion takes over from the last.
constexpr int EASING = 3;

enum Channel { X, Y, ROTATE, SCALE_X, SCALE_Y, ALPHA, CHANNELS };
using Pose = std::array<double, CHANNELS>;
// Neutral for the way poses combine: offsets and rotation are added, scales and alpha are
// multiplied.
constexpr Pose REST = {0, 0, 0, 1, 1, 1};

Pose poseOf(const Motion& motion, int frame) {
    const double scale = motion.scale.at(frame, 1);
    return {motion.x.at(frame),
            motion.y.at(frame),
            motion.rotate.at(frame),
            motion.scaleX.at(frame, 1) * scale,
            motion.scaleY.at(frame, 1) * scale,
            motion.alpha.at(frame, 1)};
}

const Motion* movesOf(const BoneMoves& moves, int bone) {
    const auto found = std::ranges::find(moves, bone, &BoneMoves::value_type::first);
    return found == moves.end() ? nullptr : &found->second;
}

} // namespace

Choreography::Choreography(const Skeleton& skeleton, std::span<const Segment> segments,
                           const BoneMoves& tracks, int length)
    : _length(length), _moments(length + 1), _moves(skeleton.bones().size()),
      _faces(skeleton.bones().size()) {
    // The remainder makes a motion loop. If it is 4 frames long and starts from 3 on frame 10,
    // then frames 10 to 13 play 3, 4, 1, 2. The moments point into the caller's segments and may
    // be followed only while those live.
    for (const Segment& segment : segments)
        for (int frame = segment.first; frame <= std::min(segment.last, length); ++frame)
            _moments[frame] = {&segment,
                               (frame - segment.first + segment.from - 1) % segment.routine.length + 1};

    // The set composes each bone once, however many motions and tracks name it. The other bones
    // keep empty tracks.
    std::set<int> moving;
    for (const auto& [bone, motion] : tracks)
        moving.insert(bone);
    for (const Segment& segment : segments)
        for (const auto& [bone, motion] : segment.routine.moves)
            moving.insert(bone);
    for (const int bone : moving)
        compose(bone, tracks);

    for (std::size_t bone = 0; bone < _faces.size(); ++bone)
        if (showsExpressions(skeleton.bones()[bone].name))
            watchFace(static_cast<int>(bone));
    watchView();
}

void Choreography::compose(int bone, const BoneMoves& tracks) {
    // Only the motions, from which the next one eases in.
    std::vector<Pose> danced(_length + 1, REST);
    for (int frame = 1; frame <= _length; ++frame) {
        const Moment& now = _moments[frame];
        // A gap holds the last pose. Before the first segment that is the rest pose in slot 0.
        if (!now.segment) {
            danced[frame] = danced[frame - 1];
            continue;
        }
        const Routine& routine = now.segment->routine;
        const Motion* motion = movesOf(routine.moves, bone);
        // Holds each drawing for several frames: with a step of 3, frames 1 to 3 all show frame 1,
        // and frames 4 to 6 show frame 4.
        const int stepped = 1 + (now.frame - 1) / routine.step * routine.step;
        Pose pose = motion ? poseOf(*motion, stepped) : REST;
        // The first three frames blend at 1/4, 1/2 and 3/4 along the curve, and the fourth shows
        // the motion alone. They all start from the pose just before the segment, which is ready
        // because frames are composed in order. A motion that begins on frame 1 has nothing to
        // ease from.
        if (const int first = now.segment->first; first > 1 && frame - first < EASING) {
            const double share = ease::smooth((frame - first + 1.0) / (EASING + 1));
            for (int channel = 0; channel < CHANNELS; ++channel)
                pose[channel] =
                    danced[first - 1][channel] + (pose[channel] - danced[first - 1][channel]) * share;
        }
        danced[frame] = pose;
    }

    std::array<std::vector<double>, CHANNELS> values;
    // The figure's own tracks run on the figure's frames, so they neither loop nor step nor ease
    // with the motions.
    const Motion* own = movesOf(tracks, bone);
    for (int frame = 1; frame <= _length; ++frame) {
        const Pose& pose = danced[frame];
        const Pose added = own ? poseOf(*own, frame) : REST;
        for (const Channel channel : {X, Y, ROTATE})
            values[channel].push_back(pose[channel] + added[channel]);
        for (const Channel channel : {SCALE_X, SCALE_Y, ALPHA})
            values[channel].push_back(pose[channel] * added[channel]);
    }

    Motion& result = _moves[bone];
    // Indexed by Channel, so the order must match that enum.
    Track Motion::*const tracksByChannel[CHANNELS] = {&Motion::x,      &Motion::y,      &Motion::rotate,
                                                      &Motion::scaleX, &Motion::scaleY, &Motion::alpha};
    // A channel that never leaves its rest value gets no track, and Track::at then returns the
    // caller's default.
    for (int channel = 0; channel < CHANNELS; ++channel)
        if (std::ranges::any_of(values[channel], [&](double value) { return value != REST[channel]; }))
            result.*tracksByChannel[channel] = Track::sampled(values[channel]);
}

void Choreography::watchFace(int bone) {
    static const Expression normal;
    std::vector<Expression>& face = _faces[bone];
    for (int frame = 1; frame <= _length; ++frame) {
        const Moment& now = _moments[frame];
        // Between segments the last expression stays, and before the first one the default
        // applies. Since an entry is added only when the name changes, a reference into the list
        // itself is never pushed back onto it.
        const Expression& shown = now.segment    ? now.segment->routine.expressionAt(bone, now.frame)
                                  : face.empty() ? normal
                                                 : face.back();
        if (face.empty() || shown.name != face.back().name)
            face.push_back({frame, shown.name, shown.where});
    }
}

void Choreography::watchView() {
    // Before its first motion the figure faces us; between motions it keeps the view that it had.
    for (int frame = 1; frame <= _length; ++frame) {
        const Segment* segment = _moments[frame].segment;
        const bool side = segment ? segment->routine.side : !_views.empty() && _views.back().side;
        // Each view is opened without an end and closed when the side changes. If a side view
        // begins on frame 12, the front view before it becomes 1 to 11. The first frame always
        // opens one, which seenFromSide needs.
        if (_views.empty() || side != _views.back().side) {
            if (!_views.empty())
                _views.back().last = frame - 1;
            _views.push_back({frame, FrameSet::END, side});
        }
    }
}

} // namespace tovarin
