#pragma once

#include "game/ClipScript.h"

#include <string>
#include <vector>

/// The cues that every level's animations share. Each acts on the story only where the level itself shows
/// the animation; the level is the one whose step is named.
namespace tovarin::cues {

/// The animation stops at its last frame, and the story goes on with the step.
template <class Level>
Cue done(int frame, void (Level::*step)()) {
    return at(frame).stop().hostInOwner().call(step);
}

/// One of the level's sound keys, on that frame.
inline Cue key(int frame, std::string name) {
    return at(frame).hostInOwner().effect(std::move(name));
}

/// A loop that goes on with the step, and stops, after so many passes.
template <class Level>
Cue passes(int frame, int count, void (Level::*step)()) {
    return at(frame).hostInOwner().onPass(count).stop().call(step);
}

/// A bubble waits shut; once it has opened, its hint is given.
template <class Level>
std::vector<Cue> bubble(void (Level::*hint)()) {
    return {at(1).stop(), at(5).stop().inOwner().call(hint)};
}

} // namespace tovarin::cues
