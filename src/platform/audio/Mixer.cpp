#include "platform/audio/Mixer.h"

#include "platform/audio/Voice.h"

#include <atomic>
#include <thread>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace tovarin {

namespace {

constexpr unsigned MOST_DECODERS = 4;

std::unique_ptr<Mixer> mixerOn(Platform& platform, ALCdevice* device, std::vector<ALCint> attributes,
                               bool limits = true) {
    if (!device)
        return nullptr;
    attributes.insert(attributes.end(),
                      {ALC_OUTPUT_LIMITER_SOFT, limits ? ALC_TRUE : ALC_FALSE, ALC_HRTF_SOFT, ALC_FALSE, 0});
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
            Sound& sound = _sounds[file.path] = {ogg->format(), std::move(ogg), {}};
            if (!file.streamed)
                toDecode.push_back(&sound);
        }
    }
    decodeAll(toDecode);
}

// A child is waiting for the menu meanwhile, so several cores share the work.
void Mixer::decodeAll(std::span<Sound* const> sounds) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < sounds.size(); index = next++) {
            sounds[index]->samples = sounds[index]->compressed->decode();
            sounds[index]->compressed.reset();
        }
    };
    std::vector<std::jthread> others;
    while (others.size() + 1 < std::min(std::thread::hardware_concurrency(), MOST_DECODERS))
        others.emplace_back(work);
    work();
}

std::unique_ptr<Channel> Mixer::play(const std::string& path, int loops, double volume) {
    const auto found = _sounds.find(path);
    if (found == _sounds.end())
        return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0)
        return nullptr;
    const Sound& sound = found->second;
    auto stream =
        sound.compressed ? sound.compressed->stream() : std::make_unique<DecodedStream>(sound.samples);
    return std::make_unique<Voice>(_voices, source, std::move(stream), sound.format, loops, volume);
}

void Mixer::stopAll() {
    for (Voice* voice : _voices)
        voice->stop();
}

void Mixer::feed() {
    for (Voice* voice : _voices)
        voice->feed();
}

void Mixer::render(std::span<float> samples) {
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    feed();
}

} // namespace tovarin
