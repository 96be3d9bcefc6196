#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace tovarin {

/// A stereo WAV file of 32-bit floats, written as the samples come, so that nothing is clamped.
class WavWriter {
public:
    WavWriter(const std::filesystem::path& file, int rate);
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    /// Fills in the lengths in the header.
    ~WavWriter();

    /// Left and right in turn.
    void write(std::span<const float> samples);

private:
    void header();

    std::ofstream _out;
    int _rate;
    std::uint32_t _bytes = 0;
};

} // namespace tovarin
