#include "player/WishBooks.h"
#include "runtime/display/Clip.h"
#include "support/HeadlessGame.h"

namespace tovarin {
namespace {

/// Episode 4, reached from the menu by playing the first three episodes, and played by presses.
class EpisodeFour : public testing::Test {
protected:
    EpisodeFour() {
        game.passPreloader();
        if (!playEpisodesBefore(player, 4))
            throw std::runtime_error("the first three episodes were not won");
        game.tap("btnStart");
    }

    bool hears(const std::string& sound) { return game.platform().playing().contains(sound); }

    HeadlessGame game;
    Player player{game};
};

TEST_F(EpisodeFour, TheDressingRoomLeftAloneEndsOnTheLoseScreen) {
    EXPECT_EQ(game.text("txtTime"), "05:00");
    ASSERT_TRUE(game.tickUntil([&] { return !game.get("step5"); }, 300 * 25 + 100));
    EXPECT_TRUE(game.get("youLose"));
}

// Her drink is let go when the friends' last make-up is served. Let go after its sound has started and before
// the frame that stops it, the sound still ends with the drink.
TEST_F(EpisodeFour, QuillasDrinkTakesItsSoundAlongWhenItEnds) {
    ASSERT_TRUE(player.playUntil(dressingWishes(), "wantPaint", "bubbleL"));
    std::string last = "wantPaint", lastBubble = "bubbleL";
    if (!game.clip("dez1").isAt("lipStickAnim")) {
        player.answer(dressingWishes(), "wantPaint", "bubbleL");
        ASSERT_TRUE(player.playUntil(dressingWishes(), "wantLipstick", "bubbleM"));
        last = "wantLipstick", lastBubble = "bubbleM";
    }
    const Clip& drink = game.clip("quilla2.innerQuilla");
    ASSERT_TRUE(
        game.tickUntil([&] { return drink.currentFrame() >= 12 && drink.currentFrame() <= 30; }, 100));
    ASSERT_TRUE(hears("MilkSound"));
    player.answer(dressingWishes(), last, lastBubble);
    ASSERT_TRUE(player.playUntil(dressingWishes(), "wantDress"));
    EXPECT_FALSE(hears("MilkSound"));
}

TEST_F(EpisodeFour, TheTimeRunningOutInTheCloseUpEndsOnTheLoseScreen) {
    ASSERT_TRUE(player.playUntil(dressingWishes(), "wantTattoo"));
    player.answer(dressingWishes(), "wantTattoo");
    ASSERT_TRUE(game.tickUntil([&] { return game.clip("zoomMc").currentFrame() == 2; }, 10));
    ASSERT_TRUE(game.tickUntil([&] { return !game.get("step5"); }, 300 * 25));
    EXPECT_TRUE(game.get("youLose"));
}

// A photo taken during the teacher's talk waits to be saved while she leaves: the camera stays away until
// then, so that a second photo cannot lose the first.
TEST_F(EpisodeFour, AtTheSecondShowTheCameraStaysAwayWhileAPhotoWaits) {
    ASSERT_TRUE(player.playLevel(dressingWishes()));
    ASSERT_TRUE(game.get("step6"));
    ASSERT_TRUE(game.visible("btnSnap")) << "the camera works from the first tick";
    game.tap("btnSnap");
    game.tick(14);
    ASSERT_TRUE(game.clip("photoMc.mc").isAt("canAct"));

    ASSERT_TRUE(player.playUntil(finaleWishes(), "pickMe1"));
    EXPECT_FALSE(game.visible("btnSnap")) << "the teacher has gone, but the photo is not saved yet";
    game.tap("mc2");
    game.tick();
    EXPECT_TRUE(game.visible("btnSnap"));
    ASSERT_EQ(game.platform().savedFiles().size(), 1u);
    EXPECT_EQ(game.platform().savedFiles().front().parent_path().filename(), "zoreQuillaGames");
}

TEST_F(EpisodeFour, TheSecondShowLeftAloneEndsOnTheLoseScreen) {
    ASSERT_TRUE(player.playLevel(dressingWishes()));
    ASSERT_TRUE(game.tickUntil([&] { return !game.get("step6"); }, 300 * 25));
    EXPECT_TRUE(game.get("youLose"));
}

} // namespace
} // namespace tovarin
