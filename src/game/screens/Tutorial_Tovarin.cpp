#include "game/screens/Tutorial_Tovarin.h"

#include "game/LogoButton.h"
#include "platform/Platform.h"

#include <utility>

namespace tovarin {

Tutorial_Tovarin::Tutorial_Tovarin(const Game& game, Root& root)
    : Screen(game, root, "tutorial", "screens/cards/cards") {
    armLogoButton(*this);
}

void Tutorial_Tovarin::init() {
    platform().showPointer(true);
    listen(EventType::Press, [this](const Event& press) { onClick(press); });
    // While the child looks at the card, the level behind it is read, so that the tap only builds it; not in
    // the tick that brings the card, whose frame paints all of it.
    _waited = false;
    listen(EventType::Frame, [this](const Event&) {
        if (std::exchange(_waited, true))
            root.readAhead(state.currentLevel);
    });
    gotoAndStop(state.currentLevel);
}

// The level starts first, and the sound plays over it.
void Tutorial_Tovarin::onClick(const Event& press) {
    if (press.target.name != "btnStart")
        return;
    SoundController_Tovarin& sounds = this->sounds();
    root.startGame();
    sounds.playSound(SOUND_SELECTION);
    remove();
}

} // namespace tovarin
