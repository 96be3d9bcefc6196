#pragma once

#include "player/PlayableGame.h"

#include <gmock/gmock.h>

namespace tovarin {

/// The game for a test to play: any fault it reports fails the test, unless faults are expected.
class HeadlessGame : public PlayableGame {
public:
    using PlayableGame::PlayableGame;
    ~HeadlessGame() {
        if (!faultsExpected) {
            EXPECT_THAT(platform().faults(), testing::IsEmpty());
        }
    }

    bool faultsExpected = false;
};

} // namespace tovarin
