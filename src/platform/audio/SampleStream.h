#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace tovarin {

using Sample = std::int16_t;

struct SoundFormat {
    int rate = 0;
    int channels = 0;
    std::int64_t frames = 0; ///< A frame is one sample for each channel.

    std::int64_t milliseconds(std::int64_t frame) const { return frame * 1000 / rate; }
};

/// Reads through a sound's samples, whose channels are interleaved.
class SampleStream {
public:
    virtual ~SampleStream() = default;

    /// Returns how many samples it gave: as many as there is room for, unless the sound ends first.
    virtual std::size_t read(std::span<Sample> room) = 0;
    virtual void rewind() = 0;
};

/// Reads samples that somebody has already decoded and keeps.
class DecodedStream final : public SampleStream {
public:
    explicit DecodedStream(std::span<const Sample> samples) : _all(samples), _rest(samples) {}

    std::size_t read(std::span<Sample> room) override {
        const std::size_t count = std::min(room.size(), _rest.size());
        std::ranges::copy(_rest.first(count), room.begin());
        _rest = _rest.subspan(count);
        return count;
    }

    void rewind() override { _rest = _all; }

private:
    std::span<const Sample> _all;
    std::span<const Sample> _rest;
};

} // namespace tovarin
