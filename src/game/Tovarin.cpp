/*
 * Moves the player between menu, cards, levels and end screens by adding and dropping children of
 * the root, while `_gameState` records what the back key should do. A game runs from `showWelcome`
 * through `createTutorial` and `startLevel` to `endLevel`, which leads to the next card or to an
 * end screen. Changes that a level may ask for go through `whenPlaying`, so they wait while the
 * pause screen shows. `Main` has to run before any of this, since it makes the sound controller
 * and the pause screen.
 */
#include "game/Tovarin.h"

#include "game/Container_Tovarin.h"
#include "game/LevelArt.h"
#include "game/screens/CreditScreen_Tovarin.h"
#include "game/screens/ExitScreen_Tovarin.h"
#include "game/screens/Instruction_Tovarin.h"
#include "game/screens/PauseScreen_Tovarin.h"
#include "game/screens/SettingScreen_Tovarin.h"
#include "game/screens/Tutorial_Tovarin.h"
#include "game/screens/Welcome_Tovarin.h"
#include "game/screens/YouLose_Tovarin.h"
#include "game/screens/YouWin_Tovarin.h"
#include "platform/Platform.h"
#include "runtime/Stage.h"
#include "runtime/art/ArtReadAhead.h"

#include <chrono>

namespace tovarin {

namespace {

/// `endLevel(1)` leads to the next tutorial card while the level is below this, and to the win screen after.
constexpr int MAX_LEVEL = 5;

/// How long a tick may read ahead: more on a card, which has little else to do, than in a level. A piece
/// begun just before the end runs over, by a few ms at most.
constexpr auto READ_AHEAD_ON_A_CARD = std::chrono::microseconds(2500);
constexpr auto READ_AHEAD_IN_A_LEVEL = std::chrono::microseconds(1000);

/// The card of each episode's first level, and the music that it starts for the whole episode.
MusicId cardMusic(int level) {
    // Levels 4 and 6 have no case of their own; `startLevel` starts their tracks.
    switch (level) {
    case 2:
        return MUSIC_INGAME2;
    case 3:
        return MUSIC_INGAME3;
    case 5:
        return MUSIC_INGAME5;
    default:
        return MUSIC_INGAME1;
    }
}

} // namespace

Tovarin::Tovarin(Stage& stage, Host& host, LevelFactory levels)
    : GameModule(stage, "Tovarin"), _host(host), _levels(std::move(levels)), _links(stage.platform()) {
    // Holds until `setPortal` names another.
    _links.setPortal("GP");
    stop();
    stage.onBackKey = [this] { onBackPressed(); };
}

Tovarin::~Tovarin() {
    // The handler captured `this`, so it must not outlast the root.
    stage().onBackKey = nullptr;
}

void Tovarin::setPortal(const std::string& portal) {
    _links.setPortal(portal);
}

void Tovarin::Main() {
    // Made first, because the menu and the activation handlers below use it without a null check.
    _state.soundController = std::make_unique<SoundController_Tovarin>(stage().platform().audio());
    _pauseScreenKept = std::make_unique<PauseScreen_Tovarin>(game(), asRoot());
    clipRect = Rect{0, 0, 800, 480};
    stage().onActivate.push_back([this] { handleActive(); });
    stage().onDeactivate.push_back([this] { handleDeactive(); });
    createWelcome();
    // A game that loaded in the background is as silent as one sent there.
    if (!stage().active())
        handleDeactive();
}

// Screens

void Tovarin::createWelcome() {
    whenPlaying([this] { showWelcome(); });
}

void Tovarin::showWelcome() {
    _gameState = State::Menu;
    _state.currentLevel = 1;
    clearGraphics1();
    // The menu starts over at level 1, so art read for a later level is let go.
    _nextLevel.reset();
    // With an end screen, the instructions or the credits still up, the menu comes in by a
    // transition. Otherwise it goes straight to the bottom of the stack.
    const bool covered = _youWin || _instruction || _youLose || _creditScreen;
    Welcome_Tovarin& welcome = ensure(_welcome);
    // Stopped before `init`, so that a sound which the screen might start there is not cut off.
    _state.soundController->stopAllSoundEffects();
    welcome.init();
    _state.resetScore();
    if (covered)
        playTransition(1);
    else
        setChildIndex(welcome, 0);
    _state.soundController->playMusic(MUSIC_WELCOME);
}

void Tovarin::createInstruction() {
    _gameState = State::Inst;
    ensure(_instruction).init();
    playTransition(2);
}

void Tovarin::removeInstructionScreen() {
    drop(_instruction);
    _gameState = State::Menu;
}

void Tovarin::createSetting() {
    _gameState = State::Setting;
    SettingScreen_Tovarin& setting = ensure(_setting);
    setting.init();
    setChildIndex(setting, TOP);
}

void Tovarin::removeSettingScreen() {
    drop(_setting);
    _gameState = State::Menu;
}

void Tovarin::createCreditScreen() {
    _gameState = State::Credit;
    ensure(_creditScreen).init();
    playTransition(3);
}

void Tovarin::removeCreditScreen() {
    drop(_creditScreen);
    // The credits lead back to the settings, so the next back press closes those, and only then is
    // the menu reached.
    _gameState = State::Setting;
}

void Tovarin::removeExitScreen() {
    drop(_exitScreen);
}

void Tovarin::createTutorial() {
    _gameState = State::Play;
    ensure(_tutorial).init();
    playTransition(4);
    // Reads `currentLevel`, which `endLevel` has therefore raised before it calls this.
    _state.soundController->playMusic(cardMusic(_state.currentLevel));
}

void Tovarin::startGame() {
    startLevel();
}

void Tovarin::startLevel() {
    whenPlaying([this] {
        _gameState = State::Game;
        clearGraphics();
        auto container = std::make_unique<Container_Tovarin>(game(), _levels);
        // The container is set up while still off the display list, and `_container` is assigned
        // last, so a test of that pointer finds a finished level.
        container->init();
        _container = &addChild(std::move(container));
        // Dropped only after `init`, so that the art read ahead is still held while the level is
        // built.
        _nextLevel.reset();
        playTransition(5);

        const int level = _state.currentLevel;
        // These two levels play their track at 20 instead of `FULL_VOLUME`. The flag and the
        // volume are also stored in the state, where `unpauseGame` looks for them.
        if ((level == 4 || level == 6) && !_state.musicOff) {
            const MusicId track = level == 4 ? MUSIC_INGAME4 : MUSIC_INGAME6;
            _state.musicFlag = true;
            _state.musicVol = 20;
            _state.soundController->playMusic(track);
            _state.soundController->musics[track].setVolume(_state.musicVol);
        }
    });
}

void Tovarin::readAhead(int level) {
    const std::string art = levelArt(level);
    // A number outside 1 to 6 has no art, and the call does nothing.
    if (art.empty())
        return;
    // Calls for the same level carry on where the last one stopped; another level's art replaces
    // what was read.
    if (!_nextLevel || _nextLevel->path() != art)
        _nextLevel = std::make_unique<ArtReadAhead>(stage().art(), art);
    const auto budget = _container ? READ_AHEAD_IN_A_LEVEL : READ_AHEAD_ON_A_CARD;
    const auto start = std::chrono::steady_clock::now();
    // `step` comes before the clock in the test, so every call gets at least one step done,
    // however small the budget.
    while (_nextLevel->step() && std::chrono::steady_clock::now() - start < budget) {
    }
}

void Tovarin::endLevel(LevelEnd how) {
    // The branch is chosen when the change runs, which may be after a resume. A win on level 4
    // gives card 5, while a win on 5 or 6 gives the win screen. Running out of time loses on any
    // level.
    whenPlaying([this, how] {
        if (how == LevelEnd::TimeOut) {
            createYouLose();
            trackScreen("GameLose");
        } else if (_state.currentLevel < MAX_LEVEL) {
            ++_state.currentLevel;
            createTutorial();
            // The number is already raised: winning level 2 reports "3".
            trackScreen(std::to_string(_state.currentLevel));
        } else {
            createYouWin();
            trackScreen("GameWin");
        }
    });
}

void Tovarin::createYouWin() {
    _gameState = State::Play;
    clearGraphics();
    YouWin_Tovarin& youWin = ensure(_youWin);
    _state.soundController->stopAllSoundEffects();
    youWin.init();
    playTransition(6);
    _state.soundController->playMusic(MUSIC_YOUWIN);
}

void Tovarin::createYouLose() {
    _gameState = State::Play;
    stage().platform().showPointer(true);
    clearGraphics();
    YouLose_Tovarin& youLose = ensure(_youLose);
    _state.soundController->stopAllSoundEffects();
    youLose.init();
    playTransition(7);
    _state.soundController->playMusic(MUSIC_GAMEOVER);
}

void Tovarin::closeGame(bool goingToClose) {
    // Set before `exit`, because `pauseGame` tests it if the exit deactivates the window. Once
    // true it stays true, even after a later call with false.
    _goingToClose = _goingToClose || goingToClose;
    stage().platform().exit();
}

void Tovarin::trackScreen(const std::string& screen) {
    // Nothing is reported while the root is not on a display list.
    if (parent())
        _host.trackScreen(screen);
}

void Tovarin::onBackPressed() {
    // Outside the host's own play state the key is ignored here.
    if (_host.GameState() != Host::State::Play)
        return;
    switch (_gameState) {
    case State::Menu:
        // The state stays `Menu` under the exit screen, so this test keeps a second press from
        // setting it up again.
        if (!_exitScreen) {
            ensure(_exitScreen);
            setChildIndex(*_exitScreen, TOP);
            _exitScreen->init();
        }
        break;
    case State::Inst:
        removeInstructionScreen();
        break;
    case State::Setting:
        removeSettingScreen();
        break;
    case State::Credit:
        removeCreditScreen();
        break;
    // Cards and end screens share this state, and back leads from each of them to the menu.
    case State::Play:
        _state.currentLevel = 1;
        _state.Paused = false;
        createWelcome();
        break;
    case State::Game:
        pauseGame();
        break;
    case State::Pause:
        // A second back press thus resumes what the first one paused, including any change of
        // screen that was waiting.
        unpauseGame();
        break;
    }
}

} // namespace tovarin
