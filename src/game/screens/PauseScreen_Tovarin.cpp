/*
 * Shows a hand clip in place of the system pointer, records the sound choices in the shared state
 * and hands resume, home and close to the root. `init` arms the press and frame listeners and sets
 * both switch pictures from the state; `remove` disarms them before the root is told to unpause.
 */
#include "game/screens/PauseScreen_Tovarin.h"

#include "game/LogoButton.h"
#include "platform/Platform.h"
#include "runtime/Stage.h"

namespace tovarin {

PauseScreen_Tovarin::PauseScreen_Tovarin(const Game& game, Root& root)
    : Screen(game, root, "pauseScreen", "screens/pause/pause") {
    armLogoButton(*this);
}

void PauseScreen_Tovarin::init() {
    platform().showPointer(false);
    listen(EventType::Press, [this](const Event& press) { handleClick(press); });
    listen(EventType::Frame, [this](const Event&) { followPointer(); });
    child("soundBn").gotoAndStop(state.musicOff ? 2 : 1);
    child("soundBnEffects").gotoAndStop(state.soundOff ? 2 : 1);
}

void PauseScreen_Tovarin::remove() {
    unlisten(EventType::Press);
    unlisten(EventType::Frame);
}

void PauseScreen_Tovarin::followPointer() {
    Clip& hand = child("bigHand");
    // The pointer is in stage coordinates; the inverse of this clip's stage transform brings it
    // into the space where the hand is placed.
    hand.moveTo(toStage().inverted() * stage().pointer().position());
    // The hand lies right under the pointer and would otherwise be hit in place of the buttons.
    hand.ignorePresses();
}

// The switches only remember the choice: a paused game is silent, and the resume applies it.
void PauseScreen_Tovarin::handleClick(const Event& press) {
    const std::string& name = press.target.name;
    const auto toggle = [this](std::string_view clip, int frame, bool& off, bool value) {
        child(clip).gotoAndStop(frame);
        off = value;
    };
    if (name == "s3")
        toggle("soundBnEffects", 2, state.soundOff, true);
    else if (name == "s4")
        toggle("soundBnEffects", 1, state.soundOff, false);
    else if (name == "s1")
        toggle("soundBn", 2, state.musicOff, true);
    else if (name == "s2")
        toggle("soundBn", 1, state.musicOff, false);
    else if (name == "btnPlay" && state.Paused) {
        SoundController_Tovarin& sounds = this->sounds();
        remove();
        root.unpauseGame();
        sounds.playSound(SOUND_CLICK);
        state.Paused = false;
    } else if (name == "BtnHome" && state.Paused) {
        SoundController_Tovarin& sounds = this->sounds();
        remove();
        // Set before the unpause, so that the root already knows of it when it resumes.
        root.goHomeOnResume();
        root.unpauseGame();
        sounds.playSound(SOUND_CLICK);
    } else if (name == "btnClose") {
        root.closeGame(true);
    }
}

} // namespace tovarin
