#pragma once

#include "game/screens/Screen.h"

namespace tovarin {

/// Lies over a paused level, on a still of it: resume, home, close, and music and effects switches that take
/// effect only at the resume. There is one for the whole run.
class PauseScreen_Tovarin final : public Screen {
public:
    PauseScreen_Tovarin(const Game& game, Root& root);

    void init() override;
    void remove();

private:
    void handleClick(const Event& press);
    void followPointer();
};

} // namespace tovarin
