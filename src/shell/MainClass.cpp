/*
 * Sets up the stage and leads from the preloader to the game. The constructor hooks into the
 * stage's events and shows the preloader, whose two scripts start the bars and then let the start
 * button listen. A press creates the loader, a frame listener drives it, and classLoadedHandler()
 * puts the module's root on the stage and starts it. Until then _loadedObject is null, and a pause
 * has nothing to reach.
 */
#include "shell/MainClass.h"

#include "links/BuildSettings.h"
#include "platform/Platform.h"
#include "runtime/Stage.h"

namespace tovarin {

namespace {

const std::string MODULE_NAME = "Tovarin";
const std::string PORTAL = "GP";

/// A screen that is taller than this, for its width, shows the host's strip under the game.
constexpr double TALL_SCREEN = 0.65;

bool isSideways(Orientation orientation) {
    return orientation == Orientation::RotatedLeft || orientation == Orientation::RotatedRight;
}

} // namespace

MainClass::MainClass(Stage& stage) : Clip(stage, "host", "screens/preloader/strip") {
    trackScreen("");
    if (stage.platform().processorArchitecture() == "ARM")
        stage.onTurn = std::bind_front(&MainClass::onOrientationChanging, this);
    stage.onActivate.push_back([&stage] { stage.platform().keepAwake(); });
    stage.onDeactivate.push_back([this] { callPause(); });
    stage.onResize.push_back([this] { checkOs(); });
    checkOs();
    showPreloader();
}

void MainClass::trackScreen(const std::string& screen) {
    stage().platform().trackScreenView(build::TRACKING_ID, MODULE_NAME + screen);
}

void MainClass::checkOs() {
    const auto [width, height] = stage().screenSize();
    // A screen of 1920 by 1080 has a ratio of 0.5625 and gets a height of 480; one of 1024 by 768
    // has 0.75 and gets 600.
    stage().setVisibleArea(800, static_cast<double>(height) / width > TALL_SCREEN ? 600 : 480);
}

bool MainClass::onOrientationChanging(Orientation from, Orientation to) const {
    const auto [width, height] = stage().screenSize();
    // False only for a turn from sideways to a position that is not, while the screen is wider
    // than high.
    return !(width > height && isSideways(from) && !isSideways(to));
}

void MainClass::callPause() {
    if (_loadedObject)
        _loadedObject->pauseGame();
}

void MainClass::showPreloader() {
    auto bar = std::make_unique<Clip>(stage(), "bar", "screens/preloader/preloader");
    bar->addScript("LPM_Dravoline_preloader_animationpre_61", 12, [this](Clip& animation) {
        animation.stop();
        playBar1();
    });
    bar->addScript("Zandor_preloader_BarDisplay_sg_gfxprecopy_64", 126, [this](Clip& display) {
        display.stop();
        display.child("start2").listen(EventType::Press, [this](const Event&) { loadModule(); });
    });
    addChild(std::make_unique<Clip>(stage(), "mc2", "screens/preloader/theatre"));
    addChild(std::move(bar));
}

void MainClass::playBar1() {
    child("bar.bar").gotoAndPlay(2);
    child("bar.bar1").gotoAndPlay(2);
}

void MainClass::removePreloader() {
    removeChild(child("mc2"));
    removeChild(child("bar"));
}

// A second press before the next frame replaces the first one's loader, so there is only ever one root.
void MainClass::loadModule() {
    _loader.emplace(stage().platform());
    _loader->onClassLoaded = [this] { classLoadedHandler(); };
    _loader->onLoadError = [this] { stage().platform().reportFault("Cannot load the specified file."); };
    _loader->load(MODULE_NAME + std::string(MODULE_EXTENSION));
    // The loader answers only from update(), so without this listener neither callback would come.
    listen(EventType::Frame, [this](const Event&) { _loader->update(); });
}

void MainClass::classLoadedHandler() {
    ModuleClass* create = _loader->getClass(MODULE_NAME);
    if (!create)
        return;
    _loadedObject = &addChild(create(stage(), *this));
    _loadedObject->setPortal(PORTAL);
    removePreloader();
    _loadedObject->Main();
    // Set after Main() returns, so the module still reads Menu from GameState() while it starts.
    _gameState = State::Play;
}

} // namespace tovarin
