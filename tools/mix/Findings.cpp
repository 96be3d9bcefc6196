/*
 * Judges a recorded game by its block meter and its list of sound starts. The library is profiled
 * first, by running each file through the same meter, so that a sound's own loudness plus its
 * volume in dB can be compared with the mix. Three searches then give findings: blocks over full
 * scale, sudden rises, and sounds too quiet for the music and crowds around them. The figures by
 * screen need the recording alone. A sound that has no profile must be expected wherever the
 * library is looked up.
 */
#include "mix/Findings.h"

#include "platform/audio/OggSound.h"
#include "sound/SoundTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace tovarin {

namespace {

/// Sounds that a child hears the rest over.
constexpr std::string_view CROWDS[] = {"CrowdSound", "MallAmbience"};
/// The sounds that began this long before a moment are taken to make it.
constexpr double ONSET_SECONDS = 0.5;
/// A block louder than this is no silence for the sake of a screen's figures.
constexpr double GATE = -60;
/// Quieter than this, nothing stands out.
constexpr double HEARD = -40;

SoundProfile profileOf(const OggSound& sound) {
    const SoundFormat format = sound.format();
    const std::vector<Sample> samples = sound.decode();
    BlockMeter meter(format.rate);
    std::vector<float> stereo;
    // Two values a frame whatever the file has: a mono sound goes to both sides, as it is heard
    // from both speakers, and so measures 3 dB more than from one.
    stereo.reserve(samples.size() * 2 / format.channels);
    for (std::size_t index = 0; index < samples.size(); index += format.channels) {
        const float left = samples[index] / 32768.0f;
        stereo.push_back(left);
        stereo.push_back(format.channels == 2 ? samples[index + 1] / 32768.0f : left);
    }
    meter.addStereo(stereo);
    // Without this the tail that does not fill a block would be missing from the powers read
    // below.
    meter.finish();
    SoundProfile profile{.rate = format.rate};
    for (std::size_t index = 0; index + 1 < stereo.size(); index += 2)
        profile.magnitude.push_back(std::max(std::abs(stereo[index]), std::abs(stereo[index + 1])));
    // A sound shorter than the meter's window is judged over the fifth of a second that the ear sums up, as
    // its mastering does.
    const int blocks = static_cast<int>(meter.power.size());
    // One block gives a window of 2, three give 3, and twelve give 4. The lower bound wins for one
    // block, which is then averaged with a block of silence.
    const int window = std::clamp(blocks, 2, MOMENTARY_BLOCKS);
    for (int end = 1; end <= blocks; ++end)
        profile.loudest = std::max(profile.loudest, windowLoudness(meter.power, end, window));
    // The window is as long as the sound, so its silent parts count and pull this down.
    profile.integrated = windowLoudness(meter.power, blocks, blocks);
    return profile;
}

double decibels(double volume) {
    // The floor keeps a volume of 0 finite, at -120 dB.
    return 20 * std::log10(std::max(volume, 1e-6));
}

/// The loudness of the music and crowds playing at that moment, by their files and volumes.
double bedAt(const Recording& recording, const std::map<std::string, SoundProfile>& library, double seconds) {
    // Loudness in dB cannot be added, so each bed is turned back into power first. Power goes with
    // the square of the volume: at 0.5 a bed gives a quarter of its power, about 6 dB less.
    double power = 0;
    for (const auto& [name, volume] : recording.playingAt(seconds).sounds)
        if (const auto found = library.find(name); found != library.end() && found->second.bed)
            power += powerOf(found->second.integrated) * volume * volume;
    return lufs(power);
}

double secondsOf(int block) {
    return block * BLOCK_SECONDS;
}

/// The sounds that were heard over that stretch, each with its highest sample at its volume, highest first.
std::vector<std::pair<std::string, double>> peaksDuring(const Recording& recording,
                                                        const std::map<std::string, SoundProfile>& library,
                                                        double from, double to) {
    std::map<std::string, double> peaks;
    for (const SoundStart& start : recording.starts) {
        const auto found = library.find(start.name);
        // Leaves out what began after the stretch or had ended by its start, and what has no
        // samples to look at.
        if (start.seconds > to || start.end <= from || found == library.end() ||
            found->second.magnitude.empty())
            continue;
        const SoundProfile& profile = found->second;
        const auto frames = static_cast<std::int64_t>(profile.magnitude.size());
        // Seconds into the sound become frames at its own rate. For a sound at 44100 Hz begun at
        // 2.0, the stretch from 2.5 to 3.0 covers frames 22050 up to, not including, 44100. A
        // sound that begins inside the stretch gives a negative first, which the loop raises to 0.
        const auto first = static_cast<std::int64_t>((from - start.seconds) * profile.rate);
        const auto last = static_cast<std::int64_t>((to - start.seconds) * profile.rate);
        if (!profile.loops && first >= frames)
            continue;
        double highest = 0;
        for (std::int64_t frame = std::max<std::int64_t>(first, 0); frame < last; ++frame) {
            if (!profile.loops && frame >= frames)
                break;
            // The remainder wraps a looping sound round to its beginning; for the others the break
            // above keeps the frame inside the file.
            highest = std::max<double>(highest, profile.magnitude[frame % frames]);
        }
        // Overlapping starts of one sound are added up as if their highest samples fell together:
        // 0.6 and 0.5 show as 1.10.
        peaks[start.name] += highest * start.volume;
    }
    std::vector<std::pair<std::string, double>> sorted(peaks.begin(), peaks.end());
    std::ranges::sort(sorted, std::greater{}, &std::pair<std::string, double>::second);
    return sorted;
}

} // namespace

std::map<std::string, SoundProfile> profileLibrary(Platform& platform) {
    std::map<std::string, SoundProfile> library;
    const auto add = [&](const auto& table, bool music) {
        for (const auto& row : table) {
            const std::string name(row.librarySound);
            // A file that cannot be read leaves no entry, not an empty profile.
            if (const std::optional<OggSound> sound = OggSound::read(platform, fileOf(row).path)) {
                // This replaces the whole profile, so the two flags have to be set after it. If
                // both tables hold a name, the row of the sound table, added last, is the one that
                // stays.
                library[name] = profileOf(*sound);
                library[name].bed = music || std::ranges::find(CROWDS, name) != std::end(CROWDS);
                library[name].loops = row.loops;
            }
        }
    };
    add(MUSIC_TABLE, true);
    add(SOUND_TABLE, false);
    return library;
}

std::vector<Finding> findClipping(const Recording& recording,
                                  const std::map<std::string, SoundProfile>& library) {
    std::vector<Finding> found;
    const auto& peaks = recording.meter.peak;
    for (int block = 0; block < static_cast<int>(peaks.size()); ++block) {
        // A sample at exactly full scale is still in range.
        if (peaks[block] <= 1)
            continue;
        const double seconds = secondsOf(block);
        // Measured from the first block of the last finding, not from its latest, so clipping that
        // goes on from 10 s to 12.5 s gives findings at 10, 11 and 12. A merged block can raise
        // the figure, but the sounds named stay those of the first block.
        if (!found.empty() && seconds - found.back().seconds < 1) {
            found.back().decibels = std::max(found.back().decibels, decibels(peaks[block]));
            continue;
        }
        // The loudest first, each with its own highest sample in that block.
        std::string sounds;
        for (const auto& [name, peak] : peaksDuring(recording, library, seconds, seconds + BLOCK_SECONDS)) {
            char figure[16];
            std::snprintf(figure, sizeof figure, " %.2f", peak);
            sounds += (sounds.empty() ? "" : ", ") + name + figure;
        }
        found.push_back({seconds, recording.screenAt(seconds), sounds, decibels(peaks[block]), "dBFS peak"});
    }
    return found;
}

std::vector<Finding> findJumps(const Recording& recording, const std::map<std::string, SoundProfile>& library,
                               double margin) {
    std::vector<Finding> found;
    const auto& power = recording.meter.power;
    // Starts where the momentary window is first full; end is exclusive, so the first moment
    // judged is 0.4 s.
    for (int end = MOMENTARY_BLOCKS; end <= static_cast<int>(power.size()); ++end) {
        const double momentary = windowLoudness(power, end, MOMENTARY_BLOCKS);
        // The short-term window holds the same 4 blocks among its 30, so its sum is at least as
        // large. The excess therefore cannot pass 10 * log10(30 / 4), about 8.75 dB, which a sound
        // reaches straight out of silence. A margin above that finds nothing.
        const double excess = momentary - windowLoudness(power, end, SHORT_TERM_BLOCKS);
        if (momentary < HEARD || excess <= margin)
            continue;
        const double seconds = secondsOf(end);
        if (!found.empty() && seconds - found.back().seconds < 1) {
            found.back().decibels = std::max(found.back().decibels, excess);
            continue;
        }
        // The loudest of the sounds that began just before.
        std::string sound = "?";
        double loudest = SILENCE - 100;
        for (const SoundStart& start : recording.starts) {
            // Reaches back over the momentary window and the onset time, 0.9 s in all: for a jump
            // at 10.0, the sounds begun from 9.1 to 10.0.
            if (start.seconds < seconds - MOMENTARY_BLOCKS * BLOCK_SECONDS - ONSET_SECONDS ||
                start.seconds > seconds)
                continue;
            const auto profile = library.find(start.name);
            // A sound without a profile counts as silence at its volume. At volume 1 that is -70,
            // still above the starting -170, so it is named if nothing louder began.
            const double heard =
                (profile == library.end() ? SILENCE : profile->second.loudest) + decibels(start.volume);
            if (heard > loudest)
                loudest = heard, sound = start.name;
        }
        found.push_back(
            {seconds, recording.screenAt(seconds), sound, excess, "dB over the short-term loudness"});
    }
    return found;
}

std::vector<Finding> findDrowned(const Recording& recording,
                                 const std::map<std::string, SoundProfile>& library, double margin) {
    std::vector<Finding> found;
    for (const SoundStart& start : recording.starts) {
        const auto profile = library.find(start.name);
        // The beds are what the rest is measured against, so they are not judged themselves.
        if (profile == library.end() || profile->second.bed)
            continue;
        const double heard = profile->second.loudest + decibels(start.volume);
        // Taken at the moment the sound starts; a bed that changes later in the sound does not
        // count. A sound with a loudest moment of -24 at volume 0.5 is heard at about -30, and
        // against a bed of -28 it is reported with -2.
        const double bed = bedAt(recording, library, start.seconds);
        if (heard - bed < margin)
            found.push_back({start.seconds, recording.screenAt(start.seconds), start.name, heard - bed,
                             "dB against the music and crowd"});
    }
    return found;
}

std::vector<ScreenFigures> figuresByScreen(const Recording& recording) {
    // Blocks are gathered by name, so a screen visited twice gets one set of figures. The map
    // sorts by name, and the separate list keeps the order in which the screens first came.
    std::map<std::string, std::vector<int>> blocksOf;
    std::vector<std::string> order;
    const auto& power = recording.meter.power;
    for (int block = 0; block < static_cast<int>(power.size()); ++block) {
        const std::string& screen = recording.screenAt(secondsOf(block));
        if (!blocksOf.contains(screen))
            order.push_back(screen);
        blocksOf[screen].push_back(block);
    }
    std::vector<ScreenFigures> all;
    for (const std::string& screen : order) {
        ScreenFigures figures{.screen = screen};
        const std::vector<int>& blocks = blocksOf[screen];
        figures.seconds = static_cast<double>(blocks.size()) * BLOCK_SECONDS;
        double sum = 0;
        int heard = 0;
        std::vector<double> shortTerms;
        for (const int block : blocks) {
            figures.peak = std::max(figures.peak, recording.meter.peak[block]);
            // The windows run over the whole recording, so just after a change of screen they
            // still hold blocks of the screen before.
            figures.loudestMomentary =
                std::max(figures.loudestMomentary, windowLoudness(power, block + 1, MOMENTARY_BLOCKS));
            // Quiet blocks are left out of both the sum and the count, so pauses do not lower the
            // screen's loudness. The mean is of powers, not of decibels.
            if (lufs(power[block]) > GATE)
                sum += power[block], ++heard;
            if (const double shortTerm = windowLoudness(power, block + 1, SHORT_TERM_BLOCKS);
                shortTerm > GATE)
                shortTerms.push_back(shortTerm);
        }
        figures.integrated = heard ? lufs(sum / heard) : SILENCE;
        if (!shortTerms.empty()) {
            std::ranges::sort(shortTerms);
            // The range runs from a tenth of the way up the sorted values to 95 hundredths, so
            // brief extremes do not set it. Of 200 values these are indexes 20 and 190; the
            // integer division keeps both below the size.
            figures.lowShortTerm = shortTerms[shortTerms.size() / 10];
            figures.highShortTerm = shortTerms[shortTerms.size() * 95 / 100];
        }
        all.push_back(figures);
    }
    return all;
}

} // namespace tovarin
