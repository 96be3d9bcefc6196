// Starts the real program in a real window on a virtual display and measures what a person would notice:
// how soon the first picture comes, and how much of a core the game takes while it waits for a press, at the
// start button, on the menu and in level 1 with its first wish open. A headless twin of the game, played
// first, shows where to click.

#include "platform/system/Parse.h"
#include "platform/system/SystemPlatform.h"
#include "window/RealPlayer.h"
#include "window/VirtualDisplay.h"

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <thread>

using namespace tovarin;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto USAGE = "Usage: tovarin-window [--size WxH]\n";
constexpr auto IDLE_SPAN = 10s;

double milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

} // namespace

int main(int argc, char** argv) try {
    PixelSize size = DEFAULT_SCREEN;
    if (argc == 3 && std::string_view(argv[1]) == "--size" && parseScreenSize(argv[2]))
        size = *parseScreenSize(argv[2]);
    else if (argc != 1) {
        std::cerr << USAGE;
        return 2;
    }

    LevelOneScript script = learnLevelOne(size);
    const VirtualDisplay display(size);
    const std::string sizeOption = std::to_string(size.width) + "x" + std::to_string(size.height);
    const Clock::time_point launched = Clock::now();
    ChildProcess game({programFolder() / "tovarin", "--size", sizeOption}, {display.variable()});

    // The first picture is the first time the middle of the screen is no longer the server's black.
    while (display.pixelAt(size.width / 2, size.height / 2) == 0 && Clock::now() - launched < 10s)
        std::this_thread::sleep_for(1ms);
    const Clock::duration firstPicture = Clock::now() - launched;
    std::printf("first picture: %.0f ms\n", milliseconds(firstPicture));

    const auto coreShare = [&game] {
        const auto before = game.cpuTime();
        std::this_thread::sleep_for(IDLE_SPAN);
        return 100.0 * static_cast<double>((game.cpuTime() - before).count()) /
               static_cast<double>(std::chrono::milliseconds(IDLE_SPAN).count());
    };
    // The preloader has armed its button and goes on moving gently while it waits.
    std::this_thread::sleep_until(launched + 8s);
    std::printf("waiting at the start button: %.1f %% of a core\n", coreShare());

    RealPlayer player(display, std::move(script));
    if (!player.reachMenu(20s))
        throw std::runtime_error("The menu never showed");
    std::this_thread::sleep_for(2s);
    std::printf("waiting on the menu: %.1f %% of a core\n", coreShare());

    if (!player.reachLevelOne(20s))
        throw std::runtime_error("Level 1 never showed a wish");
    std::printf("waiting in level 1: %.1f %% of a core\n", coreShare());
    return game.stop() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
