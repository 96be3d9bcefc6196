/*
 * Moves a pose one mood on and hands back the key of the sound for its new look. climb reads the
 * label once, tries the whole labels and then the frame rungs, and stops at the first match, so
 * one call never climbs two rungs.
 */
#include "levels/kit/MoodLadder.h"

#include "runtime/display/Clip.h"

namespace tovarin {

MoodLadder::MoodLadder(std::vector<Rung> rungs, std::vector<FrameRung> frameRungs,
                       std::vector<std::string> suffixes)
    : _rungs(std::move(rungs)), _frameRungs(std::move(frameRungs)), _suffixes(std::move(suffixes)) {}

std::vector<MoodLadder::FrameRung> waitingFrameRungs() {
    return {{"ExpNormal", 1, "tense"}, {"ExpTense", 1, "sob"}, {"ExpSobbing", -1, "tense"}};
}

// The whole labels come first, suffix by suffix; a pose of three frames only after them.
std::string_view MoodLadder::climb(Clip& pose) const {
    const std::string label = pose.currentLabel();
    for (const std::string& suffix : _suffixes)
        for (const Rung& rung : _rungs)
            if (label == rung.from + suffix) {
                // With suffix "1", a pose at "watch1" goes to "tense1".
                pose.gotoAndStop(rung.to + suffix);
                return rung.sound;
            }
    for (const FrameRung& rung : _frameRungs)
        if (within(label, rung.within)) {
            // The step is relative: a pose on frame 7 with 1 goes to 8.
            pose.gotoAndStop(pose.currentFrame() + rung.frames);
            return rung.sound;
        }
    return {};
}

} // namespace tovarin
