/*
 * Runs two sound toggles and sends the other presses on to the back button, the credits or a link.
 * The toggles are armed once, in the constructor and on their own clips, while `init` arms only
 * the screen's own press listener, the one that leaving removes.
 */
#include "game/screens/SettingScreen_Tovarin.h"

#include "links/BuildSettings.h"
#include "links/URLHandler.h"
#include "platform/Platform.h"

namespace tovarin {

namespace {
constexpr int FULL_VOLUME = 80;
constexpr const char* OWN_GAME = "QZTovarin";
} // namespace

SettingScreen_Tovarin::SettingScreen_Tovarin(const Game& game, Root& root)
    : BackScreen(game, root, "setting", "screens/menu/settings",
                 [](Root& root) { root.removeSettingScreen(); }) {
    armToggle(child("soundBn"), state.musicOff, "s1", "s2", &SoundController_Tovarin::setMusicVolume, true);
    armToggle(child("soundBnEffects"), state.soundOff, "s3", "s4", &SoundController_Tovarin::setSoundVolume,
              false);
}

void SettingScreen_Tovarin::init() {
    listen(EventType::Press, [this](const Event& press) { handleSettingsClick(press); });
}

/// A toggle shows its frame 2 while its part is off. Switching music on again brings back a lowered track's
/// own volume.
void SettingScreen_Tovarin::armToggle(Clip& toggle, bool& off, std::string_view offName,
                                      std::string_view onName,
                                      void (SoundController_Tovarin::*setVolume)(int), bool music) {
    toggle.gotoAndStop(off ? 2 : 1);
    toggle.listen(EventType::Press,
                  [this, &toggle, &off, offName, onName, setVolume, music](const Event& press) {
                      if (press.target.name == offName) {
                          toggle.gotoAndStop(2);
                          (sounds().*setVolume)(0);
                          // `off` refers to the flag in the shared state, so the pause screen
                          // shows the same choice.
                          off = true;
                      } else if (press.target.name == onName) {
                          // Music with `musicFlag` set goes back to `musicVol`; without the flag,
                          // and for effects either way, the volume becomes 80.
                          toggle.gotoAndStop(1);
                          (sounds().*setVolume)(music && state.musicFlag ? state.musicVol : FULL_VOLUME);
                          off = false;
                      }
                  });
}

void SettingScreen_Tovarin::handleSettingsClick(const Event& press) {
    // The back button is tried first; a true answer means that the root has been told to remove
    // this screen, so nothing more is done.
    if (handleClick(press))
        return;
    const std::string& name = press.target.name;
    // Stays true for the credits, which have no link that could fail, so they get the sound.
    bool opened = true;
    if (name == "BtnCredit")
        root.createCreditScreen();
    else if (name == "BtnFacebook")
        opened = platform().openURL(std::string(build::SOCIAL_PAGE));
    else if (name == "btnRate")
        opened = root.links().getGameLink(OWN_GAME);
    else
        return;
    // A link that the machine refused ends the press before its sound.
    if (opened)
        sounds().playSound(SOUND_SELECTION);
}

} // namespace tovarin
