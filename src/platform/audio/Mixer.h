#pragma once

#include "platform/Audio.h"
#include "platform/audio/OggSound.h"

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
    std::unique_ptr<Channel> play(const std::string& path, int loops, double volume) override;
    void stopAll() override;

    /// Keeps the channels supplied with samples. Once a tick is enough.
    void feed();

    /// Mixes the next stretch of a loopback mixer, left and right in turn.
    void render(std::span<float> samples);

private:
    /// Either `compressed` or `samples` holds the sound.
    struct Sound {
        SoundFormat format;
        std::optional<OggSound> compressed;
        std::vector<Sample> samples;
    };

    static void decodeAll(std::span<Sound* const> sounds);

    Platform& _platform;
    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::string, Sound> _sounds;
    std::vector<Voice*> _voices;
};

} // namespace tovarin
