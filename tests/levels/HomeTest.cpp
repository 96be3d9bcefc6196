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

// The old dress is put back into the open wardrobe, wherever the wardrobe's art stands, and can be taken
// again.
TEST_F(Home, TheDressPutDownWrongGoesBackIntoTheOpenWardrobe) {
    ASSERT_TRUE(player.playUntil(homeWishes(), "wantDress"));
    tap("hitDress");
    EXPECT_EQ(game.clip("door").currentFrame(), 3) << "the dress is out";
    game.press({700, 460});
    game.tick(12);
    EXPECT_EQ(game.get("Dobject")->y, 148);
    EXPECT_EQ(game.clip("door").currentFrame(), 2) << "the dress hangs inside again";
    EXPECT_EQ(game.clip("quilla2").currentLabel(), "tense");
    tap("hitDress");
    EXPECT_EQ(game.clip("door").currentFrame(), 3);
}

// The track goes down to a fifth while she dances to her own music, and back up for the phone call.
TEST_F(Home, TheMusicGoesDownForTheDanceAndUpForTheCall) {
    const auto music = [&] { return game.platform().playing().at("IngameSound1_Tovarin"); };
    const double start = music();
    ASSERT_TRUE(player.playUntil(homeWishes(), "pickMe"));
    EXPECT_TRUE(hears("DanceSound"));
    EXPECT_DOUBLE_EQ(music(), start * 20 / 80);
    ASSERT_TRUE(player.playUntil(homeWishes(), "keepPhone"));
    EXPECT_DOUBLE_EQ(music(), start * 90 / 80);
}

TEST_F(Home, TheTimeRunningOutDuringTheTalkWithHerMotherLoses) {
    ASSERT_TRUE(player.playUntil(homeWishes(), "askMom"));
    ASSERT_TRUE(game.tickUntil([&] { return game.text("txtTime") == "00:05"; }));
    player.answer(homeWishes(), "askMom");
    ASSERT_TRUE(game.tickUntil([&] { return !game.get("container"); }));
    EXPECT_TRUE(game.get("youLose"));
}

// Once the talk is over the clock can no longer end the level: the level-up comes with no bonus and one star.
// The talk plays on under the pause screen, so the clock can be left a few ticks short of its end.
TEST_F(Home, TheTimeRunningOutAfterTheTalkStillEndsOnTheLevelUp) {
    ASSERT_TRUE(player.playUntil(homeWishes(), "askMom"));
    ASSERT_TRUE(game.tickUntil([&] { return game.text("txtTime") == "00:01"; }));
    game.tick(10);
    tap("quilla2");
    tap("btnPause");
    ASSERT_TRUE(game.get("pauseScreen"));
    ASSERT_TRUE(game.tickUntil([&] { return game.clip("quilla2").isAt("endLaugh"); }, 1000));
    game.tap("btnPlay");
    ASSERT_TRUE(game.tickUntil([&] { return game.clip("levelUp").isAt("end"); }, 100));
    EXPECT_EQ(game.text("txtTime"), "00:00");
    EXPECT_EQ(game.text("levelUp.scoreBox.levelScore"), "1300");
    EXPECT_EQ(game.text("levelUp.scoreBox.happyScore"), "0");
    game.tick(25);
    EXPECT_EQ(game.clip("levelUp.scoreBox.mySmiley").currentFrame(), 5) << "one star";

    // Coming onto Next chimes; the button clicks at every press, and the level is over at the second.
    game.move({10, 10});
    game.tick();
    const Point next = player.freePlace("levelUp.scoreBox.btnNext");
    game.move(next);
    EXPECT_TRUE(hears("MouseOver"));
    game.press(next);
    EXPECT_TRUE(hears("SelectionSound"));
    game.tick();
    game.press(next);
    EXPECT_FALSE(game.get("container"));
    ASSERT_TRUE(game.get("tutorial"));
    EXPECT_EQ(game.clip("tutorial").currentFrame(), 2);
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
