#include "platform/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace tovarin {

namespace {
constexpr float LOUDEST = 16;
}

Voice::Voice(std::vector<Voice*>& voices, unsigned source, std::unique_ptr<SampleStream> stream,
             SoundFormat format, int loops, double volume)
    : _voices(voices), _source(source), _stream(std::move(stream)), _format(format), _loopsLeft(loops) {
    voices.push_back(this);
    alSourcef(source, AL_MAX_GAIN, LOUDEST);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    setVolume(volume);
    alGenBuffers(BUFFER_COUNT, _buffers.data());
    for (const ALuint buffer : _buffers)
        enqueue(buffer);
    alSourcePlay(source);
}

Voice::~Voice() {
    stop();
    std::erase(_voices, this);
}

void Voice::setVolume(double volume) {
    if (_stream)
        alSourcef(_source, AL_GAIN, static_cast<float>(volume));
}

std::optional<std::chrono::milliseconds> Voice::position() const {
    if (!_stream)
        return std::nullopt;
    return std::chrono::milliseconds(
        _format.milliseconds((_framesHeard + query(AL_SAMPLE_OFFSET)) % _format.frames));
}

void Voice::feed() {
    if (!_stream)
        return;
    // Asked first: a source that stops any later still holds heard buffers, and would play them again.
    const bool ranDry = query(AL_SOURCE_STATE) == AL_STOPPED;
    for (int heard = query(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        _framesHeard += BUFFER_FRAMES;
        enqueue(buffer);
    }
    if (query(AL_BUFFERS_QUEUED) == 0)
        stop();
    else if (ranDry)
        alSourcePlay(_source);
}

void Voice::stop() {
    if (!_stream)
        return;
    _stream.reset();
    alDeleteSources(1, &_source);
    alDeleteBuffers(BUFFER_COUNT, _buffers.data());
}

void Voice::enqueue(unsigned buffer) {
    std::array<Sample, BUFFER_FRAMES * 2> samples;
    const auto room = std::span(samples).first(BUFFER_FRAMES * _format.channels);
    std::size_t count = _stream->read(room);
    while (count < room.size() && _loopsLeft > 1) {
        --_loopsLeft;
        _stream->rewind();
        count += _stream->read(room.subspan(count));
    }
    if (count == 0)
        return;

    // OpenAL would place a mono sound in a room, and so change its level. Stereo goes straight to the
    // speakers.
    const std::size_t frames = count / _format.channels;
    if (_format.channels == 1)
        for (std::size_t frame = frames; frame-- > 0;)
            samples[2 * frame] = samples[2 * frame + 1] = samples[frame];

    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(frames * 2 * sizeof(Sample)), _format.rate);
    alSourceQueueBuffers(_source, 1, &buffer);
}

int Voice::query(int property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

} // namespace tovarin
