#include "player/WishBooks.h"
#include "runtime/display/Clip.h"
#include "support/HeadlessGame.h"

#include <filesystem>

namespace tovarin {
namespace {

/// Episode 3, reached from the menu by playing the first two levels, and played by presses.
class EpisodeThree : public testing::Test {
protected:
    EpisodeThree() {
        game.passPreloader();
        if (!playEpisodesBefore(player, 3))
            throw std::runtime_error("the first two levels were not won");
        game.tap("btnStart");
    }

    /// Plays the friends' room to its hand-over, and gives the clock as it stood when the show began.
    std::string playTheRoom() {
        if (!player.playLevel(roomWishes()) || !game.get("step4"))
            throw std::runtime_error("the room did not hand over to the show");
        return game.text("txtTime");
    }

    HeadlessGame game;
    Player player{game};
};

TEST_F(EpisodeThree, TheOpeningHoldsTheClockAndDezAsksForHerCapOnTheTenthTick) {
    game.tick(13);
    EXPECT_EQ(game.clip("bubbleM").currentFrame(), 1);
    game.tick();
    EXPECT_EQ(game.clip("bubbleM").currentFrame(), 2);
    EXPECT_EQ(game.clip("bubbleM.hint").currentLabel(), "wantCap");
    game.tick(11);
    EXPECT_EQ(game.text("txtTime"), "04:00") << "the clock waits for the opening to be over";
    game.tick(15);
    EXPECT_EQ(game.text("txtTime"), "03:59");
}

TEST_F(EpisodeThree, TheRoomLeftAloneEndsOnTheLoseScreen) {
    game.tick(240 * 25 + 100);
    EXPECT_TRUE(game.get("youLose"));
}

TEST_F(EpisodeThree, TheShowGoesOnWithTheRoomsClockBarAndPointsAndReplayStartsItThereAgain) {
    const std::string handedOver = playTheRoom();
    EXPECT_EQ(game.text("scoreText"), "1800");
    const int bar = game.clip("gameBar").currentFrame();
    EXPECT_GT(bar, 1);

    // The teacher asks first, and minds the wait once, quietly.
    ASSERT_TRUE(game.tickUntil([&] { return game.clip("bubbleM").isAt("canAct"); }));
    game.tick(70);
    EXPECT_EQ(game.clip("teacher1").currentLabel(), "normal");
    game.tick();
    EXPECT_EQ(game.clip("teacher1").currentLabel(), "tense");

    // Served to the level-up popup, whose Next is left alone.
    player.playUntil(showWishes(), "the end");
    ASSERT_TRUE(game.get("levelUp") && game.clip("levelUp").isAt("end"));
    EXPECT_EQ(game.text("levelUp.levelScore"), "2700");
    game.tap("levelUp.btnReplay");
    game.tick();
    ASSERT_TRUE(game.get("step4"));
    EXPECT_EQ(game.text("txtTime"), handedOver);
    EXPECT_EQ(game.text("scoreText"), "1800");
    EXPECT_EQ(game.clip("gameBar").currentFrame(), bar);
}

TEST_F(EpisodeThree, TheShowLeftAloneEndsOnTheLoseScreen) {
    playTheRoom();
    ASSERT_TRUE(game.tickUntil([&] { return !game.get("step4"); }));
    EXPECT_TRUE(game.get("youLose"));
}

// Once the teacher has gone the camera comes out; the photo lands in its frame, glows, and a tap saves it.
TEST_F(EpisodeThree, APhotoOfTheShowIsSavedWhenItsPictureIsTapped) {
    playTheRoom();
    EXPECT_FALSE(game.visible("btnSnap"));
    ASSERT_TRUE(player.playUntil(showWishes(), "pickMe", "bubbleH"));
    ASSERT_TRUE(game.visible("btnSnap"));
    game.tap("btnSnap");
    EXPECT_FALSE(game.visible("bubbleH")) << "the bubbles stay out of the photo";
    game.tick(14);
    EXPECT_TRUE(game.visible("bubbleH"));
    ASSERT_TRUE(game.clip("photoMc.mc").isAt("canAct"));
    EXPECT_TRUE(game.get("photoMc")->glow) << "the first photo glows";
    game.tap("mc2");
    game.tick();
    ASSERT_EQ(game.platform().savedFiles().size(), 1u);
    const std::filesystem::path saved = game.platform().savedFiles().front();
    EXPECT_EQ(saved.extension(), ".jpg");
    EXPECT_EQ(saved.stem().string().size(), 13u) << "named by the time in milliseconds";
    EXPECT_GT(std::filesystem::file_size(saved), 1000u);
}

} // namespace
} // namespace tovarin
