#include "player/Episodes.h"
#include "player/WishBooks.h"
#include "runtime/art/Symbol.h"
#include "runtime/display/Clip.h"
#include "support/HeadlessGame.h"
#include "support/ShowHandOver.h"

namespace tovarin {
namespace {

/// The first thing shown within a clip that its art places under that name ("hat", the part worn on the
/// head), or null. What is hidden or see-through, or lies within such a thing, is not shown.
const DisplayObject* shownAs(const DisplayObject& within, std::string_view id) {
    if (!within.visible || within.alpha <= 0)
        return nullptr;
    const Clip* clip = dynamic_cast<const Clip*>(&within);
    for (const auto& child : within.children()) {
        const Clip* inner = dynamic_cast<const Clip*>(child.get());
        if (clip && inner && child->visible && child->alpha > 0)
            for (const Placement& placement : clip->symbol().placements)
                if (placement.id == id && placement.what.get() == &inner->symbol())
                    return child.get();
        if (const DisplayObject* found = shownAs(*child, id))
            return found;
    }
    return nullptr;
}

bool wearsCap(const DisplayObject& quilla) {
    return shownAs(quilla, "hat");
}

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

// A thing that belongs somewhere else flies home; it costs the bar and a look only while somebody waits, and
// only whoever waits takes the look. Quilla carried to the wrong place simply stays carried.
TEST_F(EpisodeFour, AWrongDropInTheDressingRoomCostsOnlyWhileSomebodyWaits) {
    const auto dropTheDressOn = [&](const char* who) {
        game.tap("dress");
        game.press(player.dropPlace(who));
    };
    const auto bar = [&] { return game.clip("gameBar").currentFrame(); };

    game.tick();
    const int atTheStart = bar();
    dropTheDressOn("dez1");
    EXPECT_TRUE(hears("DropSound"));
    EXPECT_EQ(bar(), atTheStart) << "nobody waits yet";
    EXPECT_EQ(game.clip("dez1").currentLabel(), "normal");
    game.tick(12);
    EXPECT_TRUE(game.visible("dress")) << "home again";

    ASSERT_TRUE(player.playUntil(dressingWishes(), "pickMe"));
    game.tap("quilla1");
    game.press(player.dropPlace("ziruz1"));
    game.tick();
    EXPECT_FALSE(hears("DropSound"));
    game.press(player.dropPlace("hitPlace"));
    EXPECT_TRUE(game.clip("quilla2").isAt("readyDiag")) << "still carried after the miss";

    ASSERT_TRUE(player.playUntil(dressingWishes(), "wantJuice", "bubbleL"));
    const std::string dez = game.clip("dez1").currentLabel(), quilla = game.clip("quilla2").currentLabel();
    const int waiting = bar();
    dropTheDressOn("ziruz1");
    EXPECT_EQ(bar(), waiting - 2);
    EXPECT_EQ(game.clip("ziruz1").currentLabel(), "tense1");
    EXPECT_TRUE(hears("TenseRose"));
    EXPECT_EQ(game.clip("dez1").currentLabel(), dez);
    EXPECT_EQ(game.clip("quilla2").currentLabel(), quilla);
}

// The first friend asks for her cap on the tenth tick, and her bubble opens on the fourteenth.
TEST_F(EpisodeFour, TheDressingRoomLeftAloneEndsOnTheLoseScreen) {
    EXPECT_EQ(game.text("txtTime"), "05:00");
    const auto opened = [&] {
        std::vector<std::string> asking;
        for (const char* bubble : {"bubbleH", "bubbleL", "bubbleM"})
            if (game.clip(bubble).currentFrame() > 1)
                asking.push_back(game.clip(std::string(bubble) + ".hint").currentLabel());
        return asking;
    };
    game.tick(13);
    EXPECT_THAT(opened(), testing::IsEmpty());
    game.tick();
    EXPECT_THAT(opened(), testing::ElementsAre("wantCap"));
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

// The new shoes come with a cap: Quilla has none before them, spins it on the way down the ramp and wears it
// from the toss onto her head to the end, in the line and when the five are carried back to it.
TEST_F(EpisodeFour, AtTheSecondShowQuillaGetsHerCapWithHerNewShoes) {
    ASSERT_TRUE(player.playLevel(dressingWishes()));
    ASSERT_TRUE(player.playUntil(finaleWishes(), "pickMe1"));
    EXPECT_FALSE(wearsCap(game.clip("quilla4"))) << "at the entrance";
    ASSERT_TRUE(player.playUntil(finaleWishes(), "wantShoes"));
    EXPECT_FALSE(wearsCap(game.clip("quilla1"))) << "in the line, waiting for her shoes";

    player.answer(finaleWishes(), "wantShoes");
    const Clip& onTheRamp = game.clip("quilla2");
    ASSERT_TRUE(onTheRamp.isAt("walkAnim"));
    EXPECT_FALSE(wearsCap(onTheRamp)) << "spun on her finger, not worn";
    ASSERT_TRUE(game.tickUntil([&] { return onTheRamp.isAt("laugh"); }, 100));
    EXPECT_TRUE(wearsCap(onTheRamp)) << "tossed onto her head";

    ASSERT_TRUE(player.playUntil(finaleWishes(), "pickMe"));
    EXPECT_TRUE(wearsCap(game.clip("quilla3")));
    game.tap("hitPlace2");
    ASSERT_TRUE(game.clip("Djodi").visible);
    const DisplayObject* carried = shownAs(game.clip("Djodi"), "_quilla");
    ASSERT_TRUE(carried);
    EXPECT_TRUE(wearsCap(*carried)) << "carried back to the line";
    game.press(player.dropPlace("hitPlace1"));
    EXPECT_TRUE(wearsCap(game.clip("quilla1"))) << "back in the line";
}

// The second show starts from the dressing room's clock, bar and points, and a replay from its level-up
// starts there again. The teacher waits longer than at the first show before she minds.
TEST_F(EpisodeFour, TheSecondShowGoesOnFromTheDressingRoomAndReplayStartsItThereAgain) {
    ASSERT_TRUE(player.playLevel(dressingWishes()));
    ASSERT_TRUE(game.get("step6"));
    const HandOver handedOver{game.text("txtTime"), "1900", game.clip("gameBar").currentFrame()};
    EXPECT_EQ(game.text("scoreText"), handedOver.points);
    EXPECT_GT(handedOver.bar, 1);
    expectTheShowGoesOnFrom(game, player, finaleWishes(), handedOver, 150, "2800");
}

} // namespace
} // namespace tovarin
