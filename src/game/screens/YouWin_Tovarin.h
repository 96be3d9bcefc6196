#pragma once

#include "game/screens/ResultScreen.h"

namespace tovarin {

/// The show is over: the five children walk up together, strike a pose for the camera and laugh.
class YouWin_Tovarin final : public ResultScreen {
public:
    YouWin_Tovarin(const Game& game, Root& root);

    void init() override;
    void remove();

    void startAct();
    void givePos();
    void makeAllLaugh();

private:
    void onClick(const Event& press);
    void onEnter();

    int _ticks = 0;
};

} // namespace tovarin
