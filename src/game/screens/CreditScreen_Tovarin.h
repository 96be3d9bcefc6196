#pragma once

#include "game/screens/BackScreen.h"

namespace tovarin {

/// Who made the game and with what, over the settings.
class CreditScreen_Tovarin final : public BackScreen {
public:
    CreditScreen_Tovarin(const Game& game, Root& root)
        : BackScreen(game, root, "creditScreen", "screens/menu/credits",
                     [](Root& root) { root.removeCreditScreen(); }) {}
};

} // namespace tovarin
