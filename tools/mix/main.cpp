// Plays the whole game with the scripted player, writes what the mixer made of it before any limiter into a
// WAV file, and measures it: samples past full scale, loudness over time and by screen, sounds that jump out
// of the level before them and sounds that stay under the music and crowd.

#include "mix/Findings.h"
#include "mix/Plot.h"
#include "platform/headless/HeadlessPlatform.h"

#include <cstdio>
#include <iostream>
#include <string_view>

using namespace tovarin;

namespace {

// OUTPUT is a stem without an extension: the .wav, .png, .csv and -sounds.csv names are all built
// from it.
constexpr auto USAGE =
    "Usage: tovarin-mix [--seed N] OUTPUT\n"
    "Writes OUTPUT.wav (32-bit float) and OUTPUT.png, and the figures to the standard output.\n";
// In decibels. The heading printed over the list of jumps spells out the same 10, so the two
// change together.
constexpr double JUMP_MARGIN = 10;

// Minutes, then seconds padded to two digits and a tenth: 125.3 gives 125 / 60 = 2 and a remainder
// of 5.3, so "2:05.3".
std::string clock(double seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%d:%04.1f", static_cast<int>(seconds) / 60, std::fmod(seconds, 60));
    return text;
}

void list(std::string_view title, const std::vector<Finding>& findings) {
    // The title goes through a string because %s needs a terminating zero, which a string_view
    // does not promise.
    std::printf("%s: %zu\n", std::string(title).c_str(), findings.size());
    for (const Finding& finding : findings)
        std::printf("  %8s  %-9s  %-22s %+6.1f %s\n", clock(finding.seconds).c_str(), finding.screen.c_str(),
                    finding.sound.c_str(), finding.decibels, finding.what.c_str());
}

/// Each block's figures, for a closer look at a finding.
void writeBlocks(const Recording& recording, const std::string& file) {
    // A table that cannot be opened is left out without a message, and the exit code stays as it
    // was.
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out)
        return;
    std::fprintf(out, "seconds,momentary,shortTerm,peak,screen,playing\n");
    const auto& power = recording.meter.power;
    for (int block = 0; block < static_cast<int>(power.size()); ++block) {
        const double seconds = block * BLOCK_SECONDS;
        std::string sounds;
        for (const auto& [name, volume] : recording.playingAt(seconds).sounds)
            sounds += (sounds.empty() ? "" : " ") + name + "@" + std::to_string(volume).substr(0, 4);
        // The peak is raised to at least 1e-6 before the logarithm, so a silent block reads -120
        // dB and not minus infinity.
        std::fprintf(out, "%.1f,%.1f,%.1f,%.1f,%s,%s\n", seconds,
                     windowLoudness(power, block + 1, MOMENTARY_BLOCKS),
                     windowLoudness(power, block + 1, SHORT_TERM_BLOCKS),
                     20 * std::log10(std::max(recording.meter.peak[block], 1e-6f)),
                     recording.screenAt(seconds).c_str(), sounds.c_str());
    }
    std::fclose(out);
}

/// Each sound that was heard: when it began and ended, and at what volume.
void writeStarts(const Recording& recording, const std::string& file) {
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out)
        return;
    std::fprintf(out, "sound,start,end,volume\n");
    // A sound that was never marked as ended still has its default end of 1e9, so the end is cut
    // to the length of the recording.
    for (const SoundStart& start : recording.starts)
        std::fprintf(out, "%s,%.3f,%.3f,%.3f\n", start.name.c_str(), start.seconds,
                     std::min(start.end, recording.meter.power.size() * BLOCK_SECONDS), start.volume);
    std::fclose(out);
}

} // namespace

// The try spans the whole body, so a seed that is not a number or a recording that cannot be
// written ends with its message and code 1.
int main(int argc, char** argv) try {
    std::uint32_t seed = 1;
    std::string output;
    // A second name, an unknown option or a --seed with nothing after it empties the output name
    // and moves the index to the end, which stops the loop and leads to the usage text.
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--seed" && index + 1 < argc)
            seed = static_cast<std::uint32_t>(std::stoul(argv[++index]));
        else if (output.empty() && !argument.starts_with("-"))
            output = argument;
        else
            output.clear(), index = argc;
    }
    if (output.empty()) {
        std::cerr << USAGE;
        return 2;
    }

    const Recording recording = recordGame(seed, output + ".wav");
    HeadlessPlatform files;
    // The same library serves the findings and the nearest misses further down, so both rest on
    // the same profiles.
    const auto library = profileLibrary(files);
    const auto clipping = findClipping(recording, library);
    const auto jumps = findJumps(recording, library, JUMP_MARGIN);
    const auto drowned = findDrowned(recording, library);

    float peak = 0;
    for (const float blockPeak : recording.meter.peak)
        peak = std::max(peak, blockPeak);
    std::printf(
        "seed %u, %s, %s long; highest sample %.3f (%.1f dBFS), %lld samples past full scale\n", seed,
        recording.won ? "won" : "NOT WON", clock(recording.meter.power.size() * BLOCK_SECONDS).c_str(), peak,
        20 * std::log10(std::max(peak, 1e-6f)), static_cast<long long>(recording.samplesOverFullScale));
    std::printf("%-9s %7s %7s %15s %9s %7s\n", "screen", "seconds", "LUFS", "short-term", "loudest", "peak");
    for (const ScreenFigures& figures : figuresByScreen(recording))
        std::printf("%-9s %7.0f %7.1f %7.1f..%-6.1f %9.1f %7.1f\n", figures.screen.c_str(), figures.seconds,
                    figures.integrated, figures.lowShortTerm, figures.highShortTerm, figures.loudestMomentary,
                    20 * std::log10(std::max(figures.peak, 1e-6f)));
    list("past full scale", clipping);
    list("jumps of momentary over short-term loudness by more than 10 dB", jumps);
    list("drowned", drowned);
    // The nearest misses, so that a margin can be seen shrinking.
    const auto firstThree = [](std::vector<Finding> findings, std::string_view title, auto order) {
        // The findings come in by value, so sorting and cutting them leaves the caller's list
        // alone. The order decides which end counts as nearest: greater puts the highest decibels
        // first, less the lowest.
        std::ranges::sort(findings, order, &Finding::decibels);
        findings.resize(std::min<std::size_t>(findings.size(), 3));
        list(title, findings);
    };
    // These two calls loosen the margins, to 0 and to 1e9, so that findings the lists above leave
    // out can appear here.
    firstThree(findJumps(recording, library, 0), "largest momentary over short-term", std::greater{});
    firstThree(findDrowned(recording, library, 1e9), "nearest the music and crowd", std::less{});
    writeBlocks(recording, output + ".csv");
    writeStarts(recording, output + "-sounds.csv");
    // A plot that fails is only reported; the exit code still depends on the win.
    if (!plotLoudness(recording, jumps, drowned, output + ".png"))
        std::cerr << "Cannot write " << output << ".png\n";
    // 0 means the game was won, 1 that it was not or that an error was thrown, and 2 a wrong
    // command line. A lost game still gets its full report.
    return recording.won ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
