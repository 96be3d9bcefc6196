// The root's changes of screen: what each transition takes down and brings to the front, and how the
// screens are made and dropped.

#include "game/Container_Tovarin.h"
#include "game/Tovarin.h"
#include "game/screens/CreditScreen_Tovarin.h"
#include "game/screens/Instruction_Tovarin.h"
#include "game/screens/SettingScreen_Tovarin.h"
#include "game/screens/Tutorial_Tovarin.h"
#include "game/screens/Welcome_Tovarin.h"
#include "game/screens/YouLose_Tovarin.h"
#include "game/screens/YouWin_Tovarin.h"
#include "platform/Platform.h"
#include "runtime/Stage.h"

namespace tovarin {

void Tovarin::dropContainer() {
    if (!_container)
        return;
    _container->removeListeners();
    drop(_container);
}

/// Takes down the first of the container, the lose screen, the win screen and the card that it finds; with
/// none of them, the pause screen and the full volumes.
void Tovarin::clearGraphics1() {
    SoundController_Tovarin& sounds = *_state.soundController;
    if (_container) {
        sounds.stopAllSoundEffects();
        dropContainer();
    } else if (_youLose) {
        _youLose->remove();
        drop(_youLose);
    } else if (_youWin) {
        _youWin->remove();
        drop(_youWin);
    } else if (_tutorial) {
        drop(_tutorial);
    } else {
        hidePauseScreen();
        if (!_state.musicOff)
            sounds.setMusicVolume(FULL_VOLUME);
        if (!_state.soundOff)
            sounds.setSoundVolume(FULL_VOLUME);
    }
}

/// Takes down the first of the container, the menu, the card, the lose and the win screen that it finds.
void Tovarin::clearGraphics() {
    SoundController_Tovarin& sounds = *_state.soundController;
    Audio& audio = stage().platform().audio();
    if (_container) {
        sounds.stopCurrentSound();
        sounds.stopCurrentMusic();
        sounds.stopAllSoundEffects();
        sounds.stopAllMusics();
        dropContainer();
        audio.stopAll();
        stage().platform().collectMemory();
    } else if (_welcome) {
        drop(_welcome);
    } else if (_tutorial) {
        drop(_tutorial);
    } else if (_youLose) {
        sounds.stopAllSoundEffects();
        sounds.stopAllMusics();
        sounds.stopSound(SOUND_SOB);
        sounds.stopSound(SOUND_SOBR);
        _youLose->remove();
        _youLose->restScene();
        drop(_youLose);
        audio.stopAll();
        stage().platform().collectMemory();
    } else if (_youWin) {
        _youWin->remove();
        drop(_youWin);
    }
}

void Tovarin::playTransition(int transition) {
    switch (transition) {
    case 1:
        drop(_instruction);
        drop(_creditScreen);
        if (_youWin)
            _youWin->remove();
        drop(_youWin);
        if (_youLose)
            _youLose->remove();
        drop(_youLose);
        drop(_setting);
        dropContainer();
        setChildIndex(ensure(_welcome), 0);
        break;
    case 2:
        setChildIndex(*_instruction, TOP);
        break;
    case 3:
        setChildIndex(*_creditScreen, TOP);
        break;
    case 4:
        drop(_welcome);
        dropContainer();
        setChildIndex(*_tutorial, 0);
        break;
    case 5:
        drop(_welcome);
        drop(_tutorial);
        setChildIndex(*_container, 0);
        break;
    case 6:
        dropContainer();
        setChildIndex(*_youWin, 0);
        break;
    case 7:
        // Only a level still standing is silenced here: the lose scene has already started its own sound.
        if (_container) {
            dropContainer();
            _state.soundController->stopAllSoundEffects();
        }
        setChildIndex(*_youLose, 0);
        break;
    }
}

} // namespace tovarin
