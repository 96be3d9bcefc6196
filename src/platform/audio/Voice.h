#pragma once

#include "platform/Audio.h"
#include "platform/audio/SampleStream.h"

#include <array>

namespace tovarin {

/// A channel of the mixer: an OpenAL source that is fed half a second ahead. A loop's end and its beginning
/// are simply neighbours in that feed, so there is no gap between them.
class Voice final : public Channel {
public:
    /// Takes over the source and starts playing. It is listed in `voices` for as long as it lives.
    Voice(std::vector<Voice*>& voices, unsigned source, std::unique_ptr<SampleStream> stream,
          SoundFormat format, int loops, double volume);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() override;

    void setVolume(double volume) override;
    std::optional<std::chrono::milliseconds> position() const override;

    /// Refills the buffers that have been heard.
    void feed();
    /// Gives the source back, for good.
    void stop();

private:
    static constexpr std::size_t BUFFER_COUNT = 6;
    static constexpr std::size_t BUFFER_FRAMES = 4096;

    void enqueue(unsigned buffer);
    int query(int property) const;

    std::vector<Voice*>& _voices;
    unsigned _source;
    std::unique_ptr<SampleStream> _stream; ///< Null once the voice has ended.
    SoundFormat _format;
    int _loopsLeft;
    std::array<unsigned, BUFFER_COUNT> _buffers{};
    std::int64_t _framesHeard = 0; ///< Those of the buffers that have left the queue.
};

} // namespace tovarin
