#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovarin {

class Clip;

/// Whether a label has that part in it: the moods are told apart by the words in their labels.
inline bool within(std::string_view label, std::string_view part) {
    return label.find(part) != std::string_view::npos;
}

/// How a waiting character grows impatient: each rung sends a pose at one label to the next, with the sound
/// that goes with the new look. A level's pose clips have each mood several times over, once for each thing
/// the character may hold or wear ("normal", "normal1"...), and the ladder keeps that suffix.
class MoodLadder {
public:
    /// A pose at `from` + suffix goes to `to` + suffix.
    struct Rung {
        std::string from, to;
        std::string_view sound;
    };
    /// A pose whose label contains `within` lies on three consecutive frames (normal, tense, sobbing), and
    /// steps by `frames` instead.
    struct FrameRung {
        std::string within;
        int frames;
        std::string_view sound;
    };

    MoodLadder(std::vector<Rung> rungs, std::vector<FrameRung> frameRungs, std::vector<std::string> suffixes);

    /// One step up, if the pose stands on a rung. The sound key of the new look, or empty if nothing moved.
    std::string_view climb(Clip& pose) const;

private:
    std::vector<Rung> _rungs;
    std::vector<FrameRung> _frameRungs;
    std::vector<std::string> _suffixes;
};

/// The three-frame poses of a waiting character: normal to tense to sobbing, and back to tense.
std::vector<MoodLadder::FrameRung> waitingFrameRungs();

} // namespace tovarin
