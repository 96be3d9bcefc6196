/*
 * Keeps one owned channel per sound and scales each volume by the custom factor.
 */
#include "sound/CustomSound.h"

#include <utility>

namespace tovarin {

namespace {
constexpr int LOOP_COUNT = 9999;
}

CustomSound::CustomSound(Audio& audio, std::string path) : _audio(audio), _path(std::move(path)) {}

void CustomSound::playSound(double volume) {
    if (_isLooping && _channel && _channel->position())
        return;
    // The old channel goes first: by assignment alone it would still exist while play() runs.
    stopSound();
    _channel = _audio.play(_path, _isLooping ? LOOP_COUNT : 0, volume * _customVolumeMax);
}

void CustomSound::setVolume(double volume) {
    if (_channel)
        _channel->setVolume(volume * _customVolumeMax / 100);
}

} // namespace tovarin
