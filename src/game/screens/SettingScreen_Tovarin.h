#pragma once

#include "game/screens/BackScreen.h"

namespace tovarin {

/// Music and effects on or off, the credits, and two links. Its switches take effect at once.
class SettingScreen_Tovarin final : public BackScreen {
public:
    SettingScreen_Tovarin(const Game& game, Root& root);

    void init() override;

private:
    void handleSettingsClick(const Event& press);
    void armToggle(Clip& toggle, bool& off, std::string_view offName, std::string_view onName,
                   void (SoundController_Tovarin::*setVolume)(int), bool music);
};

} // namespace tovarin
