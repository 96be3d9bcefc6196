#pragma once

#include "game/GameClip.h"
#include "runtime/display/TextField.h"

namespace tovarin {

/// The heads-up clips that every level places, under their instance names, with the scripts that they bring.
struct Hud {
    explicit Hud(GameClip& level);

    TextField& scoreText;
    TextField& txtTime;
    TextField& starText;
    Clip& gameBar;
    Clip& pointsBar;
    Clip& bigHand;
    Clip& hand1;
    Clip& taskUp;
    Clip& levelUp;
    Clip& coinMc;
    Clip& starMc;
};

} // namespace tovarin
