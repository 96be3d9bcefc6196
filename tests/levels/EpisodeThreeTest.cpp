#include "player/Episodes.h"
#include "player/WishBooks.h"
#include "runtime/display/Clip.h"
#include "support/HeadlessGame.h"
#include "support/ShowHandOver.h"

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

    bool hears(const std::string& sound) { return game.platform().playing().contains(sound); }

    /// What a clip and the sound that goes with its looks do over so many ticks: each new label with the tick
    /// on which it came, and the ticks on which the sound began.
    struct Watched {
        std::vector<std::pair<int, std::string>> looks;
        std::vector<int> soundFrom;
    };
    Watched watch(std::string_view path, const std::string& sound, int ticks) {
        Watched seen;
        std::string last = game.clip(path).currentLabel();
        for (int tick = 1; tick <= ticks; ++tick) {
            const bool heard = hears(sound);
            game.tick();
            if (!heard && hears(sound))
                seen.soundFrom.push_back(tick);
            if (game.clip(path).currentLabel() != last)
                seen.looks.emplace_back(tick, last = game.clip(path).currentLabel());
        }
        return seen;
    }

    HeadlessGame game;
    Player player{game};
};

TEST_F(EpisodeThree, TheOpeningHoldsTheClockAndDezAsksForHerCapOnTheTenthTick) {
    // The curtain takes the taps until it has opened: the cap below it cannot be picked up yet.
    const Point onCap = game.get("cap1")->bounds().centre();
    game.tick(3);
    game.press(onCap);
    EXPECT_TRUE(game.visible("cap1"));
    game.tick(10);
    EXPECT_EQ(game.clip("bubbleM").currentFrame(), 1);
    game.tick();
    EXPECT_EQ(game.clip("bubbleM").currentFrame(), 2);
    EXPECT_EQ(game.clip("bubbleM.hint").currentLabel(), "wantCap");
    game.tick(11);
    EXPECT_EQ(game.text("txtTime"), "04:00") << "the clock waits for the opening to be over";
    game.tick(15);
    EXPECT_EQ(game.text("txtTime"), "03:59");
    game.press(onCap);
    EXPECT_FALSE(game.visible("cap1")) << "picked up once the curtain is open";
}

TEST_F(EpisodeThree, TheRoomLeftAloneEndsOnTheLoseScreen) {
    game.tick(240 * 25 + 100);
    EXPECT_TRUE(game.get("youLose"));
}

// Juice for a friend who did not ask flies home, and the friend who waits minds at once and then every 60
// ticks; the heroine, who asks for nothing then, does not.
TEST_F(EpisodeThree, AGlassTakenToTheWrongOneFliesHomeAndTheWaitingDezMinds) {
    ASSERT_TRUE(player.playUntil(roomWishes(), "wantJuice", "bubbleM"));
    ASSERT_EQ(game.clip("dez1").currentLabel(), "normal1");
    const int bar = game.clip("gameBar").currentFrame();
    std::string glass;
    for (const char* name : {"g1", "g2", "g3"})
        if (glass.empty() && game.visible(name) && game.clip(name).currentFrame() == 1)
            glass = name;
    ASSERT_FALSE(glass.empty());
    game.tap(glass);
    game.tick();
    const Point onQuilla = player.dropPlace("quilla2");
    ASSERT_FALSE(game.get("dez1")->bounds().contains(onQuilla));
    game.press(onQuilla);
    EXPECT_EQ(game.clip("dez1").currentLabel(), "tense1");
    EXPECT_EQ(game.clip("quilla2").currentLabel(), "normal");
    EXPECT_EQ(game.clip("gameBar").currentFrame(), bar - 2);
    EXPECT_TRUE(hears("DropSound"));
    EXPECT_TRUE(hears("TenseDez"));

    const Watched dez = watch("dez1", "SobDez", 121);
    EXPECT_THAT(dez.looks, testing::ElementsAre(std::pair{61, "sobbing1"}, std::pair{121, "tense1"}));
    EXPECT_THAT(dez.soundFrom, testing::ElementsAre(61));
    EXPECT_TRUE(game.visible(glass)) << "the glass is home, full";
    EXPECT_EQ(game.clip(glass).currentFrame(), 1);
}

// The closing button pulses over 20 ticks, brightest on the tenth and gone on the twentieth, and chimes on
// the fifth of each cycle. Its tap puts the glow out at once and scores; a second tap does nothing more.
TEST_F(EpisodeThree, TheClosingButtonGlowsAndChimesUntilItsOneTapHandsOverToTheShow) {
    ASSERT_TRUE(player.playUntil(roomWishes(), "pickMe1", "bubbleL"));
    player.answer(roomWishes(), "pickMe1", "bubbleL");
    ASSERT_TRUE(game.tickUntil([&] { return game.clip("btnIcon").isAt("end"); }));
    EXPECT_FALSE(game.get("btnIcon.mc")->glow);

    std::vector<std::pair<double, double>> painted;
    std::vector<int> chimes;
    for (int tick = 1; tick <= 40; ++tick) {
        const bool heard = hears("HighlightSound");
        game.tick();
        if (!heard && hears("HighlightSound"))
            chimes.push_back(tick);
        const auto& glow = game.get("btnIcon.mc")->glow;
        ASSERT_EQ(glow.has_value(), tick >= 2) << "tick " << tick;
        if (tick % 2 == 0) {
            painted.emplace_back(glow->strength, glow->blur);
        } else if (tick > 2) {
            EXPECT_EQ(std::pair(glow->strength, glow->blur), painted.back()) << "repainted on tick " << tick;
        }
    }
    std::vector<std::pair<double, double>> cycle;
    for (const int step : {2, 4, 6, 8, 10, 8, 6, 4, 2, 0})
        cycle.emplace_back(step / 2 * 0.8, step / 2 * 0.8 + 7);
    cycle.insert(cycle.end(), cycle.begin(), cycle.end());
    ASSERT_EQ(painted.size(), cycle.size());
    for (std::size_t at = 0; at < cycle.size(); ++at) {
        EXPECT_DOUBLE_EQ(painted[at].first, cycle[at].first) << "paint " << at;
        EXPECT_DOUBLE_EQ(painted[at].second, cycle[at].second) << "paint " << at;
    }
    EXPECT_THAT(chimes, testing::ElementsAre(5, 25));

    const Point button = *game.placeToTap("btnIcon");
    game.press(button);
    EXPECT_FALSE(game.get("btnIcon.mc")->glow) << "the glow goes with the tap";
    EXPECT_TRUE(hears("SelectionSound"));
    game.tick();
    EXPECT_EQ(game.text("scoreText"), "1800");
    game.press(button);
    ASSERT_TRUE(game.tickUntil([&] { return game.get("step4") != nullptr; }, 10));
    EXPECT_EQ(game.text("scoreText"), "1800") << "the second tap scored nothing";
}

TEST_F(EpisodeThree, TheShowGoesOnWithTheRoomsClockBarAndPointsAndReplayStartsItThereAgain) {
    const HandOver handedOver{playTheRoom(), "1800", game.clip("gameBar").currentFrame()};
    EXPECT_EQ(game.text("scoreText"), handedOver.points);
    EXPECT_GT(handedOver.bar, 1);
    expectTheShowGoesOnFrom(game, player, showWishes(), handedOver, 70, "2700");
}

// On the ramp Quilla only glances about while she waits, with the watch sound; she never grows tense.
TEST_F(EpisodeThree, AtTheShowAWaitingQuillaOnlyGlancesAbout) {
    playTheRoom();
    ASSERT_TRUE(player.playUntil(showWishes(), "pickMe", "bubbleH"));
    ASSERT_EQ(game.clip("quilla3").currentLabel(), "normal");
    const Watched quilla = watch("quilla3", "WatchSound", 241);
    EXPECT_THAT(quilla.looks, testing::ElementsAre(std::pair{61, "watch"}, std::pair{121, "normal"},
                                                   std::pair{181, "watch"}, std::pair{241, "normal"}));
    EXPECT_THAT(quilla.soundFrom, testing::ElementsAre(61, 181));
    EXPECT_FALSE(hears("TensedSound"));
}

TEST_F(EpisodeThree, TheShowLeftAloneEndsOnTheLoseScreen) {
    playTheRoom();
    ASSERT_TRUE(game.tickUntil([&] { return !game.get("step4"); }));
    EXPECT_TRUE(game.get("youLose"));
}

// A stray tap picks up the last three, whose bubble shuts as they go onto the finger. With no wish left
// open, the scripted player still finds where they belong, as the storm needs it to.
TEST_F(EpisodeThree, ThePlayerPutsDownAGroupThatAStrayTapPickedUp) {
    playTheRoom();
    ASSERT_TRUE(player.playUntil(showWishes(), "pickMe", "bubbleJ"));
    game.tap("rozi2");
    game.tick(5);
    ASSERT_TRUE(game.stage().pointer().follower()) << "the three are carried";
    ASSERT_FALSE(game.clip("bubbleJ").isAt("canAct"));
    EXPECT_TRUE(player.playLevel(showWishes()));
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
