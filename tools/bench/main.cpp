// Measures the game as a player would feel it: what the cast costs to draw, and how long each change of
// screen takes.

#include "CastBench.h"
#include "GameBench.h"
#include "LevelBench.h"
#include "ScreenBench.h"

#include "platform/system/Parse.h"

#include <iostream>
#include <string_view>

namespace {

constexpr auto USAGE =
    R"(Usage: tovarin-bench [--motion NAME] [--cast NAME,...] [--size WxH] [--frames N] [--home DIR]
       tovarin-bench --screens
       tovarin-bench --level
       tovarin-bench --game [--size WxH]

Draws six figures doing one motion over the theatre backdrop, ticking and painting every frame, and
prints how long the frames took. --screens instead times each change of screen, from the press to the
picture. --level times the frames of level 1 while Quilla waits for her pen. --game plays the whole
game, sound mixed and photos taken, and times the frames and openings of every screen and level.
--motion idle measures figures that only breathe and blink; --home takes the art from DIR/assets
instead of from beside the program.
)";

} // namespace

int main(int argc, char** argv) {
    // These modes take no further arguments. With any added, the line falls through to
    // parseCastRequest, which doesn't know the option and so brings up the usage text.
    if (argc == 2 && std::string_view(argv[1]) == "--screens")
        return tovarin::benchScreens();
    if (argc == 2 && std::string_view(argv[1]) == "--level")
        return tovarin::benchLevel();
    if (argc >= 2 && std::string_view(argv[1]) == "--game") {
        // Without a size the default screen is used. A size that can't be parsed leaves this
        // empty, so the game isn't started and the usage text follows.
        const auto size = argc == 4 && std::string_view(argv[2]) == "--size"
                              ? tovarin::parseScreenSize(argv[3])
                              : std::optional(tovarin::DEFAULT_SCREEN);
        if (argc == 2 || (argc == 4 && size))
            return tovarin::benchGame(*size);
    }
    // With no arguments at all this succeeds, and the cast is measured with its defaults.
    const auto request = tovarin::parseCastRequest(argc, argv);
    if (!request) {
        std::cerr << USAGE;
        // Wrong usage exits with 2, which sets it apart from the 1 of a benchmark that ran and
        // failed.
        return 2;
    }
    return tovarin::benchCast(*request);
}
