// The root's pause and resume, and the volumes that going away and coming back set.

#include "game/Container_Tovarin.h"
#include "game/Tovarin.h"
#include "game/screens/PauseScreen_Tovarin.h"
#include "platform/Platform.h"
#include "runtime/Stage.h"
#include "runtime/display/Shape.h"
#include "runtime/draw/Snapshot.h"

#include <utility>

namespace tovarin {

namespace {

// The same size as the root's `clipRect`.
constexpr PixelSize STILL_SIZE{800, 480};
constexpr int RESUME_EFFECTS = 100;
constexpr int RETURN_MUSIC = 40;

} // namespace

// Without a level only the volumes change. A second call while paused keeps the screen and renews
// its still.
void Tovarin::pauseGame() {
    if (_goingToClose)
        return;
    if (_container) {
        // Ownership passes to the display list, so `_pauseScreenKept` is null while the pause
        // screen shows.
        if (!_pauseScreen)
            _pauseScreen = &addChild(std::move(_pauseScreenKept));
        setChildIndex(*_pauseScreen, TOP);
        _pauseScreen->init();
        _gameState = State::Pause;
        // The pause screen is a child of the root and not of the container, so it does not appear
        // in the still.
        auto still = Snapshot::atScreenScale(*_container, STILL_SIZE);
        // An existing shape takes the new still; otherwise one is added at index 0, behind the
        // pause screen's other children.
        if (_pausedBmp)
            _pausedBmp->show(std::move(still));
        else
            _pausedBmp = &_pauseScreen->addChild(std::make_unique<Shape>(stage(), std::move(still)), 0);
        _state.Paused = true;
    }
    // Outside the block above, so that a menu sent to the background falls silent too.
    _state.soundController->setMusicVolume(0);
    _state.soundController->setSoundVolume(0);
}

void Tovarin::unpauseGame() {
    _gameState = State::Game;
    // Has to come before the change of screen below: `whenPlaying` would otherwise store that
    // change again instead of running it.
    hidePauseScreen();
    SoundController_Tovarin& sounds = *_state.soundController;
    if (!_state.musicOff)
        sounds.setMusicVolume(_gameIsActive ? FULL_VOLUME : _state.musicFlag ? _state.musicVol : FULL_VOLUME);
    if (!_state.soundOff)
        sounds.setSoundVolume(_gameIsActive ? FULL_VOLUME : RESUME_EFFECTS);
    _state.Paused = false;

    // What the level asked for while it lay under the pause screen happens now, unless the player goes home.
    auto change = std::exchange(_afterResume, nullptr);
    // The waiting change has already been taken out, so going home discards it.
    if (std::exchange(_pauseHome, false))
        createWelcome();
    else if (change)
        change();
}

void Tovarin::hidePauseScreen() {
    // `takeChild` hands back ownership, and the screen returns to `_pauseScreenKept` for the next
    // pause.
    if (_pauseScreen)
        _pauseScreenKept.reset(static_cast<PauseScreen_Tovarin*>(takeChild(*_pauseScreen).release()));
    _pauseScreen = nullptr;
    // A still exists only after a pause has shown the screen, so `_pauseScreenKept` is filled
    // again by now.
    if (_pausedBmp)
        _pauseScreenKept->removeChild(*std::exchange(_pausedBmp, nullptr));
}

bool Tovarin::showsPauseScreen() const {
    return _pauseScreen;
}

void Tovarin::goHomeOnResume() {
    _pauseHome = true;
}

void Tovarin::handleActive() {
    _gameIsActive = true;
    stage().platform().keepAwake();
    // Coming back does not resume a paused level; it stays silent until `unpauseGame`.
    if (_pauseScreen)
        return;
    if (!_state.musicOff)
        _state.soundController->setMusicVolume(RETURN_MUSIC);
    if (!_state.soundOff)
        _state.soundController->setSoundVolume(RESUME_EFFECTS);
}

void Tovarin::handleDeactive() {
    // Cleared first, and left false until `handleActive`.
    _gameIsActive = false;
    pauseGame();
}

// Only one change can wait: a later request replaces an earlier one.
void Tovarin::whenPlaying(std::function<void()> change) {
    if (_pauseScreen)
        _afterResume = std::move(change);
    else
        change();
}

// A paused game, or one in the background, stays silent; the resume sets the volumes again.
void Tovarin::setTrackVolume(MusicId track, int volume) {
    // The request is dropped and not remembered.
    if (_pauseScreen || _state.musicOff)
        return;
    _state.soundController->musics[track].setVolume(volume);
}

} // namespace tovarin
