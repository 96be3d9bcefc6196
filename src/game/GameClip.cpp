/*
 * Ties a screen or level to the game's shared state and binds its cue tables to the clips inside
 * it.
 */
#include "game/GameClip.h"

#include "runtime/Stage.h"

namespace tovarin {

GameClip::GameClip(const Game& game, std::string name, const std::string& art)
    : Clip(game.stage, std::move(name), art), state(game.state), flow(game.flow) {}

Platform& GameClip::platform() const {
    return stage().platform();
}

void GameClip::addScripts(const std::vector<ClipScript>& table) {
    // Each cue is captured by copy, so the table may go afterwards.
    for (const ClipScript& script : table)
        for (const Cue& cue : script.cues)
            addScript(script.symbol, cue.frame(), [this, cue](Clip& clip) { cue.perform(clip, *this); });
}

} // namespace tovarin
