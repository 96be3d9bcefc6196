/*
 * Runs short scripted levels and checks the popups and the star burst after a counted number of
 * ticks. Each script stores a pointer to its level when it runs, so a test has to tick first and
 * assert the pointer before it looks at the level's clips.
 */
#include "support/RootBench.h"

#include <set>

namespace tovarin {
namespace {

using Hud = RootBench;

// The level-up popup counts its stars once it has opened, and stops after as many as the rating gives.
TEST_F(Hud, TheRatingCountsTheStarsOfTheLastLevelUp) {
    // The smiley rests five frames further for each star: 5, 10 and 15.
    struct Case {
        int star, rests;
        std::vector<std::string> sounds;
    };
    for (const auto& [star, rests, sounds] :
         {Case{1, 5, {"StarSound1"}}, Case{2, 10, {"StarSound1", "StarSound2"}},
          Case{3, 15, {"StarSound1", "StarSound2", "StarSound3"}}}) {
        ScriptedLevel* opened = nullptr;
        playLevel(1, {{1, [&, star](ScriptedLevel& level) {
                           level.state.star = star;
                           level.hud.levelUp.gotoAndPlay(2);
                           opened = &level;
                       }}});
        tick(13);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->hud.levelUp.currentLabel(), "end");
        EXPECT_TRUE(opened->hud.levelUp.takesPresses);
        // A set, as a sound is seen on several ticks; its sorted order matches the expected lists,
        // so the order of playing is not checked.
        std::set<std::string> heard;
        // Looks on every tick, because a short sound may be over by the end.
        for (int ticks = 0; ticks < 16; ++ticks, tick())
            for (const auto& [sound, volume] : platform.playing())
                if (sound.starts_with("StarSound"))
                    heard.insert(sound);
        EXPECT_EQ(std::vector(heard.begin(), heard.end()), sounds) << star;
        EXPECT_EQ(opened->hud.levelUp.child("scoreBox.mySmiley").currentFrame(), rests) << star;
        // Leaves through the pause screen, so the next case starts from the menu.
        stage.pressBack();
        tap("BtnHome");
    }
}

TEST_F(Hud, AClosedPopupLetsPressesThroughAndANextButtonIsPressedWhole) {
    ScriptedLevel* level = nullptr;
    playLevel(1, {{1, [&](ScriptedLevel& running) {
                       level = &running;
                       running.hud.taskUp.gotoAndPlay(2);
                   }}});
    tick(15);
    ASSERT_TRUE(level);
    Clip& next = level->hud.taskUp.child("scoreBox.btnNextTS");
    EXPECT_FALSE(next.childrenTakePresses);
    EXPECT_EQ(stage.pointer().targetAt(next.bounds().centre())->name, "btnNextTS");

    // Hidden first, so that the last check proves closing the popup brought the pointer back.
    platform.showPointer(false);
    level->hud.taskUp.gotoAndStop(1);
    EXPECT_FALSE(level->hud.taskUp.takesPresses);
    EXPECT_TRUE(platform.pointerShown());
}

TEST_F(Hud, AStarBurstPlaysAtThePointsAndLeavesTheScreenAtItsEnd) {
    ScriptedLevel* level = nullptr;
    playLevel(1, {{1, [&](ScriptedLevel& running) {
                       level = &running;
                       running.hud.starMc.moveTo(running.hud.pointsBar.position());
                       running.hud.starMc.gotoAndPlay(2);
                   }}});
    tick(6);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->hud.starMc.x, level->hud.pointsBar.x);
    tick(12);
    EXPECT_EQ(level->hud.starMc.currentFrame(), 14);
    // The burst is not removed but parked far left of the screen.
    EXPECT_EQ(level->hud.starMc.x, -1000);
}

} // namespace
} // namespace tovarin
