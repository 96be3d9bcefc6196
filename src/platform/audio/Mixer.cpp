#include "platform/audio/Mixer.h"

#include "platform/audio/Voice.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace tovarin {

namespace {

using std::chrono::microseconds;

/// The effects are decoded while the game waits for a child, a little in each tick: the start press does
/// not wait for them, and no frame grows by much.
constexpr microseconds DECODING_PER_TICK{1500};

/// Samples decoded at a time, some 20 ms of sound.
constexpr std::size_t DECODING_STEP = 2048;

/// An effect longer than this is streamed like the music. Most of the effects' samples are in the long ones,
/// which would hold megabytes decoded; the short ones, which are most of what starts, start at once.
constexpr std::int64_t LONGEST_DECODED_MS = 1500;

// Nothing is played through reverb or another OpenAL effect, so the sources need no sends, whose state OpenAL
// would keep for each of its voices.
std::unique_ptr<Mixer> mixerOn(Platform& platform, ALCdevice* device, std::vector<ALCint> attributes,
                               bool limits = true) {
    if (!device)
        return nullptr;
    attributes.insert(attributes.end(), {ALC_MAX_AUXILIARY_SENDS, 0, ALC_OUTPUT_LIMITER_SOFT,
                                         limits ? ALC_TRUE : ALC_FALSE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    if (ALCcontext* context = alcCreateContext(device, attributes.data()))
        return std::make_unique<Mixer>(platform, device, context);
    alcCloseDevice(device);
    return nullptr;
}

} // namespace

std::unique_ptr<Mixer> Mixer::openSoundCard(Platform& platform) {
    return mixerOn(platform, alcOpenDevice(nullptr), {});
}

std::unique_ptr<Mixer> Mixer::openLoopback(Platform& platform, bool limits) {
    return mixerOn(platform, alcLoopbackOpenDeviceSOFT(nullptr),
                   {ALC_FREQUENCY, RENDER_RATE, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT},
                   limits);
}

Mixer::Mixer(Platform& platform, ALCdevice* device, ALCcontext* context)
    : _platform(platform), _device(device), _context(context) {
    alcMakeContextCurrent(context);
}

Mixer::~Mixer() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void Mixer::load(std::span<const SoundFile> files) {
    std::vector<Sound*> toDecode;
    for (const SoundFile& file : files) {
        if (_sounds.contains(file.path))
            continue;
        if (std::optional<OggSound> ogg = OggSound::read(_platform, file.path)) {
            const SoundFormat format = ogg->format();
            const bool streamed = file.streamed || format.milliseconds(format.frames) > LONGEST_DECODED_MS;
            Sound& sound = _sounds[file.path] = {format, streamed ? std::nullopt : std::move(ogg), {}};
            if (!streamed)
                toDecode.push_back(&sound);
        }
    }
    _waiting.insert(_waiting.begin(), toDecode.rbegin(), toDecode.rend());
}

std::optional<std::chrono::milliseconds> Mixer::length(const std::string& path) const {
    const auto found = _sounds.find(path);
    if (found == _sounds.end())
        return std::nullopt;
    const SoundFormat& format = found->second.format;
    return std::chrono::milliseconds(format.milliseconds(format.frames));
}

void Mixer::decode(microseconds budget, Sound* wanted) {
    const auto start = std::chrono::steady_clock::now();
    if (wanted && (_waiting.empty() || _waiting.back() != wanted)) {
        std::erase(_waiting, wanted);
        _waiting.push_back(wanted);
        _decoder.reset();
    }
    while (!_waiting.empty() && (wanted || std::chrono::steady_clock::now() - start < budget)) {
        Sound& sound = *_waiting.back();
        if (!_decoder) {
            _decoder = sound.compressed->stream();
            sound.samples.resize(sound.format.frames * sound.format.channels);
            _decoded = 0;
        }
        const std::size_t count =
            std::min(DECODING_STEP * sound.format.channels, sound.samples.size() - _decoded);
        const std::size_t read = _decoder->read(std::span(sound.samples).subspan(_decoded, count));
        _decoded += read;
        if (read < count || _decoded == sound.samples.size()) {
            _decoder.reset();
            sound.compressed.reset();
            _waiting.pop_back();
            if (&sound == wanted)
                return;
        }
    }
}

std::unique_ptr<Channel> Mixer::play(const std::string& path, int loops, double volume) {
    const auto found = _sounds.find(path);
    if (found == _sounds.end())
        return nullptr;
    Sound& sound = found->second;
    if (std::ranges::find(_waiting, &sound) != _waiting.end())
        decode({}, &sound);
    std::unique_ptr<SampleStream> stream;
    if (!sound.samples.empty())
        stream = std::make_unique<DecodedStream>(sound.samples);
    else if (const std::optional<OggSound> file = OggSound::read(_platform, path))
        stream = file->stream();
    else
        return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0)
        return nullptr;
    return std::make_unique<Voice>(_voices, source, std::move(stream), sound.format, loops, volume);
}

void Mixer::stopAll() {
    for (Voice* voice : _voices)
        voice->stop();
}

void Mixer::feed() {
    for (Voice* voice : _voices)
        voice->feed();
    decode(DECODING_PER_TICK);
}

void Mixer::render(std::span<float> samples) {
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    feed();
}

} // namespace tovarin
