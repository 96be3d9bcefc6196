#pragma once

#include "game/GlobalState.h"
#include "game/Root.h"
#include "game/Step_Tovarin.h"
#include "links/URLHandler.h"
#include "shell/GameModule.h"

#include <functional>
#include <memory>

namespace tovarin {

class ArtReadAhead;
class Container_Tovarin;
class CreditScreen_Tovarin;
class ExitScreen_Tovarin;
class Instruction_Tovarin;
class PauseScreen_Tovarin;
class SettingScreen_Tovarin;
class Shape;
class Tutorial_Tovarin;
class Welcome_Tovarin;
class YouLose_Tovarin;
class YouWin_Tovarin;

/// The game module's root. It owns the game's state and every screen, stacks the screens on its own display
/// list as the player moves through the game, answers the back key, pauses and resumes the running level,
/// and chooses what is heard. Screens and levels reach it only through `Root` and `GameFlow`.
class Tovarin final : public GameModule, private Root {
public:
    enum class State { Menu, Inst, Setting, Credit, Play, Game, Pause };

    Tovarin(Stage& stage, Host& host, LevelFactory levels);
    ~Tovarin() override;

    void setPortal(const std::string& portal) override;
    void Main() override;
    void pauseGame() override;

    State GameState() const { return _gameState; }
    const GlobalState& state() const { return _state; }

private:
    // Screen flow.
    void createWelcome() override;
    void showWelcome();
    void createInstruction() override;
    void removeInstructionScreen() override;
    void createSetting() override;
    void removeSettingScreen() override;
    void createCreditScreen() override;
    void removeCreditScreen() override;
    void removeExitScreen() override;
    void createTutorial() override;
    void startGame() override;
    void startLevel() override;
    void endLevel(LevelEnd how) override;
    void readAhead(int level) override;
    void createYouWin();
    void createYouLose();
    void closeGame(bool goingToClose) override;
    void onBackPressed();
    void clearGraphics();
    void clearGraphics1();
    void playTransition(int transition);
    void dropContainer();
    void trackScreen(const std::string& screen);

    // Pause, resume and activation.
    void unpauseGame() override;
    void goHomeOnResume() override;
    bool showsPauseScreen() const override;
    /// Takes the pause screen off and forgets its still of the level.
    void hidePauseScreen();
    void handleActive();
    void handleDeactive();
    void setTrackVolume(MusicId track, int volume) override;
    /// A change of screen that a level asks for under the pause screen waits for the resume.
    void whenPlaying(std::function<void()> change);

    void openMainSiteURL() override { _links.openMainSiteURL(); }
    URLHandler& links() override { return _links; }

    Game game() { return {stage(), _state, *this}; }
    Root& asRoot() { return *this; }
    /// A screen made once it is needed, and dropped from the root once it is done with.
    template <class S>
    S& ensure(S*& screen) {
        if (!screen)
            screen = &addChild(std::make_unique<S>(game(), asRoot()));
        return *screen;
    }
    template <class S>
    void drop(S*& screen) {
        if (screen && screen->parent() == this)
            removeChild(*screen);
        screen = nullptr;
    }

    /// The volumes of music and effects while nothing turns them down.
    static constexpr int FULL_VOLUME = 80;

    Host& _host;
    LevelFactory _levels;
    GlobalState _state;
    URLHandler _links;
    State _gameState = State::Menu;
    bool _goingToClose = false;
    bool _gameIsActive = false;
    bool _pauseHome = false;
    std::function<void()> _afterResume;
    std::unique_ptr<ArtReadAhead> _nextLevel; ///< The art of the level that a screen waits to start.

    // Each points at a child of the root while that screen shows, and is null otherwise.
    Welcome_Tovarin* _welcome = nullptr;
    Instruction_Tovarin* _instruction = nullptr;
    SettingScreen_Tovarin* _setting = nullptr;
    CreditScreen_Tovarin* _creditScreen = nullptr;
    ExitScreen_Tovarin* _exitScreen = nullptr;
    Tutorial_Tovarin* _tutorial = nullptr;
    Container_Tovarin* _container = nullptr;
    YouWin_Tovarin* _youWin = nullptr;
    YouLose_Tovarin* _youLose = nullptr;

    /// The one pause screen, kept here while it is off the display list.
    std::unique_ptr<PauseScreen_Tovarin> _pauseScreenKept;
    PauseScreen_Tovarin* _pauseScreen = nullptr;
    Shape* _pausedBmp = nullptr;
};

} // namespace tovarin
