#pragma once

#include "game/screens/BackScreen.h"

namespace tovarin {

/// How to play, in pictures: tap a thing, then tap where it belongs.
class Instruction_Tovarin final : public BackScreen {
public:
    Instruction_Tovarin(const Game& game, Root& root)
        : BackScreen(game, root, "instruction", "screens/menu/instructions",
                     [](Root& root) { root.removeInstructionScreen(); }) {}
};

} // namespace tovarin
