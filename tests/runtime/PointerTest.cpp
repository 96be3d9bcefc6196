/*
 * Checks which shape the pointer finds at a point and which listeners hear of it. The tests share
 * one drawn scene, built afresh for each, and either ask for the target directly or send a move,
 * press and release through the stage. Handlers log names, so the order of events counts too.
 */
#include "support/ArtBench.h"

namespace tovarin {

using testing::ElementsAre;

class Presses : public ArtBench {
protected:
    std::string hit(Point place) {
        const DisplayObject* target = stage.pointer().targetAt(place);
        return target ? target->name : "nothing";
    }

    Clip& scene = show(R"svg(<rect width="400" height="400"/>
        <g id="box" transform="translate(100 100)">
          <rect width="100" height="100"/>
          <g id="_lid"><rect width="100" height="20"/><circle id="knob" cx="50" cy="10" r="10"/></g>
        </g>
        <rect id="zone" x="300" width="50" height="50" fill-opacity="0"/>
        <g id="padded"><g><circle cx="330" cy="330" r="30" fill-opacity="0"/><circle cx="330" cy="330" r="3"/></g></g>
        <g id="_plant" class="scenery"><rect x="150" y="150" width="100" height="100"/></g>)svg");
    // Declared after the scene because members are built in order and this one looks inside it.
    Clip& box = scene.child("box");
    static constexpr Point KNOB{150, 110}, LID{110, 110};
};

TEST_F(Presses, GoToTheTopmostInnermostNamedShape) {
    // {141, 101} is 12.7 from the knob's centre, past its radius of 10, so the box gets it.
    // See-through fills count: {310, 330} is 20 from the padded circle's centre, within 30, but
    // {302, 302} is 39.6 away.
    const std::pair<Point, std::string> cases[] = {
        {KNOB, "knob"},      {{141, 101}, "box"},    {LID, "box"},          {{160, 160}, "box"},
        {{310, 10}, "zone"}, {{310, 330}, "padded"}, {{302, 302}, "scene"}, {{500, 10}, "nothing"},
    };
    for (const auto& [place, name] : cases)
        EXPECT_EQ(hit(place), name) << place.x << ", " << place.y;
}

TEST_F(Presses, ObeyTheTwoSwitchesHidingAndClipping) {
    box.takePressesAsWhole();
    EXPECT_EQ(hit(KNOB), "box");
    box.ignorePresses();
    EXPECT_EQ(hit(KNOB), "scene");
    box.childrenTakePresses = true;
    EXPECT_EQ(hit(KNOB), "knob");
    // Only the box's children are let back in; its lid, which counts as the box itself, falls
    // through to the scene.
    EXPECT_EQ(hit(LID), "scene");
    box.visible = false;
    EXPECT_EQ(hit(KNOB), "scene");
    scene.clipRect = {0, 0, 100, 100};
    EXPECT_EQ(hit(KNOB), "nothing");
}

TEST_F(Presses, RiseThroughParentsEvenWhenAHandlerRemovesThem) {
    std::vector<std::string> log;
    box.listen(EventType::Press, [&](const Event&) {
        box.unlisten(EventType::Press);
        // The scene leaves the stage in mid-event yet still hears this press; the second press
        // reaches neither handler.
        stage.root().removeChild(scene);
        log.push_back("box");
    });
    scene.listen(EventType::Press,
                 [&](const Event& event) { log.push_back("scene hears " + event.target.name); });
    press(KNOB);
    press(KNOB);
    EXPECT_THAT(log, ElementsAre("box", "scene hears knob"));
}

TEST_F(Presses, MovesSendOutAndOverAndCarryAFollower) {
    std::vector<std::string> log;
    scene.listen(EventType::Out, [&](const Event& event) { log.push_back("out " + event.target.name); });
    scene.listen(EventType::Over, [&](const Event& event) { log.push_back("over " + event.target.name); });
    stage.resize({1600, 480});
    press(LID);
    press(LID + Point{1, 1});
    press(KNOB);
    EXPECT_THAT(log, ElementsAre("over box", "out box", "over knob"));

    Clip& knob = box.child("knob");
    stage.pointer().lead(knob);
    press({20, 30});
    stage.pointer().letGo();
    press({0, 0});
    // The position is in the parent's coordinates: with the box at 100, 100, the point 20, 30
    // gives -80, -70.
    EXPECT_EQ(knob.position(), (Point{-80, -70}));
}

} // namespace tovarin
