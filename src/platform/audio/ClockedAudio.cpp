#include "platform/audio/ClockedAudio.h"

#include "platform/Platform.h"
#include "platform/audio/OggSound.h"

#include <filesystem>

namespace tovarin {

using std::chrono::milliseconds;

class ClockedAudio::ClockedChannel final : public Channel {
public:
    ClockedChannel(ClockedAudio& audio, const std::string& path, int loops, double volume)
        : name(std::filesystem::path(path).stem()), volume(volume), _audio(audio),
          _length(audio._lengths.at(path)), _start(audio._platform.now()),
          _end(_start + _length * std::max(loops, 1)),
          _heard(audio._output ? audio._output->play(path, loops, volume) : nullptr) {
        audio._channels.push_back(this);
    }

    ~ClockedChannel() override { std::erase(_audio._channels, this); }

    void setVolume(double newVolume) override {
        volume = newVolume;
        if (_heard)
            _heard->setVolume(volume);
    }

    std::optional<milliseconds> position() const override {
        const milliseconds now = _audio._platform.now();
        return now < _end ? std::optional((now - _start) % _length) : std::nullopt;
    }

    void stop() {
        _end = _start;
        _heard.reset();
    }

    milliseconds start() const { return _start; }

    const std::string name;
    double volume;

private:
    ClockedAudio& _audio;
    milliseconds _length;
    milliseconds _start;
    milliseconds _end;
    std::unique_ptr<Channel> _heard;
};

// The output, if there is one, has read the files already.
void ClockedAudio::load(std::span<const SoundFile> files) {
    if (_output)
        _output->load(files);
    for (const SoundFile& file : files) {
        if (_output) {
            if (const auto found = _output->length(file.path))
                _lengths[file.path] = *found;
        } else if (const std::optional<OggSound> sound = OggSound::read(_platform, file.path)) {
            _lengths[file.path] = milliseconds(sound->format().milliseconds(sound->format().frames));
        }
    }
}

std::optional<milliseconds> ClockedAudio::length(const std::string& path) const {
    const auto found = _lengths.find(path);
    return found == _lengths.end() ? std::nullopt : std::optional(found->second);
}

std::unique_ptr<Channel> ClockedAudio::play(const std::string& path, int loops, double volume) {
    return _lengths.contains(path) ? std::make_unique<ClockedChannel>(*this, path, loops, volume) : nullptr;
}

void ClockedAudio::stopAll() {
    for (ClockedChannel* channel : _channels)
        channel->stop();
}

std::vector<ClockedAudio::Playing> ClockedAudio::channels() const {
    std::vector<Playing> all;
    for (const ClockedChannel* channel : _channels)
        if (channel->position())
            all.push_back({channel->name, channel->volume, channel->start()});
    return all;
}

std::map<std::string, double> ClockedAudio::playing() const {
    std::map<std::string, double> volumes;
    for (const Playing& channel : channels())
        volumes[channel.name] += channel.volume;
    return volumes;
}

} // namespace tovarin
