#include "sound/CustomSound.h"

#include <utility>

namespace tovarin {

namespace {
constexpr int LOOP_COUNT = 9999;
}

CustomSound::CustomSound(Audio& audio, std::string path) : audio(audio), path(std::move(path)) {}

void CustomSound::playSound(double volume) {
    if (isLooping && channel && channel->position())
        return;
    stopSound();
    channel = audio.play(path, isLooping ? LOOP_COUNT : 0, volume * customVolumeMax);
}

void CustomSound::setVolume(double volume) {
    if (channel)
        channel->setVolume(volume * customVolumeMax / 100);
}

} // namespace tovarin
