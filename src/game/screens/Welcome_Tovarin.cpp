/*
 * Turns a press on the menu into a call on the root, followed by the selection sound. Play disarms
 * the menu first, since the card takes its place. Close returns without the sound, and
 * `BtnMoreGame` and `BtnAddGame` do nothing but play it.
 */
#include "game/screens/Welcome_Tovarin.h"

#include "platform/Platform.h"

namespace tovarin {

Welcome_Tovarin::Welcome_Tovarin(const Game& game, Root& root)
    : Screen(game, root, "welcome", "screens/menu/welcome") {}

// The pause screen hides the system pointer; a mouse user coming home from it must see it again.
void Welcome_Tovarin::init() {
    listen(EventType::Press, [this](const Event& press) { onClick(press); });
    platform().showPointer(true);
}

void Welcome_Tovarin::remove() {
    unlisten(EventType::Press);
}

void Welcome_Tovarin::onClick(const Event& press) {
    // Fetched before the root is called, so that the sound afterwards needs nothing from this
    // screen.
    SoundController_Tovarin& sounds = this->sounds();
    const std::string& name = press.target.name;
    if (name == "BtnPlay") {
        remove();
        root.createTutorial();
    } else if (name == "BtnInstruction") {
        root.createInstruction();
    } else if (name == "BtnSetting") {
        root.createSetting();
    } else if (name == "BtnClose") {
        root.closeGame(true);
        return;
    } else if (name != "BtnMoreGame" && name != "BtnAddGame") {
        return;
    }
    sounds.playSound(SOUND_SELECTION);
}

} // namespace tovarin
