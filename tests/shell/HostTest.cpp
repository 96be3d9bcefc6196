/*
 * Drives the host from its preloader into the loaded game, and checks how it fits the stage to a
 * screen. The first two tests play a whole headless game, advancing it by ticks between presses,
 * and read the outcome from the host's state and the platform's records. The last needs only a
 * bare stage with the main class on its root.
 */
#include "shell/MainClass.h"
#include "support/HeadlessGame.h"

namespace tovarin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(Host, TheStartButtonWorksFromItsFrameOnAndMakesOneRoot) {
    HeadlessGame game;
    game.tick(134);
    const Point button = game.get("start1")->bounds().centre();
    game.press(button);
    game.deactivate();
    game.activate();
    EXPECT_FALSE(game.stage().pressBack());
    game.tick();
    EXPECT_EQ(game.clip("bar.bar").currentFrame(), 126);
    game.tick(50);
    // The press made before the button's frame was dropped, not kept for later: the state has not
    // moved on.
    EXPECT_EQ(game.host().GameState(), Host::State::Menu);

    // Two presses with no tick between them must still load a single object, which the count of
    // named children below confirms.
    game.press(button);
    game.press(button);
    EXPECT_EQ(game.platform().pointerLook(), PointerLook::Hand);
    game.tick(2);
    EXPECT_EQ(game.host().GameState(), Host::State::Play);
    const auto children = game.host().children();
    EXPECT_EQ(children.back().get(), game.host().loadedObject());
    EXPECT_EQ(std::ranges::count_if(children, [](const auto& child) { return !child->name.empty(); }), 1);
    EXPECT_THAT(game.platform().views(), ElementsAre("Tovarin"));
    EXPECT_TRUE(game.platform().keptAwake());
}

TEST(Host, ABadModuleLeavesThePreloaderAndALaterPressTriesAgain) {
    // Declared before the game, so the folder outlasts it. It holds no module until the loop
    // writes one, so passPreloader runs without any.
    const TempFolder home;
    fs::create_symlink(programFolder() / "assets", home.path / "assets");
    HeadlessGame game({.home = home.path});
    game.faultsExpected = true;
    game.passPreloader();

    const std::string module = contentsOf(programFolder() / "Tovarin.so");
    const std::string cutShort = module.substr(0, module.size() / 3);
    for (const std::string& bytes :
         {std::string(), std::string(5000, 'x'), cutShort, contentsOf(TOVARIN_STRANGER)}) {
        home.write("Tovarin.so", bytes);
        game.tap("start2");
        game.tick();
    }
    EXPECT_FALSE(game.host().loadedObject());

    // The last bad file has to go first, because create_symlink throws if the path exists.
    fs::remove(home.path / "Tovarin.so");
    fs::create_symlink(programFolder() / "Tovarin.so", home.path / "Tovarin.so");
    game.tap("start2");
    game.tick();

    const std::string failed = "Cannot load the specified file.";
    // One fault more than the loop has files, and the last one differs: that file loads but lacks
    // the definition. The final, good module adds none.
    EXPECT_THAT(game.platform().faults(),
                ElementsAre(failed, failed, failed, failed, "Tovarin definition not found in Tovarin.so"));
    EXPECT_EQ(game.host().GameState(), Host::State::Play);
}

TEST(Host, ATallScreenShowsTheStrip) {
    HeadlessGame game;
    // Height over width decides: 650 / 1000 = 0.65 still shows 480 units, while 651 / 1000 = 0.651
    // shows 600.
    const std::pair<PixelSize, double> cases[] = {
        {{1024, 768}, 600}, {{1280, 800}, 480}, {{1000, 651}, 600}, {{1000, 650}, 480}, {{1920, 1080}, 480}};
    for (const auto& [screen, height] : cases) {
        game.stage().resize(screen);
        EXPECT_EQ(game.stage().visibleArea(), (Rect{0, 0, 800, height}))
            << screen.width << "x" << screen.height;
    }
}

TEST(Host, AHandheldIsKeptOnItsSide) {
    struct Handheld final : HeadlessPlatform {
        std::string processorArchitecture() const override { return "ARM"; }
    } platform;
    Stage stage(platform);
    stage.root().addChild(std::make_unique<MainClass>(stage));

    using enum Orientation;
    EXPECT_TRUE(stage.allowsTurn(RotatedLeft, RotatedRight));
    EXPECT_FALSE(stage.allowsTurn(RotatedLeft, Default));
    EXPECT_FALSE(stage.allowsTurn(RotatedRight, UpsideDown));
    EXPECT_TRUE(stage.allowsTurn(Default, UpsideDown));
    // Now the screen is higher than it is wide, and the turn refused above is allowed.
    stage.resize({480, 800});
    EXPECT_TRUE(stage.allowsTurn(RotatedLeft, Default));
}

} // namespace
} // namespace tovarin
