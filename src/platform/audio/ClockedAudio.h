#pragma once

#include "platform/Audio.h"

#include <map>
#include <vector>

namespace tovarin {

class Platform;

/// Sound that nobody need hear: its channels run, loop and end by the platform's clock, and nothing is
/// decoded. It must outlive its channels.
class ClockedAudio final : public Audio {
public:
    /// Everything is also played on `output`, if there is one.
    explicit ClockedAudio(Platform& platform, Audio* output = nullptr)
        : _platform(platform), _output(output) {}

    void load(std::span<const SoundFile> files) override;
    std::optional<std::chrono::milliseconds> length(const std::string& path) const override;
    std::unique_ptr<Channel> play(const std::string& path, int loops, double volume) override;
    void stopAll() override;

    /// A channel that is playing now: the name of its file without folder and extension, and when it began.
    struct Playing {
        std::string name;
        double volume;
        std::chrono::milliseconds start;
    };
    std::vector<Playing> channels() const;

    /// The volume of each sound that is playing now, by its name.
    std::map<std::string, double> playing() const;

private:
    class ClockedChannel;

    Platform& _platform;
    Audio* _output;
    std::map<std::string, std::chrono::milliseconds> _lengths;
    std::vector<ClockedChannel*> _channels;
};

} // namespace tovarin
