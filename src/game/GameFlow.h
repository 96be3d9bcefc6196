#pragma once

#include "sound/SoundIds.h"

namespace tovarin {

enum class LevelEnd { TimeOut, Won };

/// What a level may ask of the root. A change of screen tears the asking level down before the call returns;
/// asked under the pause screen, it waits for the resume.
class GameFlow {
public:
    virtual void pauseGame() = 0;
    virtual bool showsPauseScreen() const = 0;

    virtual void startLevel() = 0;
    virtual void endLevel(LevelEnd how) = 0;
    virtual void createWelcome() = 0;
    /// Reads a little more of a level's art while the screen waits for a tap, once a tick; what was read is
    /// kept until that level starts, or another is read ahead.
    virtual void readAhead(int level) = 0;

    /// Turns one track up or down, unless the music is off or the game is paused or in the background.
    virtual void setTrackVolume(MusicId track, int volume) = 0;

    virtual void openMainSiteURL() = 0;

protected:
    ~GameFlow() = default;
};

} // namespace tovarin
