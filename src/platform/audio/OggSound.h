#pragma once

#include "platform/audio/SampleStream.h"

#include <memory>
#include <optional>
#include <string>

namespace tovarin {

class Platform;

/// A mono or stereo Ogg Vorbis file in memory, known to be whole.
class OggSound {
public:
    /// Checks the file without decoding it. One that is missing or malformed is reported as a fault.
    static std::optional<OggSound> read(Platform& platform, const std::string& path);

    const SoundFormat& format() const { return _soundFormat; }

    /// Decodes as it is read. It shares the file with the sound, which may go first.
    std::unique_ptr<SampleStream> stream() const;
    std::vector<Sample> decode() const;

private:
    OggSound(std::string bytes, SoundFormat format)
        : _bytes(std::make_shared<const std::string>(std::move(bytes))), _soundFormat(format) {}

    std::shared_ptr<const std::string> _bytes;
    SoundFormat _soundFormat;
};

} // namespace tovarin
