#pragma once

#include "platform/Application.h"
#include "shell/ClassLoader.h"

#include <optional>

namespace tovarin {

/// The host. It sizes the stage, plays the preloader and, when the start button is pressed, loads the game
/// module and hands over to it. Then it stays underneath for the rest of the run. It holds nothing of the
/// game.
class MainClass final : public Clip, public Host {
public:
    explicit MainClass(Stage& stage);

    State GameState() const override { return _gameState; }
    void trackScreen(const std::string& screen) override;

    /// The module's root, or null until there is one.
    GameModule* loadedObject() const { return _loadedObject; }

private:
    void checkOs();
    bool onOrientationChanging(Orientation from, Orientation to) const;
    void callPause();

    void showPreloader();
    void playBar1();
    void removePreloader();

    void loadModule();
    void classLoadedHandler();

    State _gameState = State::Menu;
    std::optional<ClassLoader> _loader;
    GameModule* _loadedObject = nullptr;
};

} // namespace tovarin
