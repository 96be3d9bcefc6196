#include "platform/system/SystemPlatform.h"
#include "player/TempFolder.h"
#include "window/RealPlayer.h"
#include "window/VirtualDisplay.h"

#include <gmock/gmock.h>
#include <set>
#include <thread>

namespace tovarin {
namespace {

using namespace std::chrono_literals;

// The shipped program in a real window, clicked with a real mouse: the preloader gives way to the module.
TEST(RealWindow, AClickOnTheStartButtonLoadsTheModule) {
    const VirtualDisplay display(DEFAULT_SCREEN);
    const TempFolder folder;
    const auto errors = folder.path / "stderr";
    ChildProcess game({programFolder() / "tovarin"}, {display.variable()}, errors);
    ASSERT_TRUE(display.waitForWindow("Tovarin", 10s));

    // The stage is 800 units across the 1280 pixels, and the button sits in the middle of it.
    const int buttonX = 640, buttonY = 547;
    std::this_thread::sleep_for(1s);
    const std::vector<Pixel> preloader = display.grab();
    double changed = 0;
    for (auto waited = 0s; changed < 0.3 && waited < 20s && game.running(); waited += 1s) {
        display.click(buttonX, buttonY);
        std::this_thread::sleep_for(1s);
        changed = differingShare(preloader, display.grab());
    }

    EXPECT_GE(changed, 0.3) << "the preloader is still there";
    EXPECT_TRUE(game.running());
    EXPECT_EQ(game.stop(), 0);
    EXPECT_THAT(contentsOf(errors), testing::StartsWith("[tovarin-local] screen view: Tovarin\n"));
    EXPECT_THAT(contentsOf(errors), testing::Not(testing::HasSubstr("Cannot load")));
}

// Level 1 in the real window at the size of a common laptop, played with real clicks. The game draws its
// wishes at random, so the player reads each bubble off the screen and compares it with the pictures that a
// headless twin of the game drew at the same size, which also knows where each thing and place is.
TEST(RealWindow, LevelOneIsPlayedToItsLevelUpWithRealClicks) {
    const LevelOneScript script = learnLevelOne(DEFAULT_SCREEN);
    std::set<std::string> wishes;
    for (const Step& wish : script.wishes)
        wishes.insert(wish.name);

    const VirtualDisplay display(DEFAULT_SCREEN);
    const TempFolder folder;
    ChildProcess game({programFolder() / "tovarin"}, {display.variable()}, folder.path / "stderr");
    ASSERT_TRUE(display.waitForWindow("Tovarin", 10s));
    RealPlayer player(display, script);
    ASSERT_TRUE(player.reachMenu(20s)) << "the preloader is still there";
    ASSERT_TRUE(player.reachLevelOne(20s)) << "level 1 never showed a wish";
    const bool won = player.playLevelOne(150s);
    EXPECT_TRUE(won) << "served: " << testing::PrintToString(player.served);
    EXPECT_EQ(std::set(player.served.begin(), player.served.end()), wishes);
    EXPECT_TRUE(game.running());
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
} // namespace tovarin
