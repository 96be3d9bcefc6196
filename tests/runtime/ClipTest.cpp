/*
 * Checks how clips keep time: the order in which one tick moves frames, sends events, steps tweens
 * and runs scripts, and what a jump has finished when it returns. The tests share a small scene, a
 * pose clip `girl` beside a six-frame `lamp`, moved by jumps and ticks. Scripts and listeners
 * append to one log, so its entries show the order of the calls.
 */
#include "runtime/Tween.h"
#include "runtime/display/TextField.h"
#include "support/ArtBench.h"

namespace tovarin {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// A pose clip, `girl`, whose "wave" holds an animation of five frames.
class Clips : public ArtBench {
protected:
    Clips() { scene.addScript("waving", 1, note("wave 1")); }

    Clip::FrameScript note(std::string text) {
        return [this, text](Clip&) { log.push_back(text); };
    }

    // Frame 1 of girl is "blank" and frame 2 "wave". The glow has two separate runs, frame 2 and
    // frames 5 to 6.
    Clip& scene = show(R"(<g id="girl"/>
        <g id="lamp"><rect id="bulb" width="10" height="10"/><rect id="shade" width="40" height="5"/>
        <rect id="glow" width="10" height="5"/></g>)",
                       R"([girl.poses]
        blank = ""
        wave = { symbol = "waving", name = "arm", length = 5 }
        [lamp]
        length = 6
        labels = { on = 2, dim = 5 }
        bulb = { during = "2-4", x = "2:0, 4:100 linear" }
        glow = { during = "2, 5-6" })");
    // Members are built in the order they are declared, so `scene` must stand above the clips
    // looked up in it.
    Clip& girl = scene.child("girl");
    Clip& lamp = scene.child("lamp");
    std::vector<std::string> log;
};

TEST_F(Clips, ATickAdvancesThenSendsTheFrameEventThenStepsTweensThenRunsScripts) {
    Tween tween(scene);
    // The tween lasts one tick of 40 ms, so that it ends in the same tick as the event and the
    // script.
    tween.start(
        40ms, ease::linear, [](double) {}, [&] { log.push_back("tween"); });
    scene.addScript("lamp", 2, note("script"));
    scene.listen(EventType::Frame,
                 [&](const Event&) { log.push_back("frame " + std::to_string(lamp.currentFrame())); });
    tick();
    EXPECT_THAT(log, ElementsAre("frame 2", "tween", "script"));
}

TEST_F(Clips, AJumpIsCompleteBeforeItReturns) {
    scene.addScript("girl", 2, [&](Clip&) { log.push_back(girl.find("arm") ? "has arm" : "no arm"); });
    girl.gotoAndStop("wave");
    EXPECT_THAT(log, ElementsAre("wave 1", "has arm"));
    tick();
    EXPECT_EQ(girl.child("arm").currentFrame(), 2);
}

TEST_F(Clips, AJumpToTheSameFrameOnlyStopsOrStartsAndStepsStayInside) {
    girl.gotoAndStop("wave");
    tick(2);
    // The arm is at frame 3 by now. Building it anew would put it back at frame 1 and log "wave 1"
    // again.
    girl.gotoAndPlay("wave");
    EXPECT_TRUE(girl.playing());
    girl.nextFrame();
    EXPECT_EQ(girl.currentFrame(), 2);
    EXPECT_EQ(girl.child("arm").currentFrame(), 3);
    EXPECT_THAT(log, ElementsAre("wave 1"));
    lamp.gotoAndStop(1);
    lamp.prevFrame();
    EXPECT_EQ(lamp.currentFrame(), 1);
}

TEST_F(Clips, APendingScriptNeverRunsOnceItsFrameIsLeftOrItsClipRemoved) {
    scene.addScript("waving", 2, note("wave 2"));
    scene.addScript("lamp", 2, note("lamp 2"));
    girl.gotoAndStop("wave");
    // The tick has brought arm and lamp to frame 2, but their scripts are still to run when this
    // listener moves both clips on.
    scene.listen(EventType::Frame, [&](const Event&) {
        girl.gotoAndStop("blank");
        lamp.gotoAndPlay(5);
    });
    tick();
    EXPECT_THAT(log, ElementsAre("wave 1"));
}

TEST_F(Clips, LabelsAndChildrenFollowTheFramesAndTheClipLoops) {
    const DisplayObject* shade = lamp.find("shade");
    std::vector<std::string> seen;
    for (int i = 0; i < 7; ++i, tick())
        seen.push_back(lamp.currentLabel() + (lamp.find("bulb") ? "+" : ""));
    EXPECT_THAT(seen, ElementsAre("", "on+", "on+", "on+", "dim", "dim", ""));

    // Seven ticks have left the lamp on frame 2 again; one more brings frame 3, halfway from x = 0
    // to 100.
    lamp.child("bulb").visible = false;
    tick();
    EXPECT_FALSE(lamp.child("bulb").visible) << "one object for the whole range";
    EXPECT_EQ(lamp.child("bulb").x, 50);
    EXPECT_EQ(lamp.childIndex(lamp.child("bulb")), 0u);
    EXPECT_EQ(lamp.find("shade"), shade);

    lamp.gotoAndStop(2);
    lamp.child("glow").visible = false;
    lamp.gotoAndStop(5);
    EXPECT_TRUE(lamp.child("glow").visible) << "a second run of frames is a second object";
}

TEST_F(Clips, BoundsAreWhatShowsNowInStageUnits) {
    lamp.moveTo({300, 100});
    lamp.setScale(-2, 2);
    EXPECT_EQ(lamp.bounds(), (Rect{220, 100, 80, 10}));
    lamp.gotoAndStop(4);
    // The bulb, 10 wide at x = 100, reaches to 300 - 2 * 110 = 80; the shade still ends at 300.
    EXPECT_EQ(lamp.bounds(), (Rect{80, 100, 220, 20}));
}

TEST_F(Clips, AScriptMayRemoveTheWholeSceneAndRunOn) {
    scene.addScript("waving", 2, [&](Clip& arm) {
        stage.root().removeChild(scene);
        // This takes away the very clip whose script is running, and its name is still read
        // afterwards.
        girl.gotoAndStop("blank");
        log.push_back("still " + arm.name);
    });
    scene.addScript("lamp", 2, note("lamp 2"));
    girl.gotoAndStop("wave");
    tick(3);
    EXPECT_THAT(log, ElementsAre("wave 1", "still arm"));
}

TEST_F(Clips, WhatTheArtLacksIsReportedAndDoesNoHarm) {
    faultsExpected = true;
    girl.gotoAndStop("dance");
    scene.child("cat").gotoAndPlay(2);
    scene.text("score").setNumber(3);
    scene.addScript("waving", 6, note("never"));
    // Asking for a missing label is reported like jumping to it, hence the second `noDance` below.
    EXPECT_FALSE(girl.isAt("dance")) << "a wait for a label that never comes";
    EXPECT_TRUE(girl.isAt("blank"));
    const auto noDance = HasSubstr(R"(bench/scene.svg: the clip "girl" has no label "dance")");
    EXPECT_THAT(platform.faults(),
                ElementsAre(noDance, HasSubstr("cat"), HasSubstr("score"), HasSubstr("frame 6"), noDance));
}

TEST_F(Clips, AScriptFindsItsSymbolAtAnyDepthAndOnlyWithinTheClip) {
    faultsExpected = true;
    scene.addScript("waving", 5, note("last wave"));
    scene.addScript("lamp", 6, note("lamp off"));
    girl.addScript("lamp", 1, note("never"));
    scene.addScript("ghost", 1, note("never"));
    EXPECT_THAT(platform.faults(), ElementsAre(HasSubstr(R"("girl" has no symbol "lamp")"),
                                               HasSubstr(R"("scene" has no symbol "ghost")")));
}

TEST_F(Clips, TweensRunOnTheClockAndEndOnce) {
    Tween tween(scene);
    tween.start(
        400ms, ease::quadOut, [&](double t) { lamp.x = 100 * t; }, [&] { log.push_back("end"); });
    // Five ticks are 200 of the 400 ms, and quadOut(0.5) = 1 - 0.5 * 0.5 = 0.75.
    tick(5);
    EXPECT_DOUBLE_EQ(lamp.x, 75);
    stage.tick();
    EXPECT_DOUBLE_EQ(lamp.x, 75) << "no time has passed";
    tick(4);
    EXPECT_TRUE(tween.playing());
    tick(3);
    EXPECT_EQ(lamp.x, 100);
    EXPECT_THAT(log, ElementsAre("end"));
    EXPECT_NEAR(ease::backOut(0.58), 1.1, 0.001);
}

} // namespace tovarin
