#pragma once

#include "game/screens/Screen.h"
#include "runtime/Tween.h"

namespace tovarin {

/// "Leave the game?" The panel drops in from above on a dark veil, and its buttons answer once it has landed.
class ExitScreen_Tovarin final : public Screen {
public:
    ExitScreen_Tovarin(const Game& game, Root& root);

    void init() override;

private:
    void exitComplete() { _canClick = true; }
    void onClick(const Event& press);

    Clip& _blackPatch;
    Clip& _exitpopup;
    Tween _drop{_exitpopup};
    Tween _fade{_blackPatch};
    bool _canClick = false;
};

} // namespace tovarin
