/*
 * Builds cues as chains of small functions and runs them. Each builder call appends one link and
 * returns the same cue; `perform` calls the links in order until one returns false. A condition
 * therefore governs only what stands to its right.
 */
#include "game/ClipScript.h"

#include "game/Step_Tovarin.h"

namespace tovarin {

namespace {

// With `wanted` 3 the calls give false, false, true, and the count is 0 again. Without `restart`
// it stays at 3, so later passes hold as well.
bool countPass(int& counter, int wanted, bool restart = true) {
    if (++counter < wanted)
        return false;
    if (restart)
        counter = 0;
    return true;
}

// The cast throws `std::bad_cast` when the owner is not a level. Cues of one level that count here
// share a single counter.
int& passes(GameClip& owner) {
    return dynamic_cast<Step_Tovarin&>(owner).loopCntH;
}

} // namespace

Cue& Cue::stop() {
    return run([](Clip& clip) { clip.stop(); });
}

Cue& Cue::playFrom(std::string label) {
    return run([label](Clip& clip) { clip.gotoAndPlay(label); });
}

Cue& Cue::playFrom(int frame) {
    return run([frame](Clip& clip) { clip.gotoAndPlay(frame); });
}

// Without a host nothing moves, but the chain goes on.
Cue& Cue::hostTo(std::string label) {
    return run([label](Clip& clip) {
        if (Clip* host = clip.parent())
            host->gotoAndStop(label);
    });
}

Cue& Cue::run(std::function<void(Clip&)> action) {
    return then([action](Clip& clip, GameClip&) { action(clip); });
}

Cue& Cue::playSound(SoundId sound) {
    return then([sound](Clip&, GameClip& owner) { owner.sounds().playSound(sound); });
}

Cue& Cue::stopSound(SoundId sound) {
    return then([sound](Clip&, GameClip& owner) { owner.sounds().stopSound(sound); });
}

Cue& Cue::effect(std::string key) {
    return then([key](Clip&, GameClip& owner) { dynamic_cast<Step_Tovarin&>(owner).playEffects(key); });
}

Cue& Cue::when(std::function<bool()> test) {
    return onlyIf([test](Clip&, GameClip&) { return test(); });
}

Cue& Cue::in(std::string host) {
    return onlyIf([host](Clip& clip, GameClip&) { return clip.parent() && clip.parent()->name == host; });
}

Cue& Cue::hostInOwner() {
    return onlyIf(
        [](Clip& clip, GameClip& owner) { return clip.parent() && clip.parent()->parent() == &owner; });
}

Cue& Cue::inOwner() {
    return onlyIf([](Clip& clip, GameClip& owner) { return clip.parent() == &owner; });
}

// A pass is counted only when the chain gets this far, so conditions placed before this one also
// limit the counting.
Cue& Cue::onPass(int pass, bool restart) {
    return onlyIf(
        [pass, restart](Clip&, GameClip& owner) { return countPass(passes(owner), pass, restart); });
}

// With `pass` 3 the rest runs on passes 1 and 2; the third resets the count and stops the chain.
Cue& Cue::beforePass(int pass) {
    return onlyIf([pass](Clip&, GameClip& owner) { return !countPass(passes(owner), pass); });
}

// The counter is held by reference and has to outlive the cue.
Cue& Cue::onPass(int pass, int& counter) {
    return when([pass, &counter] { return countPass(counter, pass); });
}

void Cue::perform(Clip& clip, GameClip& owner) const {
    for (const Link& link : _chain)
        if (!link(clip, owner))
            return;
}

Cue& Cue::onlyIf(Link link) {
    _chain.push_back(std::move(link));
    return *this;
}

Cue& Cue::then(std::function<void(Clip&, GameClip&)> action) {
    return onlyIf([action](Clip& clip, GameClip& owner) {
        action(clip, owner);
        // An action never ends the chain.
        return true;
    });
}

} // namespace tovarin
