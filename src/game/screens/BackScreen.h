#pragma once

#include "game/screens/Screen.h"

namespace tovarin {

/// A screen over the menu that its back button takes away: the instructions and the credits.
class BackScreen : public Screen {
public:
    using Leave = std::function<void(Root&)>;

    BackScreen(const Game& game, Root& root, std::string name, const std::string& art, Leave leave)
        : Screen(game, root, std::move(name), art), _leave(std::move(leave)) {}

    void init() override {
        listen(EventType::Press, [this](const Event& press) { handleClick(press); });
    }
    void removeListeners() { unlisten(EventType::Press); }

protected:
    /// Answers the back button; false for anything else.
    bool handleClick(const Event& press) {
        if (press.target.name != "BtnBack")
            return false;
        SoundController_Tovarin& sounds = this->sounds();
        removeListeners();
        _leave(root);
        sounds.playSound(SOUND_SELECTION);
        return true;
    }

private:
    Leave _leave;
};

} // namespace tovarin
