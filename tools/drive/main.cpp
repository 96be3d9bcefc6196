// Plays the game without a window, from commands on standard input: for looking at it and for reproducing a
// fault.

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "platform/system/Parse.h"

#include <iostream>

using namespace tovarin;

namespace {

constexpr std::string_view USAGE = R"(Usage: tovarin-drive [--seed N] [--size WxH]

Reads one command a line and answers each with one line of JSON. Places are in stage units.

  tick N                       let N ticks of 40 ms go by
  move X Y, press X Y          the pointer; a press is a move, a press and a release
  back, deactivate, activate   the back key; going to the background and coming back
  shot FILE                    write the screen as a PNG
  get NAME.NAME...             an object's frame, label, visibility, text and bounds
  hit X Y                      what a press there would reach
  status                       the sounds playing, views and links so far, the pointer, and whether it has exited
)";

} // namespace

int main(int argc, char** argv) {
    std::optional<std::uint32_t> seed = HeadlessOptions().seed;
    std::optional<PixelSize> size = DEFAULT_SCREEN;
    // Options come as a name and a value, hence the step of two. A name at the very end is given
    // an empty value for its parser to judge.
    for (int index = 1; index < argc; index += 2) {
        const std::string_view option = argv[index];
        const std::string_view value = index + 1 < argc ? argv[index + 1] : "";
        if (option == "--help") {
            std::cout << USAGE;
            return 0;
        }
        // A value that does not parse leaves its optional empty and the test false, so the program
        // ends with 2 before the dereferences below can meet an empty optional. An unknown name
        // ends the same way.
        const bool understood = (option == "--seed" && (seed = parseNumber<std::uint32_t>(value))) ||
                                (option == "--size" && (size = parseScreenSize(value)));
        if (!understood) {
            std::cerr << USAGE;
            return 2;
        }
    }

    Driver driver({.seed = *seed}, *size);
    // endl flushes each answer, so a program at the other end of a pipe can read it before sending
    // its next command. The loop ends with the input.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << answer(driver, line) << std::endl;
}
