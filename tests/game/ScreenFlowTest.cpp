/*
 * Drives the whole game through a headless platform, using only taps, the back key, ticks and
 * trips to the background. Screens are recognised by the names of their objects, and sound is
 * judged by the volumes that the platform reports. The fixture starts each of its tests on the
 * menu; the loading test builds its own game, because it has to act before that point.
 */
#include "links/BuildSettings.h"
#include "support/HeadlessGame.h"

namespace tovarin {
namespace {

using testing::ElementsAre;

/// The real program from the menu on, driven by presses and the back key.
class ScreenFlow : public testing::Test {
protected:
    ScreenFlow() { game.passPreloader(); }

    bool shows(std::string_view screen) { return game.get(screen) != nullptr; }
    // Returns -1 for a sound that is not playing, so a check for 0 proves that it goes on muted.
    double volumeOf(const std::string& sound) {
        const auto playing = game.platform().playing();
        const auto found = playing.find(sound);
        return found == playing.end() ? -1 : found->second;
    }

    HeadlessGame game;
};

TEST_F(ScreenFlow, EveryMenuScreenIsLeftByItsButtonAndByTheBackKey) {
    ASSERT_TRUE(shows("welcome"));
    game.tap("BtnInstruction");
    EXPECT_TRUE(shows("instruction"));
    game.back();
    EXPECT_FALSE(shows("instruction"));
    game.tap("BtnInstruction");
    game.tap("BtnBack");
    EXPECT_FALSE(shows("instruction"));

    game.tap("BtnSetting");
    game.tap("BtnCredit");
    EXPECT_TRUE(shows("creditScreen"));
    // The credits lie on top of the settings, so one press of the back key must close only the
    // upper screen.
    game.back();
    EXPECT_FALSE(shows("creditScreen"));
    EXPECT_TRUE(shows("setting"));
    game.back();
    EXPECT_FALSE(shows("setting"));
    game.tap("BtnSetting");
    game.tap("BtnCredit");
    game.tap("BtnBack");
    // The same button name serves both screens: the first tap closes the credits, this one the
    // settings.
    game.tap("BtnBack");
    EXPECT_FALSE(shows("setting"));
    EXPECT_TRUE(shows("welcome"));
    EXPECT_GT(volumeOf("WelcomeSound_Tovarin"), 0);
}

TEST_F(ScreenFlow, TheBackKeyOnTheMenuAsksOnceAndTheAnswerCountsOnlyOnceThePanelHasLanded) {
    game.back();
    game.back();
    // Counts siblings by name, since get() alone could not tell one popup from two.
    const auto popups = [&] {
        return std::ranges::count_if(game.get("exitScreen")->parent()->children(),
                                     [](const auto& child) { return child->name == "exitScreen"; });
    };
    EXPECT_EQ(popups(), 1);
    // After 6 ticks the panel is still moving and ignores the tap; 10 more bring it to 16, when
    // the same tap works.
    game.tick(6);
    game.tap("btnNo");
    EXPECT_TRUE(shows("exitScreen")) << "the panel is still dropping in";
    game.tick(10);
    game.tap("btnNo");
    game.tick();
    EXPECT_FALSE(shows("exitScreen"));

    game.back();
    // A newly opened panel drops in again, so it needs the full 16 ticks once more.
    game.tick(16);
    game.tap("btnYes");
    EXPECT_TRUE(game.platform().exited());
}

TEST_F(ScreenFlow, ACardStartsItsLevelAndTheBackKeyPausesResumesAndLeaves) {
    game.tap("BtnPlay");
    EXPECT_EQ(game.clip("tutorial").currentFrame(), 1);
    EXPECT_GT(volumeOf("IngameSound1_Tovarin"), 0);
    // On the card the back key leads straight to the menu, while in the running level below it
    // pauses.
    game.back();
    EXPECT_TRUE(shows("welcome"));

    game.tap("BtnPlay");
    game.tap("btnStart");
    EXPECT_TRUE(shows("container"));
    EXPECT_FALSE(shows("tutorial"));
    game.back();
    EXPECT_TRUE(shows("pauseScreen"));
    EXPECT_FALSE(game.platform().pointerShown());
    EXPECT_EQ(volumeOf("IngameSound1_Tovarin"), 0);
    game.back();
    EXPECT_FALSE(shows("pauseScreen"));

    game.back();
    game.tap("btnPlay");
    EXPECT_FALSE(shows("pauseScreen"));
    game.back();
    game.tap("BtnHome");
    EXPECT_TRUE(shows("welcome"));
    EXPECT_FALSE(shows("container"));
    EXPECT_TRUE(game.platform().pointerShown()) << "a mouse user sees the pointer again on the menu";
}

TEST_F(ScreenFlow, VolumesFollowPausingResumingAndComingBack) {
    // Music at 80 times its factor, on the menu as the game starts.
    EXPECT_DOUBLE_EQ(volumeOf("WelcomeSound_Tovarin"), 0.8 * 0.4);
    game.tap("BtnPlay");
    game.tap("btnStart");
    game.back();
    game.tap("btnPlay");
    // Never in the background yet: music 80, effects 100.
    EXPECT_DOUBLE_EQ(volumeOf("IngameSound1_Tovarin"), 0.8 * 0.3);

    game.deactivate();
    EXPECT_EQ(volumeOf("IngameSound1_Tovarin"), 0);
    game.activate();
    // Coming back must not undo the pause: the track stays at 0 until the player resumes.
    EXPECT_EQ(volumeOf("IngameSound1_Tovarin"), 0) << "a paused game comes back silent";
    EXPECT_TRUE(shows("pauseScreen"));
    game.tap("btnPlay");
    // Resuming sets 80 again, even after a stay in the background.
    EXPECT_DOUBLE_EQ(volumeOf("IngameSound1_Tovarin"), 0.8 * 0.3);

    game.back();
    game.tap("BtnHome");
    game.deactivate();
    game.activate();
    // On the menu the return sets the music to 40, not 80, so the track is at 0.4 * 0.4 = 0.16.
    EXPECT_DOUBLE_EQ(volumeOf("WelcomeSound_Tovarin"), 0.4 * 0.4) << "back from the background on the menu";
}

TEST(ScreenFlowWhileLoading, AGameSentToTheBackgroundWhileItLoadsComesUpSilentAndIsHeardOnItsReturn) {
    HeadlessGame game;
    ASSERT_TRUE(game.tickUntil([&] { return game.get("start2") != nullptr; }, 500));
    game.tap("start2");
    game.deactivate();
    ASSERT_TRUE(game.tickUntil([&] { return game.get("welcome") != nullptr; }, 100));
    game.tick(5);
    // Checked first, because the loop below would pass without testing anything if no sound were
    // playing.
    ASSERT_TRUE(game.platform().playing().contains("WelcomeSound_Tovarin"));
    for (const auto& [sound, volume] : game.platform().playing())
        EXPECT_EQ(volume, 0) << sound;
    game.activate();
    EXPECT_DOUBLE_EQ(game.platform().playing().at("WelcomeSound_Tovarin"), 0.4 * 0.4);
}

TEST_F(ScreenFlow, SwitchesOnTheSettingsActAtOnceAndThePauseScreenShowsThem) {
    game.tap("BtnSetting");
    // Switching the music off only mutes it, so the track is still playing at 0 and not gone.
    game.tap("soundBn.s1");
    EXPECT_EQ(volumeOf("WelcomeSound_Tovarin"), 0);
    game.tap("soundBnEffects.s3");
    game.tap("BtnBack");
    game.tap("BtnPlay");
    game.tap("btnStart");
    game.back();
    // Frame 2 is the "off" picture; both switches were changed on the settings screen, and the
    // pause screen must show the same state.
    EXPECT_EQ(game.clip("pauseScreen.soundBn").currentFrame(), 2);
    EXPECT_EQ(game.clip("pauseScreen.soundBnEffects").currentFrame(), 2);
    // Switched on again here, the music is heard once the game resumes, at 0.8 * 0.3 = 0.24.
    game.tap("pauseScreen.soundBn.s2");
    game.tap("btnPlay");
    EXPECT_DOUBLE_EQ(volumeOf("IngameSound1_Tovarin"), 0.8 * 0.3);
}

TEST_F(ScreenFlow, TheRateButtonAndTheLogoOpenTheirLinks) {
    game.tap("BtnSetting");
    game.tap("btnRate");
    game.tap("BtnBack");
    game.tap("BtnPlay");
    game.tap("tutorial.circleLogo");
    // The links are compared in the order of the taps, the rate button before the logo.
    EXPECT_THAT(game.platform().links(),
                ElementsAre("https://play.example.net/store/apps/details?id=com.example.kids.tovarin",
                            std::string(build::KVP_LOGO)));
}

} // namespace
} // namespace tovarin
