#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace tovarin {

/// One sound being played. It falls silent when it is destroyed.
class Channel {
public:
    virtual ~Channel() = default;

    /// 1 is as loud as the file; more than that amplifies.
    virtual void setVolume(double volume) = 0;

    /// How far into the sound playback is, or nothing once it has ended or been stopped.
    virtual std::optional<std::chrono::milliseconds> position() const = 0;
};

/// An Ogg Vorbis file under assets/. A streamed one is read again each time it starts and decoded as it
/// plays.
struct SoundFile {
    std::string path;
    bool streamed = false;
};

/// The machine's sound output.
class Audio {
public:
    virtual ~Audio() = default;

    /// Makes the files ready to play at once. One that is missing or malformed is reported as a fault.
    virtual void load(std::span<const SoundFile> files) = 0;

    /// How long a loaded file plays, once.
    virtual std::optional<std::chrono::milliseconds> length(const std::string& path) const = 0;

    /// Plays a loaded file `loops` times in a row, and at least once. Null if there is no channel for it.
    virtual std::unique_ptr<Channel> play(const std::string& path, int loops, double volume) = 0;

    /// Stops every channel, whoever holds it.
    virtual void stopAll() = 0;
};

} // namespace tovarin
