#pragma once

#include "game/screens/Screen.h"

namespace tovarin {

/// What the win and the lose screen share: the run's score, the stars and the rating picture, and the one
/// button that leads back to the menu.
class ResultScreen : public Screen {
public:
    using Screen::Screen;

protected:
    /// Adds the totals of the rows that count, and shows them with the stars collected.
    void updateScore(const std::function<bool(int row)>& counts);
    int scores = 0;
};

} // namespace tovarin
