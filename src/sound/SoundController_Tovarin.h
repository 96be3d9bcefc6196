#pragma once

#include "sound/CustomSound.h"
#include "sound/SoundIds.h"

#include <optional>
#include <vector>

namespace tovarin {

/// Plays every sound of the game: one track at a time, and any number of effects. Muting is a volume of 0, so
/// a muted track goes on and is heard again when the volume comes back. Volumes run from 0 to 100.
class SoundController_Tovarin {
public:
    /// Loads the whole table, so that playing never waits for a file.
    explicit SoundController_Tovarin(Audio& audio);

    /// Does nothing if that track is already playing.
    void playMusic(MusicId id);
    void stopCurrentMusic();
    void stopAllMusics();
    void setMusicVolume(int volume);

    void playSound(SoundId id);
    void stopSound(SoundId id);
    /// Stops the effect that was played last.
    void stopCurrentSound();
    void stopAllSoundEffects();
    void setSoundVolume(int volume);

    /// By `MusicId`. Open, because a level may turn its own track down for a while.
    std::vector<CustomSound> musics;

private:
    std::vector<CustomSound> _sounds;
    std::optional<MusicId> _currentMusicIndex;
    std::optional<SoundId> _currentSoundIndex;
    int _musicVolume = 60;
    int _soundVolume = 60;
};

} // namespace tovarin
