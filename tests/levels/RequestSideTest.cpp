/*
 * Drives one request bubble and one waiting character by hand, a call per tick. Asking for a wish
 * only marks the bubble to be shown; repeated openBubble calls then count down and start it once
 * it is shut. Waiting runs apart from that: after startWaiting, growImpatient counts ticks and now
 * and then climbs the pose through the mood ladder, handing back the sound of that step.
 */
#include "levels/kit/RequestSide.h"
#include "levels/kit/MoodLadder.h"
#include "support/ArtBench.h"

namespace tovarin {
namespace {

/// A bubble that opens over four frames and shows the wish that it is asked for, beside a pose clip.
class RequestSides : public ArtBench {
protected:
    // Members are initialised in the order they are declared, so the scene must come before the
    // side and the girl, which look up their clips in it.
    Clip& scene =
        show(R"(<g id="bubbleH"><g id="hint" class="pages"><g id="wantPen"/><g id="thinkAnim1"/></g></g>
                          <g id="girl"/>)",
             R"([bubbleH]
                          labels = { canAct = 5 }
                          stops = "1, 5"
                          [girl.poses]
                          normal = ""
                          watch = ""
                          tense = ""
                          sobbing = "")");
    RequestSide side{scene.child("bubbleH")};
    Clip& girl = scene.child("girl");
    const MoodLadder ladder{{{"normal", "watch", "watch"},
                             {"watch", "tense", "tense"},
                             {"tense", "sobbing", "sob"},
                             {"sobbing", "tense", "tense"}},
                            {},
                            {""}};
};

TEST_F(RequestSides, ABubbleOpensOnTheFifthTickAndOnlyOnceShut) {
    // Frame 2 is part of the opening, so the bubble counts as open and ten calls leave the wish
    // pending.
    side.bubble.gotoAndPlay(2);
    side.ask("wantPen");
    for (int ticks = 0; ticks < 10; ++ticks)
        side.openBubble();
    EXPECT_TRUE(side.showBubble) << "it waits while the bubble is open";

    side.bubble.gotoAndStop(1);
    // The frame is read before each call: four calls leave it at 1 and the fifth moves it to 2.
    // The ten calls made while it was open have not shortened this wait.
    for (int ticks = 1; ticks <= 5; ++ticks) {
        EXPECT_EQ(side.bubble.currentFrame(), 1) << ticks;
        side.openBubble();
    }
    EXPECT_EQ(side.bubble.currentFrame(), 2);
    EXPECT_EQ(side.bubble.child("hint").currentLabel(), "wantPen");
    EXPECT_FALSE(side.showBubble);
}

TEST_F(RequestSides, AWaitingCharacterStepsEverySixtyTicksWithItsSounds) {
    girl.gotoAndStop("normal");
    side.startWaiting();
    std::vector<std::pair<int, std::string>> steps;
    // Ticks without a step return an empty sound and are skipped. The first step comes on tick 61,
    // the next ones sixty apart, so 241 ticks are just enough to see the swing back from sobbing
    // to tense.
    for (int tick = 1; tick <= 241; ++tick)
        if (const std::string_view sound = side.growImpatient(&girl, ladder); !sound.empty())
            steps.emplace_back(tick, girl.currentLabel() + " " + std::string(sound));
    EXPECT_THAT(steps, testing::ElementsAre(std::pair{61, "watch watch"}, std::pair{121, "tense tense"},
                                            std::pair{181, "sobbing sob"}, std::pair{241, "tense tense"}));
}

TEST_F(RequestSides, AThoughtStartsNoWaitingAndNobodyCarriedGrowsImpatient) {
    side.bubble.child("hint").gotoAndStop("thinkAnim1");
    side.startWaiting();
    EXPECT_TRUE(side.isWaiting);
    side.waitingTime = 100;
    // With no pose to climb, the call returns no sound and leaves the count at 100, neither
    // advanced nor reset.
    EXPECT_EQ(side.growImpatient(nullptr, ladder), "");
    EXPECT_EQ(side.waitingTime, 100);
}

} // namespace
} // namespace tovarin
