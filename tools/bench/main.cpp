// Measures the game as a player would feel it: what the cast costs to draw, and how long each change of
// screen takes.

#include "CastBench.h"
#include "LevelBench.h"
#include "ScreenBench.h"

#include <iostream>
#include <string_view>

namespace {

constexpr auto USAGE =
    R"(Usage: tovarin-bench [--motion NAME] [--cast NAME,...] [--size WxH] [--frames N] [--home DIR]
       tovarin-bench --screens
       tovarin-bench --level

Draws six figures doing one motion over the theatre backdrop, ticking and painting every frame, and
prints how long the frames took. --screens instead times each change of screen, from the press to the
picture. --level times the frames of level 1 while Quilla waits for her pen. --motion idle measures figures that only breathe and blink; --home takes
the art from DIR/assets instead of from beside the program.
)";

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--screens")
        return tovarin::benchScreens();
    if (argc == 2 && std::string_view(argv[1]) == "--level")
        return tovarin::benchLevel();
    const auto request = tovarin::parseCastRequest(argc, argv);
    if (!request) {
        std::cerr << USAGE;
        return 2;
    }
    return tovarin::benchCast(*request);
}
