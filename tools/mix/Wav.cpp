/*
 * Streams interleaved float samples into a WAV file whose header is written twice: the constructor
 * puts one with a zero length in front to hold the place, and the destructor goes back to
 * overwrite it once the byte count is known. Until then the lengths on disk are zero.
 */
#include "mix/Wav.h"

#include <stdexcept>

namespace tovarin {

namespace {

template <typename Number>
void put(std::ofstream& out, Number value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

WavWriter::WavWriter(const std::filesystem::path& file, int rate)
    : _out(file, std::ios::binary), _rate(rate) {
    if (!_out)
        throw std::runtime_error("Cannot write " + file.string());
    header();
}

WavWriter::~WavWriter() {
    _out.seekp(0);
    header();
}

void WavWriter::header() {
    constexpr std::uint16_t CHANNELS = 2, BITS = 32, IEEE_FLOAT = 3;
    _out.write("RIFF", 4);
    // What follows this field ahead of the samples: 4 bytes for WAVE, 24 for the format chunk and
    // 8 for the data chunk's heading make 36.
    put<std::uint32_t>(_out, 36 + _bytes);
    _out.write("WAVEfmt ", 8);
    put<std::uint32_t>(_out, 16);
    put(_out, IEEE_FLOAT);
    put(_out, CHANNELS);
    put<std::uint32_t>(_out, _rate);
    put<std::uint32_t>(_out, _rate * CHANNELS * BITS / 8);
    put<std::uint16_t>(_out, CHANNELS * BITS / 8);
    put(_out, BITS);
    _out.write("data", 4);
    put(_out, _bytes);
}

void WavWriter::write(std::span<const float> samples) {
    _out.write(reinterpret_cast<const char*>(samples.data()),
               static_cast<std::streamsize>(samples.size_bytes()));
    _bytes += static_cast<std::uint32_t>(samples.size_bytes());
}

} // namespace tovarin
