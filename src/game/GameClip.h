#pragma once

#include "game/ClipScript.h"
#include "game/GameFlow.h"
#include "game/GlobalState.h"
#include "runtime/display/Clip.h"

namespace tovarin {

class Platform;

/// What every screen and level is given.
struct Game {
    Stage& stage;
    GlobalState& state;
    GameFlow& flow;
};

/// A screen or a level: a clip from the art that knows the game around it and keeps the scripts of the clips
/// in it.
class GameClip : public Clip {
public:
    GameClip(const Game& game, std::string name, const std::string& art);

    SoundController_Tovarin& sounds() const { return *state.soundController; }
    Platform& platform() const;

    /// Gives the clips in this one their scripts. Those of first frames run when this clip is added to its
    /// parent.
    void addScripts(const std::vector<ClipScript>& table);

    GlobalState& state;
    GameFlow& flow;
};

} // namespace tovarin
