// The whole game as a child plays it, timed frame by frame as its window would show it: every tick mixes
// the sound and paints the screen, and a press counts in the frame that follows it.

#include "GameBench.h"

#include "player/WishBooks.h"
#include "runtime/display/Clip.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace tovarin {

namespace {

using Clock = std::chrono::steady_clock;

/// What shows, by the object that marks it, the topmost first.
constexpr std::pair<const char*, const char*> SCREENS[] = {
    {"pauseScreen", "pause"},
    {"exitScreen", "exit question"},
    {"creditScreen", "credits"},
    {"setting", "settings"},
    {"instruction", "instructions"},
    {"youWin", "win screen"},
    {"youLose", "lose screen"},
    {"step1", "level 1"},
    {"step2", "level 2"},
    {"step3", "level 3"},
    {"step4", "level 4"},
    {"step5", "level 5"},
    {"step6", "level 6"},
    {"tutorial", "card"},
    {"welcome", "menu"},
};

/// Frame times in milliseconds: the first frame of each time it came up, and all the others.
struct Record {
    std::vector<double> opens;
    std::vector<double> frames;
};

/// The game whose every tick is a frame: input, tick, mix and paint, timed together.
class TimedGame final : public PlayableGame {
public:
    explicit TimedGame(PixelSize screen) : PlayableGame({.mixes = true}, screen) {}

    void tick(int count = 1) override {
        while (count-- > 0) {
            const auto start = Clock::now();
            PlayableGame::tick();
            draw();
            const double ms =
                _input + std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            _input = 0;
            const std::string shown = showing();
            Record& record = records[shown];
            (shown == _shown ? record.frames : record.opens).push_back(ms);
            _shown = shown;
        }
    }
    void press(Point place) override {
        timeInput([&] { PlayableGame::press(place); });
    }
    void back() override {
        timeInput([&] { PlayableGame::back(); });
    }

    std::map<std::string, Record> records;

private:
    void timeInput(const std::function<void()>& input) {
        const auto start = Clock::now();
        input();
        _input += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    std::string showing() {
        for (const auto& [marker, name] : SCREENS)
            if (get(marker))
                return name;
        return "preloader";
    }

    double _input = 0;
    std::string _shown;
};

void tapWhenReady(PlayableGame& game, const char* name) {
    game.tickUntil([&] { return game.placeToTap(name).has_value(); }, 100);
    game.tick(20);
    game.tap(name);
    game.tick(20);
}

/// The screens that the levels never lead to, each opened once and closed.
void visitTheMenu(TimedGame& game) {
    tapWhenReady(game, "BtnInstruction");
    tapWhenReady(game, "BtnBack");
    tapWhenReady(game, "BtnSetting");
    tapWhenReady(game, "BtnCredit");
    tapWhenReady(game, "BtnBack");
    tapWhenReady(game, "BtnBack");
    game.back();
    game.tick(20);
    tapWhenReady(game, "btnNo");
}

/// Takes a photo of the show and saves it with a tap on the picture.
void takePhoto(PlayableGame& game) {
    game.tap("btnSnap");
    game.tickUntil([&] { return game.get("photoMc.mc") && game.clip("photoMc.mc").isAt("canAct"); }, 50);
    game.tap("mc2");
    game.tick();
}

bool playTheGame(TimedGame& game) {
    game.passPreloader();
    visitTheMenu(game);
    Player player(game);
    player.startFromMenu();
    game.tick(50);
    game.back();
    game.tick(20);
    tapWhenReady(game, "btnPlay");
    if (!player.playLevel(homeWishes()))
        return false;
    player.startFromMenu();
    if (!player.playLevel(mallWishes()))
        return false;
    player.startFromMenu();
    if (!player.playLevel(roomWishes()) || !player.playUntil(showWishes(), "pickMe"))
        return false;
    takePhoto(game);
    if (!player.playLevel(showWishes()))
        return false;
    player.startFromMenu();
    if (!player.playLevel(dressingWishes()))
        return false;
    takePhoto(game);
    if (!player.playLevel(finaleWishes()))
        return false;
    game.tick(200);
    return game.get("youWin") && game.platform().savedFiles().size() == 2;
}

/// The most memory that the run has held, in MiB.
double peakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

} // namespace

int benchGame(PixelSize screen) {
    TimedGame game(screen);
    bool won = false;
    try {
        won = playTheGame(game);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    std::printf("the whole game at %dx%d, %s\n", screen.width, screen.height, won ? "won" : "NOT WON");
    std::printf("%-14s %7s %8s %8s %8s %10s\n", "", "frames", "median", "99th", "worst", "opens in");
    for (const auto& [marker, name] : SCREENS) {
        const auto found = game.records.find(name);
        if (found == game.records.end())
            continue;
        std::vector<double> frames = found->second.frames;
        std::ranges::sort(frames);
        const std::vector<double>& opens = found->second.opens;
        std::printf("%-14s %7zu", name, frames.size());
        if (!frames.empty())
            std::printf(" %8.2f %8.2f %8.1f", frames[frames.size() / 2], frames[frames.size() * 99 / 100],
                        frames.back());
        else
            std::printf(" %26s", "");
        std::printf(" %7.1f ms (worst of %zu)\n", *std::ranges::max_element(opens), opens.size());
    }
    std::printf("peak memory %.1f MiB\n", peakMemory());
    return won ? 0 : 1;
}

} // namespace tovarin
