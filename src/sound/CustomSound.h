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

    void setCustomVolume(double factor = 1) { _customVolumeMax = factor; }
    void setLoop(bool loop) { _isLooping = loop; }

    /// Starts from the beginning, at a volume from 0 to 1. A loop that is already going carries on unchanged.
    void playSound(double volume);
    void stopSound() { _channel.reset(); }

    /// From 0 to 100. It lasts only until the next start, and a sound that is not playing ignores it.
    void setVolume(double volume);

    bool hasChannel() const { return _channel != nullptr; }

private:
    Audio& _audio;
    std::string _path;
    std::unique_ptr<Channel> _channel;
    bool _isLooping = false;
    double _customVolumeMax = 1;
};

} // namespace tovarin
