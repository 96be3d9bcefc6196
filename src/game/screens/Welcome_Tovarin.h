#pragma once

#include "game/screens/Screen.h"

namespace tovarin {

/// The menu: Quilla under the title, with play, instructions, settings and close. It stays armed while the
/// instructions or the settings lie over it.
class Welcome_Tovarin final : public Screen {
public:
    Welcome_Tovarin(const Game& game, Root& root);

    void init() override;
    void remove();

private:
    void onClick(const Event& press);
};

} // namespace tovarin
