#include "runtime/art/Symbol.h"
#include "runtime/display/TextField.h"
#include "support/ArtBench.h"

namespace tovarin {

using ArtReading = ArtBench;

TEST_F(ArtReading, AFaultIsOneLineWithItsFileAndLine) {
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
        const std::size_t before = platform.faults().size();
        EXPECT_TRUE(show(drawing, timelines).children().empty());
        ASSERT_EQ(platform.faults().size(), before + 1) << told;
        EXPECT_THAT(platform.faults().back(), testing::HasSubstr(told));
    }
}

TEST_F(ArtReading, SymbolsComeFromOtherFilesAndAreFreedWithTheirLastClip) {
    platform.files["props/bench.svg"] = R"svg(<svg><defs><g id="cards" class="pages">
        <rect id="ace" width="10" height="10"/><g id="king"><text id="rank">K</text></g></g></defs></svg>)svg";
    Clip& scene =
        show(R"svg(<g transform="scale(2)"><use id="hand.2" href="../props/bench.svg#cards" x="5"/></g>)svg");
    Clip& hand = scene.child("hand");
    tick();
    EXPECT_EQ(hand.currentLabel(), "ace");
    EXPECT_EQ(hand.bounds(), (Rect{10, 0, 20, 20}));
    hand.gotoAndStop("king");
    EXPECT_EQ(scene.text("hand.rank").text(), "K");

    const auto art = hand.symbol().weak_from_this();
    stage.root().removeChild(scene);
    tick();
    EXPECT_TRUE(art.expired());
}

} // namespace tovarin
