#pragma once

#include "game/screens/ResultScreen.h"

namespace tovarin {

/// The clock ran out: Quilla twirls her cap, throws it into Rose's juice, and both of them cry.
class YouLose_Tovarin final : public ResultScreen {
public:
    YouLose_Tovarin(const Game& game, Root& root);

    void init() override;
    void remove();
    /// Both characters back to their first frame, as the root leaves the screen.
    void restScene();

    void throwCap();
    void makeQuillaSad();

private:
    void onClick(const Event& press);
};

} // namespace tovarin
