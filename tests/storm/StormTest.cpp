#include "storm/Storm.h"
#include "player/WishBooks.h"
#include "storm/TenGames.h"

#include <gmock/gmock.h>

namespace tovarin {
namespace {

using testing::AnyOf;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

std::string said(const StormReport& report) {
    std::string text;
    for (const Finding& fault : report.faults)
        text += "event " + std::to_string(fault.event) + " (" + fault.where + "): " + fault.what + "\n";
    return text;
}

/// A short storm from each episode, as the seed chooses it: nothing breaks, and afterwards the scripted
/// player still wins the level in hand.
TEST(Storm, AToddlerBreaksNothingInAnyEpisodeAndTheLevelCanStillBeWon) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const StormReport report = Storm(seed).run(1500);
        EXPECT_THAT(report.faults, IsEmpty()) << said(report);
        EXPECT_THAT(report.ending, AnyOf(StartsWith("won"), StartsWith("ran out of time")));
        EXPECT_GT(report.places.at("pauseScreen"), 0);
    }
}

/// The watch finds each kind of fault that it looks for.
TEST(Storm, TheWatchFindsAFaultASoundUnderThePauseAndALoopThatOutlivesItsLevel) {
    StormReport report;
    PlayableGame game;
    Watch watch(game, report);
    game.afterTick = [&] { watch.look(); };
    game.passPreloader();
    Player player(game);
    player.startFromMenu();
    game.tick(5);
    ASSERT_EQ(watch.level(), "level1");

    game.platform().reportFault("a clip has no label");
    watch.look();
    ASSERT_EQ(report.faults.size(), 1u);
    EXPECT_THAT(report.faults[0].what, HasSubstr("a clip has no label"));

    // Sounds that the game plays past its own volumes.
    const auto loud = game.platform().audio().play("sounds/effects/LaughSound.ogg", 10, 1);
    game.tap("btnPause");
    game.tick();
    EXPECT_EQ(watch.screen(), "pauseScreen");
    EXPECT_THAT(report.faults,
                testing::Contains(Field(&Finding::what, "LaughSound is heard while the game is paused")));
    game.tap("pauseScreen.BtnHome");
    game.tick(20);
    EXPECT_EQ(watch.level(), "");
    EXPECT_THAT(report.faults,
                testing::Contains(Field(&Finding::what, "LaughSound goes on looping after level1 is over")));
}

/// Ten whole games in one run leave the heap where the first left it, but for the record of screen views
/// that the headless machine keeps. The address sanitizer keeps its own heap, which this cannot read.
TEST(Storm, TenGamesInOneRunLeaveTheHeapWhereTheFirstLeftIt) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's heap is not the one measured";
#endif
    const std::vector<std::size_t> heap = heapAfterGames(10);
    ASSERT_EQ(heap.size(), 10u);
    EXPECT_LT(static_cast<long>(heap.back()) - static_cast<long>(heap.front()), 16 * 1024);
}

} // namespace
} // namespace tovarin
