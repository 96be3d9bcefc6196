/*
 * Turns the two sound tables into two vectors of CustomSound, hands their files to the audio in
 * one load, and from then on reaches a sound by using its id as the vector index. The indices of
 * the last track and effect are remembered, so that "current" can be stopped without naming it.
 */
#include "sound/SoundController_Tovarin.h"

#include "sound/SoundTable.h"

#include <algorithm>

namespace tovarin {

SoundController_Tovarin::SoundController_Tovarin(Audio& audio) {
    std::vector<SoundFile> files;
    const auto create = [&](const auto& table, std::vector<CustomSound>& objects) {
        for (const auto& row : table) {
            files.push_back(fileOf(row));
            // This reference holds only for the rest of the pass, as the next emplace_back may
            // move the elements.
            CustomSound& sound = objects.emplace_back(audio, files.back().path);
            sound.setCustomVolume(row.factor);
            sound.setLoop(row.loops);
        }
    };
    create(MUSIC_TABLE, musics);
    create(SOUND_TABLE, _sounds);
    audio.load(files);
}

void SoundController_Tovarin::playMusic(MusicId id) {
    CustomSound& track = musics[id];
    if (_currentMusicIndex != id) {
        stopCurrentMusic();
        // Dividing by 100.0 keeps the fraction; 60 / 100 in whole numbers would be 0.
        track.playSound(_musicVolume / 100.0);
    }
    // The current track may have been stopped, and a start that found no channel gets a second try.
    if (!track.hasChannel())
        track.playSound(_musicVolume / 100.0);
    // Set last, because stopCurrentMusic() above still needs the old index.
    _currentMusicIndex = id;
}

void SoundController_Tovarin::stopCurrentMusic() {
    if (_currentMusicIndex)
        musics[*_currentMusicIndex].stopSound();
}

void SoundController_Tovarin::stopAllMusics() {
    for (CustomSound& track : musics)
        track.stopSound();
}

void SoundController_Tovarin::setMusicVolume(int volume) {
    _musicVolume = std::clamp(volume, 0, 100);
    // At 80 and a factor of 0.3 this gives 80 * 0.3 / 100 = 0.24, just as a start does.
    if (_currentMusicIndex)
        musics[*_currentMusicIndex].setVolume(_musicVolume);
}

void SoundController_Tovarin::playSound(SoundId id) {
    _currentSoundIndex = id;
    _sounds[id].playSound(_soundVolume / 100.0);
}

void SoundController_Tovarin::stopSound(SoundId id) {
    _sounds[id].stopSound();
}

void SoundController_Tovarin::stopCurrentSound() {
    if (_currentSoundIndex)
        stopSound(*_currentSoundIndex);
}

void SoundController_Tovarin::stopAllSoundEffects() {
    for (CustomSound& effect : _sounds)
        effect.stopSound();
}

void SoundController_Tovarin::setSoundVolume(int volume) {
    _soundVolume = std::max(volume, 0);
    for (CustomSound& effect : _sounds)
        effect.setVolume(_soundVolume);
}

} // namespace tovarin
