/*
 * Feeds small SVG drawings and TOML timelines to the art reader from files held in memory, and
 * checks the clips that come out, the faults reported and how long the art is kept. ArtBench
 * supplies the stage, the platform with its files and show(), which puts a drawing on the stage.
 * The ReadAhead tests split the reading into steps and take the files away afterwards, so that
 * anything not really read in advance shows up as a fault.
 */
#include "runtime/art/ArtReadAhead.h"
#include "runtime/art/Symbol.h"
#include "runtime/display/TextField.h"
#include "support/ArtBench.h"

namespace tovarin {

using ArtReading = ArtBench;

TEST_F(ArtReading, AFaultIsOneLineWithItsFileAndLine) {
    // These tests cause faults on purpose and say so before the first one.
    faultsExpected = true;
    const struct {
        std::string drawing, timelines, told;
    } cases[] = {
        {"\n<g>\n</svg>", "", ".svg:3: "},
        {"<g id='a'/>\n<g id='a'/>", "", ".svg:2: the id \"a\" is used twice"},
        {"\n<use id='a' href='#ghost'/>", "", ".svg:2: there is no symbol \"#ghost\""},
        {"<rect fill='url(#ghost)'/>", "", ".svg:1: nothing has the id \"ghost\""},
        {"<g id='a'><use id='b' href='#a'/></g>", "", "\"a\" holds itself"},
        {"<g id='a' transform='twist(3)'/>", "", ".svg:1: cannot read the transform"},
        {"<use href='../gone.svg#a'/>", "", "assets/gone.svg: the file is missing"},
        {"<g id='a'/>", "[a]\nlength = = 3", ".toml:2: "},
        {"<g id='a'/>", "[a]\n\nlenght = 3", ".toml:3: \"lenght\" means nothing here"},
        {"<g id='a'/>", "[a]\nx = '5:1, 2:0'", ".toml:2: cannot read the keys"},
        {"<g id='a'/>", "[a]\nstops = '3-x'", ".toml:2: cannot read the frames"},
        {"<g id='a'/>", "[a]\nlength = 2\nlabels = { end = 3 }", ".toml:1: \"a\" names a frame"},
        {"<g id='a'/>", "[a]\nleg = { x = 1 }", ".toml:2: \"leg\" must either be drawn"},
    };
    for (const auto& [drawing, timelines, told] : cases) {
        // Faults pile up from case to case, so each one is judged by what it adds: exactly one,
        // even where a single mistake could upset several things. The clip stays empty.
        const std::size_t before = platform.faults().size();
        EXPECT_TRUE(show(drawing, timelines).children().empty());
        ASSERT_EQ(platform.faults().size(), before + 1) << told;
        EXPECT_THAT(platform.faults().back(), testing::HasSubstr(told));
    }
}

TEST_F(ArtReading, SymbolsComeFromOtherFilesAndAreFreedWithTheirLastClip) {
    // With the class "pages" each child is a frame of its own, labelled with its id: "ace" first,
    // then "king".
    platform.files["props/bench.svg"] = R"svg(<svg><defs><g id="cards" class="pages">
        <rect id="ace" width="10" height="10"/><g id="king"><text id="rank">K</text></g></g></defs></svg>)svg";
    Clip& scene =
        show(R"svg(<g transform="scale(2)"><use id="hand.2" href="../props/bench.svg#cards" x="5"/></g>)svg");
    // The name of the child ends before the dot of "hand.2". Its bounds show both transforms: the
    // shift of 5 and the size of 10 are doubled by the scale to 10 and 20.
    Clip& hand = scene.child("hand");
    tick();
    EXPECT_EQ(hand.currentLabel(), "ace");
    EXPECT_EQ(hand.bounds(), (Rect{10, 0, 20, 20}));
    hand.gotoAndStop("king");
    EXPECT_EQ(scene.text("hand.rank").text(), "K");

    // A weak pointer watches the symbol without keeping it alive. The scene's clips were its last
    // users, so it must be gone one tick after they leave the stage.
    const auto art = hand.symbol().weak_from_this();
    stage.root().removeChild(scene);
    tick();
    EXPECT_TRUE(art.expired());
}

/// A scene with a part of its own, a part from another file and a timeline. Once read ahead for so many
/// steps, its files are gone: whatever the scene still had to read would be a fault.
class ReadAhead : public ArtBench {
protected:
    ReadAhead() { writeFiles(); }

    void writeFiles() {
        platform.files["ahead/props.svg"] = R"svg(<svg><g id="cup"><circle r="4"/></g></svg>)svg";
        platform.files["ahead/scene.svg"] = R"svg(<svg><g id="box"><rect width="10" height="10"/></g>
            <use id="a" href="#box"/><use id="b" href="#box" x="20"/><use id="c" href="props.svg#cup"/></svg>)svg";
        platform.files["ahead/scene.toml"] = "[box]\nlength = 3\n";
    }
    // Takes at most the given number of steps, fewer if the reading is finished earlier, and then
    // removes the files.
    void readAhead(ArtReadAhead& ahead, int steps) {
        while (steps-- > 0 && ahead.step()) {
        }
        for (const char* file : {"ahead/props.svg", "ahead/scene.svg", "ahead/scene.toml"})
            platform.files.erase(file);
    }
};

TEST_F(ReadAhead, TheSceneIsMadeOfWhatWasReadHoweverFarTheReadingGot) {
    // The last step() returns false although it did work, so counting starts at 1: two times true
    // and one false make three steps.
    int steps = 1;
    for (ArtReadAhead whole(stage.art(), "ahead/scene"); whole.step();)
        ++steps;
    EXPECT_EQ(steps, 3) << "the file, its part and the whole drawing, each in a step of its own";

    for (const int taken : {1, 2, steps}) {
        // The round before has removed the files, so they are written anew.
        writeFiles();
        ArtReadAhead ahead(stage.art(), "ahead/scene");
        readAhead(ahead, taken);
        // After one or two steps the props have not been read yet and must be there for the scene
        // itself. The scene's own two files stay away, which shows that the first step had read
        // both.
        if (taken < steps)
            platform.files["ahead/props.svg"] = R"svg(<svg><g id="cup"><circle r="4"/></g></svg>)svg";
        Clip& scene = stage.root().addChild(std::make_unique<Clip>(stage, "scene", "ahead/scene"));
        EXPECT_EQ(scene.child("b").bounds(), (Rect{20, 0, 10, 10})) << taken;
        EXPECT_EQ(scene.child("c").bounds(), (Rect{-4, -4, 8, 8})) << taken;
        EXPECT_EQ(scene.child("a").symbol().length, 3) << taken;
        // Lets go of the art, so that the next round has to read it again and does not find it
        // ready from this one.
        stage.root().removeChild(scene);
        tick();
    }
}

TEST_F(ReadAhead, KeepsWhatItReadUntilItGoesAndLeavesFaultsToTheReading) {
    auto ahead = std::make_unique<ArtReadAhead>(stage.art(), "ahead/scene");
    readAhead(*ahead, 100);
    // Only the reader holds the symbol: the shared pointer returned here is gone at the end of the
    // line. Once the reader goes too, the art must be freed.
    const std::weak_ptr<const Symbol> read = stage.art().symbol("ahead/scene");
    EXPECT_FALSE(read.expired());
    ahead.reset();
    EXPECT_TRUE(read.expired());

    faultsExpected = true;
    platform.files["ahead/broken.svg"] = "<svg><use id='a' href='#ghost'/></svg>";
    ArtReadAhead broken(stage.art(), "ahead/broken");
    // Reading ahead passes over the broken drawing in silence. The fault is told once, when a
    // scene really uses it; otherwise it would come up twice, or for art that is never shown.
    readAhead(broken, 100);
    EXPECT_THAT(platform.faults(), testing::IsEmpty());
    EXPECT_TRUE(show("<use href='../ahead/broken.svg'/>").children().empty());
    EXPECT_EQ(platform.faults().size(), 1u);
}

} // namespace tovarin
