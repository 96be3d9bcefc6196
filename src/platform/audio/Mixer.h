#pragma once

#include "platform/Audio.h"
#include "platform/audio/OggSound.h"

#include <chrono>
#include <map>

#include <AL/alc.h>

namespace tovarin {

class Voice;

/// Real sound, through OpenAL Soft, with a limiter that keeps the mix within full scale. There can be one
/// mixer at a time, and it must outlive its channels.
class Mixer final : public Audio {
public:
    /// Frames a second of what `render` gives.
    static constexpr int RENDER_RATE = 44100;

    /// Null if there is no sound card.
    static std::unique_ptr<Mixer> openSoundCard(Platform& platform);
    /// A mixer that plays only into `render`. Without its limiter it gives the plain sum of its voices, which
    /// shows how far a mix would pass full scale.
    static std::unique_ptr<Mixer> openLoopback(Platform& platform, bool limits = true);

    /// Takes over the device and its context.
    Mixer(Platform& platform, ALCdevice* device, ALCcontext* context);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() override;

    void load(std::span<const SoundFile> files) override;
    std::optional<std::chrono::milliseconds> length(const std::string& path) const override;
    std::unique_ptr<Channel> play(const std::string& path, int loops, double volume) override;
    void stopAll() override;

    /// Keeps the channels supplied with samples, and decodes a little more of the effects that are not yet
    /// decoded. Once a tick is enough.
    void feed();

    /// Mixes the next stretch of a loopback mixer, left and right in turn.
    void render(std::span<float> samples);

private:
    /// `compressed` holds an effect until `samples` does. A streamed sound keeps neither: its file is read
    /// again each time it starts, and decoded as it plays.
    struct Sound {
        SoundFormat format;
        std::optional<OggSound> compressed;
        std::vector<Sample> samples;
    };

    /// Decodes the waiting sounds in turn for about `budget`; a sound that is asked for goes first and whole.
    void decode(std::chrono::microseconds budget, Sound* wanted = nullptr);

    Platform& _platform;
    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::string, Sound> _sounds;
    std::vector<Sound*> _waiting;           ///< To be decoded, the next one last.
    std::unique_ptr<SampleStream> _decoder; ///< Of the last waiting sound, once begun.
    std::size_t _decoded = 0;               ///< Samples of it so far.
    std::vector<Voice*> _voices;
};

} // namespace tovarin
