#pragma once

#include "player/Player.h"
#include "support/HeadlessGame.h"

namespace tovarin {

/// What the level before a show hands over to it.
struct HandOver {
    std::string time, points;
    int bar;
};

/// Both shows go on from what they were handed: the teacher asks first and minds a wait of `patience` ticks
/// once, quietly; served up to the level-up popup, its Replay starts the show from the same clock, bar and
/// points again.
inline void expectTheShowGoesOnFrom(HeadlessGame& game, Player& player, const WishBook& show,
                                    const HandOver& handedOver, int patience, const std::string& levelScore) {
    ASSERT_TRUE(game.tickUntil([&] { return game.clip("bubbleM").isAt("canAct"); }));
    game.tick(patience);
    EXPECT_EQ(game.clip("teacher1").currentLabel(), "normal");
    game.tick();
    EXPECT_EQ(game.clip("teacher1").currentLabel(), "tense");

    player.playUntil(show, "the end");
    ASSERT_TRUE(game.get("levelUp") && game.clip("levelUp").isAt("end"));
    EXPECT_EQ(game.text("levelUp.levelScore"), levelScore);
    game.tap("levelUp.btnReplay");
    game.tick();
    ASSERT_TRUE(game.get(show.step));
    EXPECT_EQ(game.text("txtTime"), handedOver.time);
    EXPECT_EQ(game.text("scoreText"), handedOver.points);
    EXPECT_EQ(game.clip("gameBar").currentFrame(), handedOver.bar);
}

} // namespace tovarin
