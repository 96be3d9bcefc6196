#pragma once

#include "sound/SoundIds.h"

#include <functional>
#include <string>
#include <vector>

namespace tovarin {

class Clip;
class GameClip;

/// What a clip does on one of its frames, as a chain that reads from left to right:
/// `at(17).stop().call(&Step1_Tovarin::startConvo)`. The *owner* is the screen or level whose table holds the
/// cue; the *host* is the pose clip that shows the animation.
class Cue {
public:
    explicit Cue(int frame) : _frame(frame) {}

    Cue& stop();
    Cue& playFrom(std::string label);
    Cue& playFrom(int frame);
    Cue& hostTo(std::string label);
    Cue& run(std::function<void(Clip&)> action);
    template <class Owner>
    Cue& call(void (Owner::*operation)());

    Cue& playSound(SoundId sound);
    Cue& stopSound(SoundId sound);
    /// One of a level's sound keys.
    Cue& effect(std::string key);

    /// The rest of the chain runs only when the test holds.
    Cue& when(std::function<bool()> test);
    /// The rest runs only under the host of that name, and not in its mirror image.
    Cue& in(std::string host);
    /// The rest runs only when the host stands in the owner itself, and not in a copy elsewhere.
    Cue& hostInOwner();
    /// The rest runs only when the clip itself stands in the owner.
    Cue& inOwner();
    /// The rest runs only on the given pass, counted on a level's `loopCntH`, which then starts again unless
    /// told to keep its count.
    Cue& onPass(int pass, bool restart = true);
    /// The rest runs on every pass before the given one; on that one the count starts again.
    Cue& beforePass(int pass);
    Cue& onPass(int pass, int& counter);

    int frame() const { return _frame; }
    void perform(Clip& clip, GameClip& owner) const;

private:
    using Link = std::function<bool(Clip& clip, GameClip& owner)>;

    Cue& onlyIf(Link link);
    Cue& then(std::function<void(Clip& clip, GameClip& owner)> action);

    int _frame;
    std::vector<Link> _chain;
};

inline Cue at(int frame) {
    return Cue(frame);
}

/// The cues of every clip that is built from one symbol of the art.
struct ClipScript {
    std::string symbol;
    std::vector<Cue> cues;
};

template <class Owner>
Cue& Cue::call(void (Owner::*operation)()) {
    return then([operation](Clip&, GameClip& owner) { (static_cast<Owner&>(owner).*operation)(); });
}

} // namespace tovarin
