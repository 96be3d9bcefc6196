#include "sound/SoundController_Tovarin.h"

#include "sound/SoundTable.h"

#include <algorithm>

namespace tovarin {

SoundController_Tovarin::SoundController_Tovarin(Audio& audio) {
    std::vector<SoundFile> files;
    const auto create = [&](const auto& table, std::vector<CustomSound>& objects) {
        for (const auto& row : table) {
            files.push_back(fileOf(row));
            CustomSound& sound = objects.emplace_back(audio, files.back().path);
            sound.setCustomVolume(row.factor);
            sound.setLoop(row.loops);
        }
    };
    create(MUSIC_TABLE, musics);
    create(SOUND_TABLE, sounds);
    audio.load(files);
}

void SoundController_Tovarin::playMusic(MusicId id) {
    CustomSound& track = musics[id];
    if (currentMusicIndex != id) {
        stopCurrentMusic();
        track.playSound(musicVolume / 100.0);
    }
    // The current track may have been stopped, and a start that found no channel gets a second try.
    if (!track.hasChannel())
        track.playSound(musicVolume / 100.0);
    currentMusicIndex = id;
}

void SoundController_Tovarin::stopCurrentMusic() {
    if (currentMusicIndex)
        musics[*currentMusicIndex].stopSound();
}

void SoundController_Tovarin::stopAllMusics() {
    for (CustomSound& track : musics)
        track.stopSound();
}

void SoundController_Tovarin::setMusicVolume(int volume) {
    musicVolume = std::clamp(volume, 0, 100);
    if (currentMusicIndex)
        musics[*currentMusicIndex].setVolume(musicVolume);
}

void SoundController_Tovarin::playSound(SoundId id) {
    currentSoundIndex = id;
    sounds[id].playSound(soundVolume / 100.0);
}

void SoundController_Tovarin::stopSound(SoundId id) {
    sounds[id].stopSound();
}

void SoundController_Tovarin::stopCurrentSound() {
    if (currentSoundIndex)
        stopSound(*currentSoundIndex);
}

void SoundController_Tovarin::stopAllSoundEffects() {
    for (CustomSound& effect : sounds)
        effect.stopSound();
}

void SoundController_Tovarin::setSoundVolume(int volume) {
    soundVolume = std::max(volume, 0);
    for (CustomSound& effect : sounds)
        effect.setVolume(soundVolume);
}

} // namespace tovarin
