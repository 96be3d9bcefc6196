#include "playthrough/WishBooks.h"

namespace tovarin {
namespace {

using testing::ElementsAre;

/// The game from the menu on, played by presses alone, with one seed for each order of the random choices.
class Playthrough : public testing::TestWithParam<std::uint32_t> {
protected:
    Playthrough() {
        game.passPreloader();
        player.startFromMenu();
    }

    HeadlessGame game{{.seed = GetParam()}};
    Player player{game};
};

TEST_P(Playthrough, AtHomeEveryWishIsServedAndTheLevelUpLeadsToTheMallsCard) {
    ASSERT_TRUE(player.playLevel(homeWishes()));
    EXPECT_EQ(player.served.size(), 13u);
    ASSERT_EQ(player.popups.size(), 2u);
    EXPECT_EQ(player.popups[0], "taskUp");
    EXPECT_THAT(player.popups[1], testing::StartsWith("levelUp 1300 "));
    EXPECT_TRUE(game.get("tutorial"));
    EXPECT_EQ(game.clip("tutorial").currentFrame(), 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Playthrough, testing::Values(1u, 2u));

} // namespace
} // namespace tovarin
