#include "player/WishBooks.h"
#include "runtime/display/Clip.h"
#include "support/HeadlessGame.h"

#include <set>

namespace tovarin {
namespace {

/// A bare spot of floor, where nothing is served.
constexpr Point FLOOR{560, 470};

/// Level 2, reached from the menu by playing level 1, and played by presses. The seed decides whether Quilla
/// wants the cap or the scarf first.
class Mall : public testing::Test {
protected:
    explicit Mall(std::uint32_t seed = 1) : game({.seed = seed}) {
        game.passPreloader();
        player.startFromMenu();
        if (!player.playLevel(homeWishes()))
            throw std::runtime_error("level 1 was not won");
        game.tap("btnStart");
    }

    void tick(int count = 1) { game.tick(count); }
    void pressAt(Point place) { game.press(place); }
    Clip& clip(std::string_view name) { return game.clip(name); }
    std::string label(std::string_view name) { return clip(name).currentLabel(); }
    int barFrame() { return clip("gameBar").currentFrame(); }
    bool sounds(const std::string& sound) { return game.platform().playing().contains(sound); }

    /// Presses where a whole fingertip reaches the thing.
    void tap(std::string_view name) { pressAt(player.freePlace(name)); }
    void dropOn(std::string_view name) { pressAt(player.dropPlace(name)); }
    /// A wrong drop, and the flight home.
    void dropOnTheFloor() {
        pressAt(FLOOR);
        tick(15);
    }

    bool waitFor(const std::function<bool()>& test, int ticks = 3000) {
        for (int waited = 0; waited < ticks && !test(); ++waited)
            tick();
        return test();
    }
    bool asks(std::string_view bubble, std::string_view key) {
        return clip(bubble).isAt("canAct") && clip(bubble).child("hint").isAt(key);
    }
    void waitForWish(std::string_view bubble, std::string_view key) {
        ASSERT_TRUE(waitFor([&] { return asks(bubble, key); })) << bubble << " never asks for " << key;
    }
    std::string capRackWish() {
        EXPECT_TRUE(waitFor([&] { return asks("bubbleH", "wantCap") || asks("bubbleH", "wantScarf"); }));
        return asks("bubbleH", "wantCap") ? "cap" : "scarf";
    }

    // The story's first scenes, as a player plays them.
    void momToTheShelf() {
        waitForWish("bubbleM", "pickMe");
        tap("mom1");
        dropOn("hitShelf");
    }
    void quillaToTheCapWall() {
        waitForWish("bubbleH", "pickMe");
        tap("quilla1");
        dropOn("hitCapRack");
    }
    void capAndScarf() {
        for (int item = 0; item < 2; ++item) {
            tap(capRackWish());
            dropOn("quilla2");
        }
    }
    void quillaToTheMirror() {
        waitForWish("bubbleH", "pickMe1");
        tap("quilla2");
        dropOn("hitMirror");
    }

    HeadlessGame game;
    Player player{game};
};

// The mother's wish comes first. Quilla has none, yet glances up every 60 ticks and back, never further;
// the mother turns tense once, 61 ticks after her bubble has opened, and stays so.
TEST_F(Mall, WhileHerMotherAsksFirstQuillaOnlyGlancesUp) {
    int bubbleStarts = 0, bubbleOpens = 0, momTense = 0;
    std::vector<std::pair<int, std::string>> looks;
    for (int ticks = 1; ticks <= 420; ++ticks) {
        tick();
        if (!bubbleStarts && clip("bubbleM").currentFrame() > 1)
            bubbleStarts = ticks;
        if (!bubbleOpens && asks("bubbleM", "pickMe"))
            bubbleOpens = ticks;
        if (!momTense && label("mom1") == "tense")
            momTense = ticks;
        if (!looks.empty() && looks.back().second == label("quilla1"))
            continue;
        looks.emplace_back(ticks, label("quilla1"));
        if (looks.back().second == "watch") {
            EXPECT_TRUE(sounds("WatchSound")) << "at tick " << ticks;
        }
    }
    // The wish is made four ticks before its bubble starts to open.
    const int asked = bubbleStarts - 4;
    using Look = std::pair<int, std::string>;
    EXPECT_THAT(looks, testing::ElementsAre(Look{1, "normal"}, Look{asked + 60, "watch"},
                                            Look{asked + 120, "normal"}, Look{asked + 180, "watch"},
                                            Look{asked + 240, "normal"}, Look{asked + 300, "watch"},
                                            Look{asked + 360, "normal"}));
    EXPECT_EQ(momTense, bubbleOpens + 61);
    EXPECT_EQ(label("mom1"), "tense");
    EXPECT_THAT(label("bubbleH"), testing::Not("canAct")) << "Quilla asks for nothing meanwhile";
}

// A free item dropped anywhere but on its asker flies home; only a side that asks minds, at once.
TEST_F(Mall, AWrongDropCostsOnlyWhoeverIsAsking) {
    tick(2);
    tap("cap");
    EXPECT_EQ(clip("cap").currentFrame(), 2) << "the cap is off its peg";
    dropOnTheFloor();
    EXPECT_EQ(clip("cap").currentFrame(), 1) << "the cap is back on its peg";
    EXPECT_EQ(label("quilla1"), "normal");
    EXPECT_EQ(label("mom1"), "normal");

    waitForWish("bubbleM", "pickMe");
    tap("scarf");
    dropOnTheFloor();
    EXPECT_EQ(label("mom1"), "tense") << "the mother waits, and minds";
    EXPECT_EQ(label("quilla1"), "normal") << "Quilla waits for nothing";
    EXPECT_TRUE(clip("scarf").visible);

    // After a serve, with the bar up a little, Quilla's own wish.
    tap("mom1");
    dropOn("hitShelf");
    waitForWish("bubbleH", "pickMe");
    tick(30);
    const int bar = barFrame();
    ASSERT_GT(bar, 3);
    tap("gogs");
    const std::string browsing = label("mom2");
    pressAt(FLOOR);
    EXPECT_EQ(label("quilla1"), "tense");
    EXPECT_TRUE(sounds("TensedSound"));
    EXPECT_EQ(barFrame(), bar - 2);
    EXPECT_EQ(label("mom2"), browsing) << "the mother, browsing, does not mind";
}

// What Quilla asks for is pointed at until it is in hand, and again when it has flown home.
TEST_F(Mall, TheHintFollowsTheWantedItemHomeAgain) {
    momToTheShelf();
    quillaToTheCapWall();
    const std::string wanted = capRackWish();
    const int hint = wanted == "cap" ? 26 : 23;
    EXPECT_EQ(clip("hand1").currentFrame(), hint);
    tap(wanted == "cap" ? "scarf" : "cap");
    dropOn("quilla2");
    tick(15);
    EXPECT_EQ(clip("hand1").currentFrame(), hint) << "the other item does not count";
    tap(wanted);
    EXPECT_EQ(clip("hand1").currentFrame(), 1);
    dropOnTheFloor();
    EXPECT_EQ(clip("hand1").currentFrame(), hint);
    tap(wanted);
    dropOn("quilla2");
    EXPECT_EQ(clip("hand1").currentFrame(), 1);
}

class CapWall : public Mall, public testing::WithParamInterface<std::uint32_t> {
protected:
    CapWall() : Mall(GetParam()) {}
};

// Whichever comes first, she laughs at the cap and claps at the scarf, and both end the same way.
TEST_P(CapWall, BothOrdersEndWithCapAndScarfOn) {
    momToTheShelf();
    quillaToTheCapWall();
    const std::string first = capRackWish();
    tap(first);
    dropOn("quilla2");
    EXPECT_EQ(label("quilla2"), first == "cap" ? "laugh2" : "clap1");
    const std::string second = capRackWish();
    EXPECT_NE(second, first);
    EXPECT_EQ(label("quilla2"), first == "cap" ? "normal2" : "normal1");
    tap(second);
    dropOn("quilla2");
    EXPECT_EQ(label("quilla2"), first == "cap" ? "clap3" : "laugh3");
    waitForWish("bubbleH", "pickMe1");
    EXPECT_EQ(label("quilla2"), "normal3");

    // Neither can be had again.
    EXPECT_EQ(clip("cap").currentFrame(), 2);
    EXPECT_FALSE(clip("scarf").visible);
    pressAt(clip("cap").bounds().centre());
    EXPECT_EQ(clip("Dobject").x, -300) << "nothing was picked";
}

INSTANTIATE_TEST_SUITE_P(CapFirstAndScarfFirst, CapWall, testing::Values(1u, 3u));

TEST_F(Mall, LeftAloneTheLevelEndsOnTheLoseScreenAndTheMallFallsQuiet) {
    EXPECT_EQ(game.text("txtTime"), "06:00");
    EXPECT_TRUE(sounds("MallAmbience"));
    tick(360 * 25 + 50);
    EXPECT_TRUE(game.get("youLose"));
    EXPECT_FALSE(sounds("MallAmbience"));
}

// Her wish to go into the room shows only once the room is open; she comes out in the red, the green and the
// party dress in turn, and from the party dress on the mirror shows her until she leaves for the jewels.
TEST_F(Mall, TheChangingRoomShowsEachDressInTurnAndTheMirrorFollowsTheLastOne) {
    ASSERT_TRUE(player.playUntil(mallWishes(), "changeRed"));
    player.answer(mallWishes(), "changeRed");
    ASSERT_TRUE(waitFor([&] { return label("quilla1") == "comeAnim2"; }));

    ASSERT_TRUE(player.playUntil(mallWishes(), "wantGreenDress"));
    player.answer(mallWishes(), "wantGreenDress");
    int waited = 0, opened = 0;
    ASSERT_TRUE(waitFor([&] {
        ++waited;
        if (!opened && clip("room").currentFrame() == 7)
            opened = waited;
        return clip("bubbleH").currentFrame() > 1;
    }));
    EXPECT_GE(waited - opened, 4) << "her wish is asked for once the room is open";
    ASSERT_TRUE(waitFor([&] { return asks("bubbleH", "goQuilla1"); }));
    player.answer(mallWishes(), "goQuilla1");
    ASSERT_TRUE(waitFor([&] { return label("quilla1") == "comeAnim3"; }));

    ASSERT_TRUE(player.playUntil(mallWishes(), "goQuilla2"));
    EXPECT_EQ(label("room.quilla9"), "blank");
    player.answer(mallWishes(), "goQuilla2");
    ASSERT_TRUE(waitFor([&] { return label("quilla1") == "comeAnim4"; }));
    ASSERT_TRUE(waitFor([&] { return label("quilla1") == "wowAnim"; }));
    std::set<std::string> seen;
    for (int ticks = 0; ticks < 60; ++ticks) {
        const std::string before = label("quilla1");
        tick();
        ASSERT_EQ(label("room.quilla9"), before) << "at tick " << ticks;
        seen.insert(before);
    }
    EXPECT_THAT(seen, testing::IsSupersetOf({"wowAnim", "thankAnim"}));

    // She leaves for the jewels and comes back for the shoes, but the mirror no longer shows her.
    ASSERT_TRUE(player.playUntil(mallWishes(), "wantShoeTrial"));
    EXPECT_EQ(label("quilla1"), "normal5");
    EXPECT_EQ(label("room.quilla9"), "blank");
}

// The last laugh opens the level-up: the mall falls quiet, and Next neither clicks nor chimes its coin. A
// second press during the flight ends the level at once.
TEST_F(Mall, TheLevelUpSilencesTheMallAndASecondNextEndsTheLevelAtOnce) {
    ASSERT_TRUE(player.playUntil(mallWishes(), "wantShoeTrial"));
    player.answer(mallWishes(), "wantShoeTrial");
    ASSERT_TRUE(waitFor([&] { return game.get("levelUp") && clip("levelUp").isAt("end"); }));
    EXPECT_FALSE(sounds("MallAmbience"));
    EXPECT_EQ(game.text("levelUp.scoreBox.levelScore"), "2900");
    const Point next = player.freePlace("levelUp.scoreBox.btnNext");
    pressAt(next);
    tick();
    EXPECT_FALSE(sounds("SelectionSound"));
    EXPECT_FALSE(sounds("RaysAppear_Tovarin"));
    pressAt(next);
    EXPECT_FALSE(game.get("container"));
    ASSERT_TRUE(game.get("tutorial"));
    EXPECT_EQ(clip("tutorial").currentFrame(), 3);
}

// The mirror shows Quilla as she stands before it, also while the game is paused and her animations go on.
TEST_F(Mall, TheMirrorFollowsQuillaUnderThePauseScreen) {
    momToTheShelf();
    quillaToTheCapWall();
    capAndScarf();
    quillaToTheMirror();
    tick();
    tap("btnPause");
    ASSERT_TRUE(game.get("pauseScreen"));
    // The image takes her look as the tick's loop finds it, before her animation hands her on.
    std::set<std::string> seen;
    for (int ticks = 0; ticks < 35; ++ticks) {
        const std::string before = label("quilla3");
        tick();
        ASSERT_EQ(label("quilla5"), before) << "at tick " << ticks;
        seen.insert(label("quilla3"));
    }
    EXPECT_THAT(seen, testing::IsSupersetOf({"lookInMirror", "shyAnim"}));
}

} // namespace
} // namespace tovarin
