#pragma once

#include "platform/Screen.h"

#include <optional>
#include <string>
#include <vector>

namespace tovarin {

struct PixelPoint {
    int x = 0;
    int y = 0;
};

/// A part of the screen as it should look, to be told apart from what else may be there.
struct Look {
    PixelRect area;
    std::vector<Pixel> pixels; ///< Row after row, without alpha.
};

/// Something to do once the screen shows a look: a click, and a second one where a carried thing goes.
struct Step {
    std::string name;
    Look look;
    PixelPoint tap;
    std::optional<PixelPoint> drop = std::nullopt;
};

/// Where everything is on the way into level 1 and in it, at one screen size, in the window's pixels: the
/// preloader's start button, the menu's play button, the card's start button, each wish's picture in the
/// bubble with where to click for it, the task-up popup's button and the level-up popup.
struct LevelOneScript {
    Step start, menu, card;
    std::vector<Step> wishes;
    Step taskUp;
    Look levelUp;
};

/// Plays level 1 on the headless platform at that size, as the scripted player does, and notes what the
/// screen looked like at each step and where it pressed.
LevelOneScript learnLevelOne(PixelSize screen);

} // namespace tovarin
