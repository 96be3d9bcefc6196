#include "player/WishBooks.h"
#include "runtime/display/Clip.h"
#include "support/HeadlessGame.h"

namespace tovarin {
namespace {

/// Level 1 from its card on, played by presses and counted in ticks.
class Home : public testing::Test {
protected:
    Home() {
        game.passPreloader();
        game.tap("BtnPlay");
        game.tickUntil([&] { return game.placeToTap("btnStart").has_value(); }, 100);
        game.tick(10);
        game.tap("btnStart");
    }

    bool hears(const std::string& sound) { return game.platform().playing().contains(sound); }
    int bar() { return game.clip("gameBar").currentFrame(); }
    Clip& quilla1() { return game.clip("quilla1"); }
    /// Taps a thing and lets the tap be seen.
    void tap(std::string_view path) {
        game.press(player.freePlace(path));
        game.tick();
    }
    void dropOn(std::string_view path) {
        game.press(player.dropPlace(path));
        game.tick();
    }

    HeadlessGame game;
    Player player{game};
};

TEST_F(Home, TheFirstWishOpensOnTheNinthTickAndTheClockLosesItsFirstSecondOnTheTwentyFifth) {
    EXPECT_EQ(game.text("txtTime"), "04:00");
    game.tick(8);
    EXPECT_EQ(game.clip("bubbleH").currentFrame(), 1);
    game.tick();
    EXPECT_EQ(game.clip("bubbleH").currentFrame(), 2);
    EXPECT_EQ(game.clip("bubbleH.hint").currentLabel(), "wantPen");
    game.tick(15);
    EXPECT_EQ(game.text("txtTime"), "04:00");
    game.tick();
    EXPECT_EQ(game.text("txtTime"), "03:59");
}

TEST_F(Home, AWishLeftWaitingClimbsEverySixtyTicksWithItsSoundsAndThenSwings) {
    ASSERT_TRUE(game.tickUntil([&] { return game.clip("bubbleH").isAt("canAct"); }));
    std::vector<std::pair<int, std::string>> looks;
    std::string last = quilla1().currentLabel();
    for (int tick = 1; tick <= 241; ++tick) {
        game.tick();
        if (quilla1().currentLabel() != last)
            looks.emplace_back(tick, last = quilla1().currentLabel());
    }
    EXPECT_THAT(looks, testing::ElementsAre(std::pair{61, "watch"}, std::pair{121, "tense"},
                                            std::pair{181, "sobbing"}, std::pair{241, "tense"}));
    EXPECT_TRUE(hears("TensedSound"));
    EXPECT_FALSE(hears("WatchSound")) << "a mood's sound ends with its look";
}

TEST_F(Home, AWrongDropFliesHomeAndCostsAWaitingHeroineAMoodAndTwoFramesOfTheBar) {
    ASSERT_TRUE(player.playUntil(homeWishes(), "wantLolly"));
    const int before = bar();
    EXPECT_EQ(before, 1 + 2 * 6);
    tap("pen");
    EXPECT_FALSE(game.visible("pen"));
    dropOn("quilla1.hit");
    EXPECT_EQ(quilla1().currentLabel(), "tense");
    EXPECT_EQ(bar(), before - 2);
    EXPECT_TRUE(hears("DropSound"));
    game.tick(12);
    EXPECT_TRUE(game.visible("pen")) << "it is home again";
    EXPECT_LT(game.get("Dobject")->x, 0);

    // The lolly steps its glass back instead, and can be taken again.
    tap("lolly");
    EXPECT_EQ(game.clip("lolly").currentFrame(), 2);
    dropOn("hitPlace");
    game.tick(12);
    EXPECT_EQ(game.clip("lolly").currentFrame(), 1);
    EXPECT_EQ(quilla1().currentLabel(), "sobbing");
    player.answer(homeWishes(), "wantLolly");
    EXPECT_EQ(quilla1().currentLabel(), "lollyAnim");
}

TEST_F(Home, AThingInTheAirWhenTheTaskUpOpensStillLandsAtHome) {
    ASSERT_TRUE(player.playUntil(homeWishes(), "pickMe"));
    player.answer(homeWishes(), "pickMe");
    ASSERT_TRUE(game.tickUntil([&] { return game.clip("quilla3").isAt("laugh1"); }));
    // The laugh lasts twenty ticks; the pen leaves a few before the popup and is still flying when it opens.
    game.tick(14);
    tap("pen");
    dropOn("hitPlace");
    for (int tick = 0; tick < 10 && game.clip("taskUp").currentFrame() == 1; ++tick)
        game.tick();
    ASSERT_NE(game.clip("taskUp").currentFrame(), 1);
    ASSERT_FALSE(game.visible("pen")) << "still on its way home";
    for (int tick = 0; tick < 12; ++tick) {
        game.tick();
        EXPECT_NE(game.clip("taskUp").currentFrame(), 1) << "the popup stays open, tick " << tick;
    }
    EXPECT_TRUE(game.visible("pen"));
    EXPECT_EQ(game.text("pointsBar.starText"), "0");
}

TEST_F(Home, TwoPressesOnNextGiveOneStarAtOnce) {
    ASSERT_TRUE(player.playUntil(homeWishes(), "pickMe"));
    player.answer(homeWishes(), "pickMe");
    ASSERT_TRUE(game.tickUntil([&] { return game.clip("taskUp").isAt("end"); }));
    const Point next = player.freePlace("taskUp.btnNextTS");
    game.press(next);
    game.tick();
    game.press(next);
    EXPECT_EQ(game.text("pointsBar.starText"), "1");
    EXPECT_EQ(game.clip("taskUp").currentFrame(), 1);
    EXPECT_TRUE(hears("PhoneRing"));
    game.tick(15);
    EXPECT_EQ(game.text("pointsBar.starText"), "1") << "the coin lands without a second star";
}

TEST_F(Home, ThePauseButtonStopsTheClockButNotWhileSomethingIsCarried) {
    game.tick(30);
    tap("pen");
    tap("btnPause");
    EXPECT_FALSE(game.get("pauseScreen"));
    EXPECT_TRUE(hears("DropSound")) << "the press put the pen down wrong";
    game.tick(12);
    EXPECT_TRUE(game.visible("pen"));

    tap("btnPause");
    ASSERT_TRUE(game.get("pauseScreen"));
    const std::string time = game.text("txtTime");
    game.tick(100);
    EXPECT_EQ(game.text("txtTime"), time);
    game.tap("btnPlay");
    game.tick(50);
    EXPECT_NE(game.text("txtTime"), time);
}

TEST_F(Home, LeftAloneTheLevelEndsOnTheLoseScreen) {
    game.tick(240 * 25 + 50);
    EXPECT_TRUE(game.get("youLose"));
    EXPECT_FALSE(game.get("container"));
}

TEST_F(Home, TheTimeRunningOutPutsTheCarriedHeroineDown) {
    ASSERT_TRUE(player.playUntil(homeWishes(), "pickMe"));
    tap("quilla1.hit");
    ASSERT_EQ(game.clip("hand1").currentFrame(), 2) << "she is on the finger";
    ASSERT_TRUE(game.tickUntil([&] { return !game.get("container"); }));
    EXPECT_TRUE(game.get("youLose"));
}

} // namespace
} // namespace tovarin
