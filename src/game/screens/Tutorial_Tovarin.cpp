#include "game/screens/Tutorial_Tovarin.h"

#include "game/LogoButton.h"
#include "platform/Platform.h"

namespace tovarin {

Tutorial_Tovarin::Tutorial_Tovarin(const Game& game, Root& root)
    : Screen(game, root, "tutorial", "screens/cards/cards") {
    armLogoButton(*this);
}

void Tutorial_Tovarin::init() {
    platform().showPointer(true);
    listen(EventType::Press, [this](const Event& press) { onClick(press); });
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
