/*
 * Checks how a figure is put together from a rig, a character, outfits and motions, and how it
 * then moves and looks. Most checks read the blueprints: figureAt finds the figure behind a pose
 * label, and boneOf walks down from it by a dotted path, with no need to show the pose. Others go
 * to the display tree through clipOf, or to painted pixels through drawnAt, and for these the pose
 * clip must first be sent to the label. The last test feeds in faulty timelines and cast files and
 * reads the faults that the platform has collected.
 */
#include "runtime/art/PictureBlueprint.h"
#include "runtime/cast/FigureSymbol.h"
#include "support/ArtBench.h"

#include <chrono>

namespace tovarin {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Finds the first placement with this id, whatever frames it exists in. It throws when there is
// none, so that a wrong id ends the test with its name instead of reading past the list. The
// reference points into the symbol and lives no longer than its placements.
const Placement& placementOf(const Symbol& symbol, std::string_view id) {
    const auto found = std::ranges::find(symbol.placements, id, &Placement::id);
    if (found == symbol.placements.end())
        throw std::out_of_range("nothing is placed as " + std::string(id));
    return *found;
}

// The cast is to a reference, so a placement that holds something other than a symbol, such as a
// bare picture, throws std::bad_cast.
const Symbol& symbolOf(const Placement& placement) {
    return dynamic_cast<const Symbol&>(*placement.what);
}

/// A bone by its path from the figure: "hips.torso.armR".
const Placement& boneOf(const Symbol& figure, std::string_view path) {
    const Placement* bone = nullptr;
    // The path must name at least one bone. The step to the next symbol is also taken after the
    // last name, before the path is found to be empty, so the last bone must hold a symbol too.
    for (const Symbol* within = &figure; !path.empty(); within = &symbolOf(*bone)) {
        // Without a further dot, find gives npos, which is cut down to the length of what is left.
        // For "hips.torso" the first round takes 4 letters and drops 5, dot included; the second
        // takes "torso" and drops only the 5 there are.
        const auto dot = std::min(path.find('.'), path.size());
        bone = &placementOf(*within, path.substr(0, dot));
        path.remove_prefix(std::min(dot + 1, path.size()));
    }
    return *bone;
}

// Lists the placements in their stored order, which is also the order from back to front. It does
// not look at frames, so things that are never shown together are listed together.
std::vector<std::string> idsIn(const Symbol& symbol) {
    std::vector<std::string> ids;
    for (const Placement& placement : symbol.placements)
        ids.push_back(placement.id);
    return ids;
}

/// The figure that a pose clip shows at a label, as it was read.
const Symbol& figureAt(const Clip& poses, std::string_view label) {
    // Two steps lead to the figure: the pose clip places one symbol for each pose, and the figure
    // is placed inside that symbol. A label that the clip lacks already throws at value().
    const int frame = poses.symbol().frameOf(label).value();
    for (const Placement& pose : poses.symbol().placements)
        if (pose.existsAt(frame))
            for (const Placement& inPose : symbolOf(pose).placements)
                if (dynamic_cast<const FigureSymbol*>(inPose.what.get()))
                    return symbolOf(inPose);
    throw std::out_of_range("no figure at " + std::string(label));
}

// Gives the address of the picture and not its contents, so that tests can tell a shared picture
// from an equal one. It looks at the first placement only, and throws if there is none or if it is
// no picture.
const Picture* pictureOf(const Placement& part) {
    return dynamic_cast<const PictureBlueprint&>(*symbolOf(part).placements.at(0).what).picture.get();
}

// Searches depth first and compares addresses: a clip matches when it was made from this very
// blueprint, not from one that looks like it. The holder itself is not tested, and null means that
// nothing below it matches.
const Clip* clipShowing(const DisplayObject& holder, const Blueprint& what) {
    for (const auto& child : holder.children()) {
        const auto* clip = dynamic_cast<const Clip*>(child.get());
        if (clip && &clip->symbol() == &what)
            return clip;
        if (const Clip* deeper = clipShowing(*child, what))
            return deeper;
    }
    return nullptr;
}

/// A bone's clip in the display tree, by its path.
const Clip& clipOf(const Clip& poses, std::string_view label, std::string_view path) {
    // The bone is found in the blueprints and then looked for among what is on display now. The
    // pose clip must therefore stand at this label already; at another label the search comes back
    // empty and throws.
    const Clip* clip = clipShowing(poses, *boneOf(figureAt(poses, label), path).what);
    if (!clip)
        throw std::out_of_range("nothing shows " + std::string(path));
    return *clip;
}

} // namespace

/// The toddlers of tests/fixtures/assets/cast, each in a pose clip "kid" that stands at (400, 400).
class Figures : public ArtBench {
protected:
    // The stage gets the size of the bitmap, so pixels can be read at the coordinates in which
    // joints are given: the arm at (414, 348) is just below its shoulder at (414, 338).
    Figures() : ArtBench({.home = TOVARIN_FIXTURES}) { stage.resize(screen.size()); }

    // Puts the poses under [kid.poses] and the other argument under [kid], where it applies to the
    // whole pose clip. The ball is only defined, not placed, so that a pose can have it held.
    Clip& kid(const std::string& poses, const std::string& clip = "figure = \"tot\"") {
        const char* drawing = R"svg(<g id="kid" transform="translate(400 400)"/>)svg"
                              R"svg(<defs><circle id="ball" r="3"/></defs>)svg";
        return show(drawing, "[kid]\n" + clip + "\n[kid.poses]\n" + poses).child("kid");
    }

    Pixel drawnAt(int x, int y) {
        // Drawing first makes the pixel show the clip as it stands at this call, after any jump or
        // tick before it.
        stage.draw(screen.canvas());
        return screen.row(y)[x];
    }

    Bitmap screen{{800, 480}};
};

TEST_F(Figures, BonesHangFromTheirJointsInTheOrderOfTheRig) {
    Clip& poses = kid(R"(turned = { tracks = { armR = { rotate = 90 } }, hold = { propR = "ball" } })");
    poses.gotoAndStop("turned");
    const auto joint = [&](std::string_view path) {
        // A bone's clip has its joint as its origin, so the origin carried to the stage is where
        // the joint lies.
        return clipOf(poses, "turned", path).toStage() * Point();
    };
    const auto expectAt = [](Point point, Point wanted) {
        EXPECT_NEAR(point.x, wanted.x, 1e-9);
        EXPECT_NEAR(point.y, wanted.y, 1e-9);
    };
    expectAt(joint("hips"), {400, 370});
    expectAt(joint("hips.torso.armR"), {414, 338});
    // The upper arm turns about the shoulder, and the hand and the ball in it go round with it.
    expectAt(joint("hips.torso.armR.handR"), {394, 338});
    // A quarter turn takes (0, 20) to (-20, 0). The hand, 20 below the shoulder at rest, so lies
    // at 414 - 20 = 394, and the ball another 4 further out at 390.
    expectAt(joint("hips.torso.armR.handR.propR"), {390, 338});
    // The head shows at half the size at which it is drawn, and all of its face with it.
    expectAt(joint("hips.torso.head.eyes"), {400, 317});
    EXPECT_DOUBLE_EQ(clipOf(poses, "turned", "hips.torso.head.eyes").toStage().a, 0.5);

    // A bone's own picture stands among the bones it carries, and its place decides what it
    // covers: the tunic comes before the head and arms and so lies behind them.
    const Symbol& figure = figureAt(poses, "turned");
    EXPECT_THAT(idsIn(figure), ElementsAre("hips"));
    EXPECT_THAT(idsIn(symbolOf(boneOf(figure, "hips"))), ElementsAre("legL", "legR", "torso"));
    EXPECT_THAT(idsIn(symbolOf(boneOf(figure, "hips.torso"))),
                ElementsAre("body#tunic", "head", "armL", "armR"));
    // The hat carries nothing, and is left out.
    EXPECT_THAT(idsIn(symbolOf(boneOf(figure, "hips.torso.head"))),
                ElementsAre("hairBack", "body#head", "eyes", "nose", "mouth"));
    EXPECT_THAT(idsIn(symbolOf(boneOf(figure, "hips.torso.armR.handR.propR"))), ElementsAre("ball"));
}

TEST_F(Figures, PartsTakeTheWearersColoursAndOutfitsReplaceAddAndRecolour) {
    Clip& poses = kid(R"(plain = {}
        again = { motion = "swing" }
        caped = { wear = ["cape"] }
        other = { figure = "pip" })");
    const auto arm = [&](std::string_view label) {
        return pictureOf(boneOf(figureAt(poses, label), "hips.torso.armR.body#arm"));
    };
    constexpr Pixel TOTS_SKIN = 0xfff0c090, TOTS_LIPS = 0xffc05050, PIPS_SKIN = 0xff8d5a3b;
    const struct {
        const char* pose;
        Pixel arm, mouth, chest, crown;
    } looks[] = {
        {"plain", TOTS_SKIN, TOTS_LIPS, 0xff22b8ad, WHITE},
        {"caped", TOTS_SKIN, 0xffe0245e, 0xffff6b6b, 0xffffd23f},
        {"other", PIPS_SKIN, TOTS_LIPS, 0xff22b8ad, WHITE},
    };
    // Each pose is read at four points: upper arm, mouth, chest and crown. White at the crown is
    // the empty stage, seen where no hat is worn.
    for (const auto& look : looks) {
        poses.gotoAndStop(look.pose);
        EXPECT_THAT((std::array{drawnAt(414, 348), drawnAt(400, 329), drawnAt(400, 352), drawnAt(400, 286)}),
                    ElementsAre(look.arm, look.mouth, look.chest, look.crown))
            << look.pose;
    }
    // One picture, painted once, for every arm of the same colour.
    EXPECT_EQ(arm("plain"), arm("again"));
    // The cape recolours the mouth but not the skin, so the arm can still be shared. Pip's skin
    // differs and needs a picture of its own.
    EXPECT_EQ(arm("plain"), arm("caped"));
    EXPECT_NE(arm("plain"), arm("other"));
}

TEST_F(Figures, MotionsLoopAreCutShortAndEaseInFromWhereTheLastLeftOff) {
    Clip& poses = kid(
        R"(moving = { motions = "1-10 swing, 11-13 wave, 14- swing", tracks = { armR = { rotate = 5 } } })");
    const Symbol& figure = figureAt(poses, "moving");
    // The rotation of 5 from the pose's tracks is added to that of the motions: swing alone gives
    // 0, 10, 20, 30 and begins again.
    const Track& arm = boneOf(figure, "hips.torso.armR").motion.rotate;
    // A new motion takes over across four frames, along half a cosine wave from the last rotation
    // shown. Frame 11 is 0.854 of the old 15 and 0.146 of the wave's 5, or 13.54. Frame 15 is the
    // middle of the way back: (-107.34 + 15) / 2 = -46.17. At frame 17 nothing of the wave is
    // left. The wave has only three frames, so it is cut off before it has fully taken over.
    const double wanted[] = {5,      15,     25,      35, 5, 15, 25, 35, 5, 15, // swinging, and again
                             13.54,  -31.67, -107.34,      // into the wave, which is cut short
                             -90.89, -46.17, 5.62,    35}; // and back to swinging
    for (int frame = 1; frame <= 17; ++frame)
        EXPECT_NEAR(arm.at(frame), wanted[frame - 1], 0.01) << "frame " << frame;
    // "14-" names no end, so the swing runs for one round of its four frames, 14 to 17.
    EXPECT_EQ(figure.length, 17);

    // What does not move, or only where the wave was cut off, has no tracks to follow.
    for (const char* still : {"hips", "hips.torso.armL", "hips.torso.armR.handR"})
        EXPECT_FALSE(boneOf(figure, still).motion.moves()) << still;

    poses.gotoAndStop("moving");
    // The pose clip is stopped, but the figure inside it plays on: three ticks bring it from frame
    // 1 to frame 4, where the swing gives 30 + 5.
    tick(3);
    EXPECT_NEAR(clipOf(poses, "moving", "hips.torso.armR").rotation, 35, 1e-9);

    // A motion may begin part-way through: two who set off together need not step in time.
    Clip& late = kid(R"(late = { motions = "1-6 swing from 3" })");
    const Track& lateArm = boneOf(figureAt(late, "late"), "hips.torso.armR").motion.rotate;
    // Nothing is added here, so these are the swing's own rotations. Frame 1 shows its third, 20;
    // frame 2 its last, 30; and frame 3 goes round to 0.
    for (const auto& [frame, rotation] : {std::pair{1, 20.0}, {2, 30.0}, {3, 0.0}, {4, 10.0}, {6, 30.0}})
        EXPECT_NEAR(lateArm.at(frame), rotation, 0.01) << "frame " << frame;

    Clip& reaching = kid(R"(reaching = { motion = "reach" })");
    const Symbol& reach = figureAt(reaching, "reaching");
    EXPECT_EQ(boneOf(reach, "hips.torso.armR").motion.rotate.at(1), 40) << "its rig's own move";
    EXPECT_EQ(boneOf(reach, "hips.torso.armR.handR").motion.rotate.at(1), 5) << "and the others'";

    Clip& breathing = kid(R"(breathing = { motion = "breathe", length = 6 })");
    const Track& stepped = boneOf(figureAt(breathing, "breathing"), "hips.torso.armR").motion.rotate;
    // Each rotation is held for two frames and then jumps. A smooth track from 0 at frame 1 to 20
    // at frame 3 would give 10 at frame 2.
    for (const auto& [frame, rotation] : {std::pair{1, 0.0}, {2, 0.0}, {3, 20.0}, {4, 20.0}, {5, 0.0}})
        EXPECT_NEAR(stepped.at(frame), rotation, 0.01) << "frame " << frame;
}

TEST_F(Figures, ExpressionsChangeByFrameAndKeepTheirOwnTimelines) {
    Clip& poses = kid(R"(chatting = { motion = "chatter", length = 8 }
        resting = {})");
    const Symbol& head = symbolOf(boneOf(figureAt(poses, "chatting"), "hips.torso.head"));
    std::vector<std::string> mouths;
    // With frames in the outer loop the list follows time. Eight entries for eight frames also
    // show that there is one mouth at a time, with neither gaps nor overlaps.
    for (int frame = 1; frame <= 8; ++frame)
        for (const Placement& mouth : symbolOf(placementOf(head, "mouth")).placements)
            if (mouth.existsAt(frame))
                mouths.push_back(mouth.id);
    EXPECT_THAT(mouths, ElementsAre("face#mouthO", "face#mouthO", "face#mouthSmile", "face#mouthSmile",
                                    "face#mouthO", "face#mouthO", "face#mouthSmile", "face#mouthSmile"));
    EXPECT_THAT(idsIn(symbolOf(placementOf(head, "eyes"))), ElementsAre("face#eyesHappy"));
    // A nose drawn without expressions shows itself.
    EXPECT_THAT(idsIn(symbolOf(placementOf(head, "nose"))), ElementsAre("face#nose"));

    poses.gotoAndStop("resting");
    tick(3);
    const Clip& eyes = clipOf(poses, "resting", "hips.torso.head.eyes");
    // This has to stop the test when it fails, since the first child is used below.
    ASSERT_EQ(eyes.children().size(), 1u);
    EXPECT_EQ(eyes.currentFrame(), 1);
    // The bone stays at frame 1 while the drawing inside it counts on, 1 + 3 ticks = 4.
    EXPECT_EQ(dynamic_cast<const Clip&>(*eyes.children()[0]).currentFrame(), 4)
        << "the eyes blink by themselves";
}

TEST_F(Figures, SeenFromTheSideBonesShowTheirSideViewsAndTheFarArmGoesBehind) {
    Clip& poses = kid(R"(turning = { motions = "1-4 sideways, 7-10 chatter" })", "figure = \"tad\"");
    const Symbol& figure = figureAt(poses, "turning");
    // Unlike idsIn, this keeps only what exists at the frame, for a bone that changes with the
    // view holds placements for both views.
    const auto shownAt = [&](std::string_view path, int frame) {
        std::vector<std::string> ids;
        for (const Placement& placement : symbolOf(boneOf(figure, path)).placements)
            if (placement.existsAt(frame))
                ids.push_back(placement.id);
        return ids;
    };
    // Still from the side while the figure holds between motions, and from the front once it faces us.
    for (const int frame : {1, 6}) {
        // The order changes with the view: the far arm comes before the tunic here and after it
        // from frame 7 on.
        EXPECT_THAT(shownAt("hips.torso", frame),
                    ElementsAre("armUpperL", "body#tunicSide", "head", "armUpperR"));
        EXPECT_THAT(shownAt("hips.torso.head.eyes", frame), ElementsAre("face#eyesNormalSide"));
        EXPECT_THAT(shownAt("hips.torso.head.mouth", frame), ElementsAre("face#mouthSmileSide"));
        // Nothing is drawn of the nose from the side; the arm looks the same from anywhere.
        EXPECT_THAT(shownAt("hips.torso.head.nose", frame), testing::IsEmpty());
        EXPECT_THAT(shownAt("hips.torso.armUpperR", frame), ElementsAre("body#arm"));
    }
    // Frame 7 is the first of the chatter. Rotations ease into a new motion, but view and
    // expressions change at once.
    EXPECT_THAT(shownAt("hips.torso", 7), ElementsAre("body#tunic", "head", "armUpperL", "armUpperR"));
    EXPECT_THAT(shownAt("hips.torso.head.eyes", 7), ElementsAre("face#eyesHappy"));
    EXPECT_THAT(shownAt("hips.torso.head.mouth", 7), ElementsAre("face#mouthO"));
    EXPECT_THAT(shownAt("hips.torso.head.nose", 7), ElementsAre("face#nose"));

    // Where the far arm crosses the edge of the tunic, the tunic covers it only from the side.
    constexpr Pixel SKIN = 0xfff0c090, SIDE_TUNIC = 0xff2e86de;
    poses.gotoAndStop("turning");
    EXPECT_EQ(drawnAt(388, 358), SIDE_TUNIC);
    // Seven ticks take the figure from frame 1 to frame 8, well within the chatter and so seen
    // from the front.
    tick(7);
    EXPECT_EQ(drawnAt(388, 358), SKIN);
}

TEST_F(Figures, APoseTakesTheFigureAndOutfitsOfItsClip) {
    Clip& poses = kid(R"(blank = ""
        caped = {}
        bare = { wear = [] }
        bald = { wear = ["cape", "bald"] }
        pip = { figure = "pip" })",
                      "figure = \"tot\"\nwear = [\"cape\"]");
    const auto head = [&](std::string_view label) {
        return idsIn(symbolOf(boneOf(figureAt(poses, label), "hips.torso.head")));
    };
    EXPECT_THAT(head("caped"), ElementsAre("hairBack", "body#head", "eyes", "nose", "mouth", "hat"));
    // A pose's own list replaces that of its clip and is not added to it: an empty one takes off
    // the cape, hat and all. That is why the next pose names the cape again beside "bald", and so
    // keeps the hat while losing the hair.
    EXPECT_THAT(head("bare"), ElementsAre("hairBack", "body#head", "eyes", "nose", "mouth"));
    EXPECT_THAT(head("bald"), ElementsAre("body#head", "eyes", "nose", "mouth", "hat"));
    // This pose names only another figure, so the clip's cape still applies and brings its hat.
    // Pip has no back hair or nose to list.
    EXPECT_THAT(head("pip"), ElementsAre("body#head", "eyes", "mouth", "hat"));

    // A figure that no pose shows is no fault.
    show(R"(<g id="stand"/>)", "[stand]\nfigure = \"tot\"\n[stand.poses]\nblank = \"\"");
}

TEST_F(Figures, WhatIsNotThereIsRefusedWithItsFileLineAndName) {
    faultsExpected = true;
    const auto posed = [](const std::string& pose) {
        return "[kid]\nfigure = \"tot\"\n[kid.poses]\n" + pose;
    };
    const std::string tot = "[tot]\nrig = \"tot\"\n";
    // A case with a file puts its contents in place of that cast file; the others spoil only the
    // timeline. Ranges of motions may leave gaps but not overlap, and "from" must be one of the
    // motion's own frames, 1 to 4 for the swing. An expression's name is added to that of the part
    // with a capital, so "grumpy" on "face#mouth" asks for "face#mouthGrumpy", and a part with no
    // expression given asks for "Normal".
    const struct {
        std::string file, contents, timeline, told;
    } cases[] = {
        {"", "", posed(R"(a = { figure = "nobody" })"), ".toml:4: there is no character \"nobody\""},
        {"", "", posed(R"(a = { wear = ["cape", "ghost"] })"), ".toml:4: there is no outfit \"ghost\""},
        {"", "", posed(R"(a = { motion = "ghost" })"), ".toml:4: there is no motion \"ghost\""},
        {"", "", posed(R"(a = { motions = "1-5 swing, 6- ghost" })"),
         ".toml:4: there is no motion \"ghost\""},
        {"", "", posed(R"(a = { motions = "1-5 swing, 4-8 wave" })"), ".toml:4: cannot read the motions"},
        {"", "", posed(R"(a = { motions = "1-5 swing from 0" })"), ".toml:4: cannot read the motions"},
        {"", "", posed(R"(a = { motions = "1-5 swing from 5" })"), ".toml:4: cannot read the motions"},
        {"", "", posed(R"(a = { motion = "wave", motions = "1- wave" })"), ".toml:4: a figure has either"},
        {"", "", posed(R"(a = { tracks = { tail = { rotate = 5 } } })"),
         ".toml:4: the tot rig has no bone \"tail\""},
        {"", "", posed(R"(a = { tracks = { armR = { spin = 5 } } })"),
         ".toml:4: \"spin\" means nothing here"},
        {"", "", posed(R"(a = { hold = { propR = "ghost" } })"), ".toml:4: there is no symbol \"ghost\""},
        {"", "", "[kid]\nmotion = \"wave\"", ".toml:2: \"motion\" means nothing here"},
        {"cast/characters.toml", tot + "parts = { torso = \"body#ghost\" }", posed("a = {}"),
         "cast/characters.toml:3: there is no symbol \"body#ghost\""},
        {"cast/characters.toml", tot + "parts = { torso = \"gone#tunic\" }", posed("a = {}"),
         "cast/characters.toml:3: there is no symbol \"gone#tunic\""},
        {"cast/characters.toml", tot + "parts = { mouth = \"face#lips\" }", posed("a = {}"),
         "cast/characters.toml:3: there is no symbol \"face#lipsNormal\""},
        {"cast/characters.toml", tot + "parts = { tail = \"body#arm\" }", posed("a = {}"),
         "cast/characters.toml:3: the tot rig has no bone \"tail\""},
        {"cast/characters.toml", "[tot]\nrig = \"giant\"", posed("a = {}"),
         "cast/characters.toml:2: there is no rig \"giant\""},
        {"cast/characters.toml", tot + "palette = { skin = \"red\" }", posed("a = {}"),
         "cast/characters.toml:3: \"red\" is not a colour"},
        {"cast/characters.toml", tot + "palette = { shoe = \"#000\" }", posed("a = {}"),
         "cast/characters.toml:3: parts take no colour \"shoe\""},
        {"cast/characters.toml", tot + "part = {}", posed("a = {}"),
         "cast/characters.toml:3: \"part\" means nothing"},
        {"cast/motions.toml", "[frown]\nface = { mouth = \"grumpy\" }", posed(R"(a = { motion = "frown" })"),
         "cast/motions.toml:2: there is no symbol \"face#mouthGrumpy\""},
        {"cast/motions.toml", "[frown]\nface = { mouth = \"3:o, 1:smile\" }",
         posed(R"(a = { motion = "frown" })"), "cast/motions.toml:2: cannot read the expressions"},
        {"cast/motions.toml", "[frown]\nface = { hands = \"up\" }", posed(R"(a = { motion = "frown" })"),
         "cast/motions.toml:2: \"hands\" has no expressions"},
        {"cast/motions.toml", "[frown]\nview = \"back\"", posed(R"(a = { motion = "frown" })"),
         "cast/motions.toml:2: \"view\" is \"front\" or \"side\""},
        {"cast/motions.toml", "[frown]\n\ntail = { rotate = 5 }", posed(R"(a = { motion = "frown" })"),
         "cast/motions.toml:3: the tot rig has no bone \"tail\""},
        {"cast/rig.toml", "[tot]\nhips = {}\narm = { parent = \"torso\" }", posed("a = {}"),
         "cast/rig.toml:3: \"torso\" must be a bone written above \"arm\""},
    };
    for (const auto& [file, contents, timeline, told] : cases) {
        if (!file.empty())
            platform.files[file] = contents;
        // Faults pile up over the cases, so each case counts from here: it must add exactly one,
        // and the check must stop the test on failure before back() is read.
        const std::size_t before = platform.faults().size();
        EXPECT_TRUE(show("<g id='kid'/><defs><g id='ball'/></defs>", timeline).children().empty()) << told;
        ASSERT_EQ(platform.faults().size(), before + 1) << told;
        EXPECT_THAT(platform.faults().back(), HasSubstr(told));
        // The next case must find the fixture's own file again, not the one put in its place here.
        platform.files.erase(file);
    }
}

} // namespace tovarin
