/*
 * Plays scripted levels through the root and checks what survives a change of screen: delayed
 * level endings, result totals, sounds and the state of the next game. A script acts while the
 * game ticks, so each test ticks before it looks for the outcome. Result screens are then read
 * through the named pictures and texts they show.
 */
#include "runtime/display/TextField.h"
#include "support/RootBench.h"

namespace tovarin {
namespace {

using Root = RootBench;

/// What a result screen shows in one of its pictures or texts; a missing one ends the test.
template <class Kind>
Kind& named(RootBench&, DisplayObject* object, std::string_view name) {
    // The cast gives null both for a null object and for one of another kind, so either ends the
    // test with the name in the message.
    if (auto* found = dynamic_cast<Kind*>(object))
        return *found;
    throw std::runtime_error(std::string(name) + " is missing");
}

// Tells a silent sound from an absent one: 0 means that it is playing muted, -1 that it is not
// playing at all.
double volumeOf(HeadlessPlatform& platform, const std::string& sound) {
    const auto playing = platform.playing();
    const auto found = playing.find(sound);
    return found == playing.end() ? -1 : found->second;
}

// A level that ends, or asks for music, under the pause screen: nothing of it shows until the resume.
TEST_F(Root, ALevelsChangeOfScreenUnderThePauseScreenWaitsForTheResume) {
    playLevel(1, {{3, [](ScriptedLevel&) {}},
                  {5, [](ScriptedLevel& level) { level.flow.endLevel(LevelEnd::Won); }}});
    tick(2);
    stage.pressBack();
    // The level goes on ticking under the pause screen: 2 + 5 ticks take it past the script's step
    // at 5, so the win has been asked for by now.
    tick(5);
    EXPECT_TRUE(find("pauseScreen"));
    EXPECT_TRUE(find("container"));
    EXPECT_EQ(root.GameState(), Tovarin::State::Pause);

    // Resuming carries out the stored ending, which leads to the card of level 2 and the only view
    // recorded so far.
    tap("btnPlay");
    EXPECT_FALSE(find("pauseScreen"));
    EXPECT_TRUE(find("tutorial"));
    EXPECT_EQ(state().currentLevel, 2);
    EXPECT_THAT(views, testing::ElementsAre("Tovarin2"));
}

TEST_F(Root, ALevelsChangeOfScreenAskedUnderThePauseScreenIsDroppedByTheHomeButton) {
    playLevel(1, {{2, [](ScriptedLevel& level) { level.flow.endLevel(LevelEnd::TimeOut); }}});
    stage.pressBack();
    tick(3);
    tap("BtnHome");
    // A few more ticks give a leftover ending the chance to show itself.
    tick(3);
    EXPECT_TRUE(find("welcome"));
    EXPECT_FALSE(find("youLose"));
    EXPECT_TRUE(views.empty());
}

TEST_F(Root, APausedGameStaysSilentWhateverItsLevelAsks) {
    playLevel(1, {{2, [](ScriptedLevel& level) { level.flow.setTrackVolume(MUSIC_INGAME1, 90); }}});
    stage.pressBack();
    tick(3);
    EXPECT_EQ(volumeOf(platform, "IngameSound1_Tovarin"), 0);
    tap("btnPlay");
    // The resume sets the usual music volume of 80, so the result is 0.24 and not the 0.27 that
    // the level's 90 would give.
    EXPECT_DOUBLE_EQ(volumeOf(platform, "IngameSound1_Tovarin"), 0.8 * 0.3);
}

TEST_F(Root, TheWinScreenAddsTheEpisodesAndRatesTheirAverage) {
    struct Case {
        std::array<int, 4> stars;
        int frame;
    };
    // The sums 10, 9, 8, 5 and 4 test both sides of each limit: an average above 2 shows frame 1,
    // one above 1 and up to 2 shows frame 2, and exactly 1 shows frame 3.
    for (const auto& [stars, frame] : {Case{{3, 3, 3, 1}, 1}, Case{{3, 2, 2, 2}, 1}, Case{{2, 2, 2, 2}, 2},
                                       Case{{1, 1, 1, 2}, 2}, Case{{1, 1, 1, 1}, 3}}) {
        playLevel(6, {{1, [&](ScriptedLevel& level) {
                           GlobalState& game = level.state;
                           for (int row = 1; row <= 6; ++row)
                               game.scoreArr[row] = {row * 100, 10, row * 100 + 10};
                           std::tie(game.star1, game.star2, game.star3, game.star4) =
                               std::tuple(stars[0], stars[1], stars[2], stars[3]);
                           game.taskupStar = 7;
                           level.flow.endLevel(LevelEnd::Won);
                       }}});
        tick();
        ASSERT_TRUE(find("youWin"));
        EXPECT_EQ(named<Clip>(*this, find("mySmiley"), "mySmiley").currentFrame(), frame);
        // Rows 3 and 5 live on in rows 4 and 6.
        EXPECT_EQ(named<TextField>(*this, find("finalScore"), "finalScore").text(), "1340");
        // This number comes from taskupStar alone; the four episode stars only choose the smiley.
        EXPECT_EQ(named<TextField>(*this, find("finalStar"), "finalStar").text(), "7");
        // The level is back at 1 while the win screen is still up, before any button is pressed.
        EXPECT_EQ(state().currentLevel, 1);
        tap("BtnPlayAgain");
        EXPECT_TRUE(find("welcome"));
    }
    EXPECT_EQ(views.back(), "TovarinGameWin");
}

TEST_F(Root, TheLoseScreenCountsAnEpisodesFirstLevelOnlyUntilItsSecondHasPoints) {
    struct Case {
        ScoreRow third, fourth;
        std::string total;
    };
    // Rows 1 and 2 always give 300. With points in row 4 the third row is left out, so 300 + 500 =
    // 800; with row 4 empty it counts, so 300 + 300 = 600.
    for (const auto& [third, fourth, total] :
         {Case{{300, 0, 300}, {500, 0, 500}, "800"}, Case{{300, 0, 300}, {0, 0, 0}, "600"}}) {
        playLevel(4, {{1, [&](ScriptedLevel& level) {
                           level.state.scoreArr[1] = {100, 0, 100};
                           level.state.scoreArr[2] = {200, 0, 200};
                           level.state.scoreArr[3] = third;
                           level.state.scoreArr[4] = fourth;
                           level.flow.endLevel(LevelEnd::TimeOut);
                       }}});
        tick();
        ASSERT_TRUE(find("youLose"));
        EXPECT_EQ(named<TextField>(*this, find("finalScore"), "finalScore").text(), total);
        // Frame 4 is shown for both totals, apart from the three that rate a win.
        EXPECT_EQ(named<Clip>(*this, find("mySmiley"), "mySmiley").currentFrame(), 4);
        // The back key leads home as the button does.
        stage.pressBack();
        EXPECT_TRUE(find("welcome"));
        EXPECT_FALSE(find("youLose"));
    }
    EXPECT_EQ(views.back(), "TovarinGameLose");
}

// Quilla twirls her cap aloud until she throws it, and both cry until the player leaves.
TEST_F(Root, TheLoseSceneIsHeardFromItsFirstTickAndSilencedByPlayAgain) {
    playLevel(4, {{1, [](ScriptedLevel& level) { level.flow.endLevel(LevelEnd::TimeOut); }}});
    tick();
    Clip& quilla = named<Clip>(*this, find("quilla"), "quilla");
    int twirled = 0, heard = 0;
    // Listens before each tick, so the very first moment of the scene counts too. The limit of 100
    // ends the loop if the animation never moves on.
    for (; quilla.currentLabel() == "capRotateAnim" && twirled < 100; ++twirled, tick())
        heard += volumeOf(platform, "CapRotateSound") > 0;
    EXPECT_GT(twirled, 50);
    // Equal counts mean that the twirl was heard on every tick, without a gap.
    EXPECT_EQ(heard, twirled);
    EXPECT_EQ(volumeOf(platform, "CapRotateSound"), -1) << "the throw stops the twirl";
    EXPECT_GT(volumeOf(platform, "CapSound"), 0);
    tick(40);
    EXPECT_EQ(quilla.currentLabel(), "sobbing");
    EXPECT_GT(volumeOf(platform, "sobbingSound"), 0);
    EXPECT_GT(volumeOf(platform, "SobRose"), 0);

    tap("BtnPlayAgain");
    for (const char* sound : {"sobbingSound", "SobRose", "CapSound", "CapRotateSound"})
        EXPECT_EQ(volumeOf(platform, sound), -1) << sound;
}

// The script fills one value of each sort, and going home must clear the scores, the episode star
// and the level while taskupStar stays.
TEST_F(Root, ASecondGameStartsWithNoScoresButKeepsItsStars) {
    playLevel(3, {{1, [](ScriptedLevel& level) {
                       level.state.scoreArr[1] = {100, 0, 100};
                       level.state.star1 = 3;
                       level.state.taskupStar = 4;
                   }}});
    tick();
    stage.pressBack();
    tap("BtnHome");
    EXPECT_EQ(state().scoreArr[1], ScoreRow{});
    EXPECT_EQ(state().star1, 0);
    EXPECT_EQ(state().taskupStar, 4);
    EXPECT_EQ(state().currentLevel, 1);
}

} // namespace
} // namespace tovarin
