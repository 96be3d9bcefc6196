#include "platform/audio/OggSound.h"

#include "platform/Platform.h"

#include <bit>
#include <cstdio>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace tovarin {

namespace {

/// The rate and the channels from the packet that fills a file's first page, or zeros.
SoundFormat formatIn(const ogg_page& firstPage) {
    ogg_packet packet{};
    packet.packet = firstPage.body;
    packet.bytes = firstPage.body_len;
    packet.b_o_s = 1;
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_info_init(&info);
    vorbis_synthesis_headerin(&info, &comment, &packet);
    const SoundFormat format{.rate = static_cast<int>(info.rate), .channels = info.channels};
    vorbis_info_clear(&info);
    return format;
}

/// Walks the pages and their checksums: much quicker than opening a decoder, which would also take a damaged
/// file for a shorter sound.
std::optional<SoundFormat> inspect(const std::string& bytes) {
    ogg_sync_state pages{};
    const auto size = static_cast<long>(bytes.size());
    std::ranges::copy(bytes, ogg_sync_buffer(&pages, size));
    ogg_sync_wrote(&pages, size);

    SoundFormat format;
    for (ogg_page page{}; format.frames == 0 && ogg_sync_pageout(&pages, &page) == 1;) {
        if (ogg_page_bos(&page))
            format = formatIn(page);
        if (ogg_page_eos(&page))
            format.frames = ogg_page_granulepos(&page);
    }
    ogg_sync_clear(&pages);

    const bool playable =
        format.frames > 0 && format.rate > 0 && (format.channels == 1 || format.channels == 2);
    return playable ? std::optional(format) : std::nullopt;
}

class OggStream final : public SampleStream {
public:
    explicit OggStream(std::shared_ptr<const std::string> bytes)
        : _bytes(std::move(bytes)), _file(fmemopen(const_cast<char*>(_bytes->data()), _bytes->size(), "r")) {
        _opened = _file && ov_open(_file, &_decoder, nullptr, 0) == 0;
    }
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    ~OggStream() override {
        if (_opened)
            ov_clear(&_decoder); // Closes the file too.
        else if (_file)
            std::fclose(_file);
    }

    std::size_t read(std::span<Sample> room) override {
        constexpr int BIG_ENDIAN_SAMPLES = std::endian::native == std::endian::big;
        constexpr int SIGNED = 1;
        std::span<Sample> rest = room;
        while (_opened && !rest.empty()) {
            const long bytes =
                ov_read(&_decoder, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                        BIG_ENDIAN_SAMPLES, sizeof(Sample), SIGNED, nullptr);
            if (bytes <= 0)
                break;
            rest = rest.subspan(bytes / sizeof(Sample));
        }
        return room.size() - rest.size();
    }

    void rewind() override {
        if (_opened)
            ov_pcm_seek(&_decoder, 0);
    }

private:
    std::shared_ptr<const std::string> _bytes;
    std::FILE* _file;
    OggVorbis_File _decoder{};
    bool _opened = false;
};

} // namespace

std::optional<OggSound> OggSound::read(Platform& platform, const std::string& path) {
    std::optional<std::string> bytes = platform.readAsset(path);
    const std::optional<SoundFormat> format = bytes ? inspect(*bytes) : std::nullopt;
    if (format)
        return OggSound(std::move(*bytes), *format);
    platform.reportFault("assets/" + path + (bytes ? ": not a whole Ogg Vorbis sound" : ": cannot be read"));
    return std::nullopt;
}

std::unique_ptr<SampleStream> OggSound::stream() const {
    return std::make_unique<OggStream>(_bytes);
}

std::vector<Sample> OggSound::decode() const {
    std::vector<Sample> samples(_soundFormat.frames * _soundFormat.channels);
    OggStream(_bytes).read(samples);
    return samples;
}

} // namespace tovarin
