#pragma once

#include "window/LevelOneScript.h"
#include "window/VirtualDisplay.h"

#include <chrono>

namespace tovarin {

/// Plays the real program in its window by real clicks, from what the screen shows: it waits for each look
/// of the script and clicks where the headless twin pressed. The real game draws its wishes at random, so
/// each time a bubble opens it finds which of the script's wish pictures is there.
class RealPlayer {
public:
    using milliseconds = std::chrono::milliseconds;

    RealPlayer(const VirtualDisplay& display, LevelOneScript script)
        : _display(display), _script(std::move(script)) {}

    /// The share of the look's pixels that the screen shows clearly otherwise.
    double mismatch(const Look& look) const;
    /// Waits for the screen to show the look. False if it did not in time.
    bool waitFor(const Look& look, milliseconds patience) const;

    /// Clicks the preloader's start button until the menu shows. False if it never did.
    bool reachMenu(milliseconds patience);
    /// Clicks through the menu and the card, and waits for level 1's first wish. False if it never came.
    bool reachLevelOne(milliseconds patience);
    /// The wish whose picture the bubble shows now, if any.
    const Step* openWish() const;
    /// Serves each wish as it comes until the level-up popup shows. False if it never did.
    bool playLevelOne(milliseconds patience);

    /// The wishes served, in order.
    std::vector<std::string> served;

private:
    void perform(const Step& step) const;
    /// Clicks until the look of the next screen shows.
    bool clickUntil(const Step& step, const Look& next, milliseconds patience) const;

    const VirtualDisplay& _display;
    LevelOneScript _script;
};

} // namespace tovarin
