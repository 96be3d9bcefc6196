/*
 * Plays the game through and notes what is heard and shown on the way. For each stretch of mixed
 * samples a callback writes and meters them, then compares the channels, volumes and screen with
 * those of the stretch before and notes the changes. Time is counted in frames mixed, so the lists
 * grow in order of time, as the searches in screenAt() and playingAt() need. Those two also need a
 * list that is not empty, which the first stretch sees to.
 */
#include "mix/Recording.h"

#include "mix/Wav.h"
#include "platform/audio/Mixer.h"
#include "player/Episodes.h"
#include "player/WishBooks.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace tovarin {

namespace {

/// The screens that stand on their own, the one in front first.
constexpr const char* SCREENS[] = {"youWin", "youLose", "tutorial", "welcome"};
/// A level's popups, which rest on their first, empty frame until they are shown.
constexpr const char* POPUPS[] = {"levelUp", "taskUp"};

std::string screenOf(PlayableGame& game) {
    for (const char* screen : SCREENS)
        if (game.visible(screen))
            return screen;
    // From the highest down, so if two steps exist at once the later level gives the name. With
    // none of them the answer falls through to "preloader".
    for (int level = 6; level >= 1; --level) {
        if (!game.get("step" + std::to_string(level)))
            continue;
        std::string screen = "level" + std::to_string(level);
        // A popup's existence is not enough, as it waits on frame 1. Shown ones are added after a
        // colon, as in "level3:taskUp", or both in this order.
        for (const char* popup : POPUPS)
            if (game.get(popup) && game.clip(popup).currentFrame() > 1)
                screen += std::string(":") + popup;
        return screen;
    }
    return "preloader";
}

// Gives up at the first part that fails, so the recording then ends early. The closing 250 ticks
// of 40 ms leave the win screen 10 seconds.
bool playWholeGame(PlayableGame& game) {
    game.passPreloader();
    Player player(game);
    if (!playEpisodesBefore(player, 4))
        return false;
    player.startFromMenu();
    if (!player.playLevel(dressingWishes()) || !player.playLevel(finaleWishes()))
        return false;
    // The win screen's own music, for a while.
    game.tick(250);
    return game.get("youWin") != nullptr;
}

} // namespace

const std::string& Recording::screenAt(double seconds) const {
    // Finds the first change after the moment; the one before it is in force. With changes at 0,
    // 12.5 and 30, both 12.5 and 20 give the second. A moment before the first change gets the
    // first.
    const auto after = std::ranges::upper_bound(screens, seconds, {}, &ScreenChange::seconds);
    return after == screens.begin() ? screens.front().screen : std::prev(after)->screen;
}

const Playing& Recording::playingAt(double seconds) const {
    const auto after = std::ranges::upper_bound(playing, seconds, {}, &Playing::seconds);
    return after == playing.begin() ? playing.front() : *std::prev(after);
}

Recording recordGame(std::uint32_t seed, const std::filesystem::path& wav) {
    Recording recording{.meter = BlockMeter(Mixer::RENDER_RATE)};
    WavWriter writer(wav, Mixer::RENDER_RATE);
    PlayableGame game({.seed = seed, .mixes = true, .limits = false});
    auto& audio = dynamic_cast<ClockedAudio&>(game.platform().audio());
    std::map<std::pair<std::string, std::int64_t>, std::size_t> before;
    std::map<std::string, double> lastVolumes;
    std::int64_t frames = 0;

    game.platform().onMix = [&](std::span<const float> samples) {
        // What plays now was started by the tick before, and so was heard from the start of this stretch.
        const double seconds = static_cast<double>(frames) / Mixer::RENDER_RATE;
        frames += static_cast<std::int64_t>(samples.size() / 2);
        writer.write(samples);
        recording.meter.addStereo(samples);
        recording.samplesOverFullScale +=
            std::ranges::count_if(samples, [](float sample) { return std::abs(sample) > 1; });

        // A channel is known by its sound and its start, so a sound started again while it plays counts too.
        const std::vector<ClockedAudio::Playing> channels = audio.channels();
        std::map<std::pair<std::string, std::int64_t>, std::size_t> now;
        for (const ClockedAudio::Playing& channel : channels) {
            const std::pair key{channel.name, channel.start.count()};
            if (const auto found = before.find(key); found != before.end()) {
                // Carries the index over, so a sound that goes on keeps its one entry in starts.
                now.insert(*found);
            } else if (!now.contains(key)) {
                // An index, because push_back may move the elements, and taken before it, while
                // the size is still the place of the new one.
                now[key] = recording.starts.size();
                recording.starts.push_back({seconds, channel.name, channel.volume});
            }
        }
        // A channel that has gone is given the start of this stretch as its end.
        for (const auto& [key, index] : before)
            if (!now.contains(key))
                recording.starts[index].end = seconds;
        const std::map<std::string, double> volumes = game.platform().playing();
        // The first stretch is noted even if nothing plays, so that playingAt() has an entry to
        // give.
        if (recording.playing.empty() || volumes != lastVolumes)
            recording.playing.push_back({seconds, {volumes.begin(), volumes.end()}});
        before = std::move(now);
        lastVolumes = volumes;

        if (const std::string screen = screenOf(game);
            recording.screens.empty() || recording.screens.back().screen != screen)
            recording.screens.push_back({seconds, screen});
    };
    recording.won = playWholeGame(game);
    // The callback refers to locals such as `before` and `frames`, which are destroyed before the
    // game is, so it must not be left in place.
    game.platform().onMix = nullptr;
    recording.meter.finish();
    return recording;
}

} // namespace tovarin
