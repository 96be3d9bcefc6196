#pragma once

#include "platform/Audio.h"

#include <memory>
#include <string>

namespace tovarin {

/// One sound of the library, a track or an effect, with its own volume factor. At most one copy of it is ever
/// heard.
class CustomSound {
public:
    CustomSound(Audio& audio, std::string path);

    void setCustomVolume(double factor = 1) { customVolumeMax = factor; }
    void setLoop(bool loop) { isLooping = loop; }

    /// Starts from the beginning, at a volume from 0 to 1. A loop that is already going carries on unchanged.
    void playSound(double volume);
    void stopSound() { channel.reset(); }

    /// From 0 to 100. It lasts only until the next start, and a sound that is not playing ignores it.
    void setVolume(double volume);

    bool hasChannel() const { return channel != nullptr; }

private:
    Audio& audio;
    std::string path;
    std::unique_ptr<Channel> channel;
    bool isLooping = false;
    double customVolumeMax = 1;
};

} // namespace tovarin
