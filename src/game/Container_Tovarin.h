#pragma once

#include "game/Step_Tovarin.h"

namespace tovarin {

/// Runs one level: builds the level that `currentLevel` names, hands it every tick and every pointer event
/// that reaches the container, and at the end tears it down so that nothing of it lives on.
class Container_Tovarin : public Clip {
public:
    Container_Tovarin(const Game& game, const LevelFactory& levels);

    void init();
    void removeListeners();

    Step_Tovarin* step() const { return _step; }

private:
    void stopLoopSounds();
    static void stopAll(DisplayObject& content);

    Game _game;
    const LevelFactory& _levels;
    Step_Tovarin* _step = nullptr;
};

} // namespace tovarin
