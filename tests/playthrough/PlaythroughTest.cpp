/*
 * Plays whole levels of the headless game by pressing clips and checks wishes, scores, popups and
 * the screen that follows. A Player looks up what to press in a WishBook and logs served wishes,
 * their askers and the popups. These logs grow from level to level, so a test clears them before a
 * level it wants to count alone. A seed fixes the random choices of one game; sets declared
 * outside the seed loop gather what was met and are compared at the end, when every seed has been
 * played.
 */
#include "player/Episodes.h"
#include "player/WishBooks.h"
#include "runtime/display/Clip.h"
#include "support/HeadlessGame.h"

#include <set>
#include <sstream>

namespace tovarin {
namespace {

using testing::StartsWith;
using testing::UnorderedElementsAre;

/// The game from the menu on, played by presses alone. Each seed is a whole game; together they meet each
/// order of the random choices.
TEST(Playthrough, TheFirstTwoLevelsAreWonInEveryOrderOfTheirChoicesAndLeadToTheThirdCard) {
    std::set<std::string> firstDrawings, firstAtTheCapWall;
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        HeadlessGame game({.seed = seed});
        game.passPreloader();
        Player player(game, "seed" + std::to_string(seed));
        // Runs during play, when the wish comes up: the slate's label has to be read then, as the
        // level goes on to other things before playLevel() returns.
        player.onWish = [&](std::string_view wish) {
            if (wish == "clickMe")
                firstDrawings.insert(game.clip("slate").currentLabel());
        };

        player.startFromMenu();
        ASSERT_TRUE(player.playLevel(homeWishes()));
        EXPECT_EQ(player.served.size(), 13u);
        ASSERT_EQ(player.popups.size(), 2u);
        EXPECT_EQ(player.popups[0], "taskUp");
        // A served wish is worth 100 points, so 13 make 1300 here and 29 make 2900 at the mall.
        // The space closes the number; the bonus behind it is left open.
        EXPECT_THAT(player.popups[1], StartsWith("levelUp 1300 "));
        ASSERT_TRUE(game.get("tutorial"));
        EXPECT_EQ(game.clip("tutorial").currentFrame(), 2);

        // Both logs still hold the first level. Uncleared, the mall's counts of 29 wishes and 2
        // popups would include it.
        player.served.clear();
        player.popups.clear();
        player.startFromMenu();
        EXPECT_EQ(game.text("pointsBar.starText"), "2") << "a star from each popup";
        ASSERT_TRUE(player.playLevel(mallWishes()));
        EXPECT_EQ(player.served.size(), 29u);
        ASSERT_EQ(player.popups.size(), 2u);
        EXPECT_THAT(player.popups[1], StartsWith("levelUp 2900 "));
        ASSERT_TRUE(game.get("tutorial"));
        EXPECT_EQ(game.clip("tutorial").currentFrame(), 3);
        // Looks only for whichever of the two came first. The other one follows later in the same
        // level and would hide the difference between seeds.
        for (const std::string& wish : player.served)
            if (wish == "wantCap" || wish == "wantScarf") {
                firstAtTheCapWall.insert(wish);
                break;
            }
    }
    EXPECT_THAT(firstDrawings, UnorderedElementsAre("fr_star", "fr_abcd"));
    EXPECT_THAT(firstAtTheCapWall, UnorderedElementsAre("wantCap", "wantScarf"));
}

/// Episode 3: the friends' room hands over to the first show, whose level-up leads to the fifth card.
TEST(Playthrough, TheThirdEpisodeIsWonInEveryOrderOfItsChoicesAndLeadsToTheFifthCard) {
    std::set<std::string> firstJuice, firstPair;
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        HeadlessGame game({.seed = seed});
        game.passPreloader();
        Player player(game, "seed" + std::to_string(seed));
        player.startFromMenu();
        ASSERT_TRUE(player.playLevel(homeWishes()));
        player.startFromMenu();
        ASSERT_TRUE(player.playLevel(mallWishes()));
        player.startFromMenu();

        // The popups are not cleared yet: this test counts only those of the show, and clears them
        // just before it.
        player.served.clear();
        player.askers.clear();
        ASSERT_TRUE(player.playLevel(roomWishes()));
        ASSERT_TRUE(game.get("step4")) << "the show follows at once";
        EXPECT_EQ(game.text("scoreText"), "1800");
        EXPECT_EQ(player.served.size(), 18u);
        // Finds who was first to ask for a wish, counting only the given bubbles. served and
        // askers run in parallel: the same index is the same wish. If none is found the result is
        // empty, which the comparison of the sets at the end then reports as an unexpected name.
        const auto firstOf = [&](std::string_view wish, std::initializer_list<std::string_view> bubbles) {
            for (std::size_t step = 0; step < player.served.size(); ++step)
                if (player.served[step] == wish &&
                    std::ranges::find(bubbles, player.askers[step]) != bubbles.end())
                    return player.askers[step];
            return std::string();
        };
        firstJuice.insert(firstOf("wantJuice", {"bubbleL", "bubbleM"}));

        player.served.clear();
        player.popups.clear();
        player.askers.clear();
        // No start from the menu here, since the show follows the room directly. It carries the
        // score on: 1800 from the room and 9 wishes of 100 make the 2700 below.
        ASSERT_TRUE(player.playLevel(showWishes()));
        EXPECT_EQ(player.served.size(), 9u);
        firstPair.insert(firstOf("clickMe", {"bubbleL", "bubbleJ"}));
        ASSERT_EQ(player.popups.size(), 1u);
        EXPECT_THAT(player.popups[0], StartsWith("levelUp 2700 "));
        ASSERT_TRUE(game.get("tutorial"));
        EXPECT_EQ(game.clip("tutorial").currentFrame(), 5);
    }
    EXPECT_THAT(firstJuice, UnorderedElementsAre("bubbleL", "bubbleM"));
    EXPECT_THAT(firstPair, UnorderedElementsAre("bubbleL", "bubbleJ"));
}

/// The whole game from the preloader to the win screen and back to the menu. The player paints the cheeks
/// green first in one game and red first in the other.
TEST(Playthrough, TheWholeGameIsWonAndTheWinScreenAddsItUp) {
    // One odd and one even seed, as the swap below depends on it.
    for (const std::uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        HeadlessGame game({.seed = seed});
        game.passPreloader();
        Player player(game, "game" + std::to_string(seed));
        ASSERT_TRUE(playEpisodesBefore(player, 4));

        // A copy, so that the swap stays within this game and does not reach the book that other
        // tests read.
        WishBook dressing = dressingWishes();
        if (seed % 2 == 0)
            std::swap(dressing.glowing[0], dressing.glowing[1]);
        player.startFromMenu();
        ASSERT_TRUE(player.playLevel(dressing));
        ASSERT_TRUE(game.get("step6")) << "the second show follows at once";
        EXPECT_EQ(game.text("scoreText"), "1900");
        ASSERT_TRUE(player.playLevel(finaleWishes()));

        // The popups were never cleared, so they cover the whole game: a task-up and a level-up
        // for each of four episodes.
        ASSERT_EQ(player.popups.size(), 8u)
            << "a task-up in each of the first three episodes and in the last, and four level-ups";
        EXPECT_THAT(player.popups.back(), StartsWith("levelUp 2800 "));
        int total = 0;
        for (const std::string& popup : player.popups)
            if (popup.starts_with("levelUp")) {
                // Skips the eight characters of "levelUp " and reads two numbers. "levelUp 2800
                // 150", for example, would add 2950. A task-up brings no points.
                std::istringstream figures(popup.substr(8));
                int points = 0, bonus = 0;
                figures >> points >> bonus;
                total += points + bonus;
            }
        ASSERT_TRUE(game.get("youWin"));
        EXPECT_EQ(game.text("finalScore"), std::to_string(total));
        EXPECT_EQ(game.text("finalStar"), "8") << "a star from each popup";
        EXPECT_EQ(game.clip("youWin.mySmiley").currentFrame(), 1) << "three stars, for a quick player";
        // The order counts as well as the names: these are the views reported from the start of
        // the game to the win.
        EXPECT_THAT(game.platform().views(),
                    testing::ElementsAre("Tovarin", "Tovarin2", "Tovarin3", "Tovarin5", "TovarinGameWin"));

        game.tick(200);
        game.tap("BtnPlayAgain");
        game.tick(10);
        // Either screen will do as the way back into the game.
        EXPECT_TRUE(game.get("welcome") || game.get("tutorial"));
    }
}

/// The dressing room draws four series at random: the caps, the juice and the friends' make-up in either
/// order, and Quilla's own three make-ups in any of six. These seeds meet them all.
TEST(Playthrough, TheDressingRoomMeetsEveryOrderOfItsSeries) {
    std::set<std::string> caps, juice, friendsMakeUp, ownMakeUp;
    // Six seeds have to yield six different orders of Quilla's make-up, so each must bring one of
    // its own. A change in how the game draws its random numbers may call for other seeds.
    for (const std::uint32_t seed : {1u, 2u, 3u, 8u, 13u, 17u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        HeadlessGame game({.seed = seed});
        game.passPreloader();
        Player player(game, "dressing" + std::to_string(seed));
        ASSERT_TRUE(playEpisodesBefore(player, 4));
        player.startFromMenu();
        // The three episodes before have filled both logs, and their caps and juices would be
        // taken for those of the dressing room.
        player.served.clear();
        player.askers.clear();
        ASSERT_TRUE(player.playLevel(dressingWishes()));

        std::string own;
        bool capSeen = false, juiceSeen = false, makeUpSeen = false;
        for (std::size_t step = 0; step < player.served.size(); ++step) {
            const std::string& wish = player.served[step];
            const std::string& asker = player.askers[step];
            // exchange() returns the old flag and sets it, so only the first match is recorded. It
            // has to stand last: && reaches it only when the wish fits, or any wish would use up
            // the flag.
            if (wish == "wantCap" && !std::exchange(capSeen, true))
                caps.insert(asker);
            // "bubbleH" is left out, as only the order among the friends is of interest here.
            if (wish == "wantJuice" && asker != "bubbleH" && !std::exchange(juiceSeen, true))
                juice.insert(asker);
            // Lipstick is asked for in more than one bubble. Only that of "bubbleM" belongs to the
            // friends' series; that of "bubbleH" goes into the string below.
            if ((wish == "wantPaint" || (wish == "wantLipstick" && asker == "bubbleM")) &&
                !std::exchange(makeUpSeen, true))
                friendsMakeUp.insert(wish);
            // Collects one letter for each make-up in the order asked: lipstick, eye-liner,
            // blusher gives "LEB". Three different letters have 3 * 2 * 1 = 6 orders.
            if (asker == "bubbleH" && (wish == "wantLipstick" || wish == "wantLiner" || wish == "wantBrush"))
                own += wish == "wantLipstick" ? 'L' : wish == "wantLiner" ? 'E' : 'B';
        }
        ownMakeUp.insert(own);
    }
    EXPECT_EQ(caps.size(), 2u);
    EXPECT_EQ(juice.size(), 2u);
    EXPECT_EQ(friendsMakeUp.size(), 2u);
    EXPECT_EQ(ownMakeUp.size(), 6u) << "every order of lipstick, eye-liner and blusher";
}

} // namespace
} // namespace tovarin
