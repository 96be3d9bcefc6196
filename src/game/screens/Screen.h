#pragma once

#include "game/GameClip.h"
#include "game/Root.h"

namespace tovarin {

/// A screen of the menu or of the game's end: a clip of the art that the root shows, arms with `init` and
/// takes down again. It answers presses by the instance name of what was pressed.
class Screen : public GameClip {
public:
    Screen(const Game& game, Root& root, std::string name, const std::string& art)
        : GameClip(game, std::move(name), art), root(root) {}

    /// Arms the screen's buttons; the root calls it each time it shows the screen.
    virtual void init() {}

    Root& root;
};

} // namespace tovarin
