#pragma once

#include "game/GameClip.h"

namespace tovarin {

/// A level as its container and its clips see it. The container builds it, adds it, calls `init`, and from
/// then on passes it every tick and every pointer event until it tears it down.
class Step_Tovarin : public GameClip {
public:
    using GameClip::GameClip;

    virtual void init() {}
    virtual void onDown(const Event&) {}
    virtual void onUp(const Event&) {}
    virtual void onMove(const Event&) {}
    virtual void onEnter(const Event&) {}
    /// The first step of the teardown.
    virtual void removeLoopSounds() {}
    virtual void onOut(const Event&) {}
    virtual void onOver(const Event&) {}

    virtual void playEffects(std::string_view /*key*/) {}
    /// Animations that repeat count their passes here.
    int loopCntH = 0;
};

/// Builds the level with a number from 1 to 6. The frame is handed one of these and never sees a level's
/// class.
using LevelFactory = std::function<std::unique_ptr<Step_Tovarin>(const Game& game, int number)>;

} // namespace tovarin
