// Lets a toddler loose on the headless game and says what broke; or plays whole games back to back and says
// whether the heap grows from one to the next.

#include "platform/system/Parse.h"
#include "storm/Storm.h"
#include "storm/TenGames.h"

#include <iostream>

using namespace tovarin;

namespace {

constexpr std::string_view USAGE = R"(Usage: tovarin-storm [--seed N] [--events M] [--trace]
       tovarin-storm --games N

A storm of M events (1000 by default) at random from seed N (1 by default): presses anywhere, twice in a
tick and on every button, wrong drops, the back key, going to the background and back, mixed with right
moves, with a look at every tick. Then the scripted player must win the level in hand. It prints what it
found and where it went, and exits with 1 on a fault. The same seed and count make the same storm;
--trace writes each event on standard error.

With --games, it wins N whole games in one run and prints the heap in use at the menu after each; it exits
with 1 if the last game leaves more than the first did, beyond a small margin.
)";

/// What the heap may gain over games that should leave it alike: a little slack for caches that grow.
constexpr std::size_t HEAP_MARGIN = 64 * 1024;

// Returns the exit code of the program. The number of games must be positive, as main ensures, so
// an empty result means a failed game, and front and back are read just when there is a
// measurement.
int playGames(int games) {
    const std::vector<std::size_t> heap = heapAfterGames(games);
    if (heap.empty()) {
        std::cout << "a game was not won\n";
        return 1;
    }
    for (std::size_t game = 0; game < heap.size(); ++game)
        std::cout << "after game " << game + 1 << ": " << heap[game] << " bytes in use\n";
    // The sizes are made signed before subtracting, so a heap that shrank gives a negative number
    // instead of wrapping round. Games in between are printed but not judged, and a single game
    // always gives 0.
    const long grown = static_cast<long>(heap.back()) - static_cast<long>(heap.front());
    std::cout << "grown from the first to the last: " << grown << " bytes\n";
    // A gain of exactly 65536 bytes still passes; 65537 gives exit code 1.
    return grown > static_cast<long>(HEAP_MARGIN) ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    // Defaults for options left out. The parsing below writes into these optionals and refuses one
    // left empty, so they can be dereferenced after the loop.
    std::optional<std::uint32_t> seed = 1;
    std::optional<long> events = 1000;
    std::optional<int> games;
    bool trace = false;
    // Options are read in pairs of name and value, hence the step of two. A repeated option
    // overwrites the earlier value.
    for (int index = 1; index < argc; index += 2) {
        const std::string_view option = argv[index];
        const std::string_view value = index + 1 < argc ? argv[index + 1] : "";
        if (option == "--trace") {
            trace = true;
            // This option has no value, so one step is taken back: at index 1 it becomes 0, and
            // the loop's step leads to 2, the next option.
            --index;
            continue;
        }
        if (option == "--help") {
            std::cout << USAGE;
            return 0;
        }
        // Each bracket assigns and tests at once, and runs just for its own option name. An
        // unknown name, an unreadable value or a count of games below 1 ends with the usage text
        // and exit code 2.
        const bool understood = (option == "--seed" && (seed = parseNumber<std::uint32_t>(value))) ||
                                (option == "--events" && (events = parseNumber<long>(value))) ||
                                (option == "--games" && (games = parseNumber<int>(value)) && *games > 0);
        if (!understood) {
            std::cerr << USAGE;
            return 2;
        }
    }
    // The seed, the events and the trace have no effect in this mode, though they are still
    // parsed.
    if (games)
        return playGames(*games);

    Storm storm(*seed);
    if (trace)
        storm.trace = &std::cerr;
    const StormReport report = storm.run(*events);
    std::cout << "seed " << *seed << ": " << report.events << " events, " << report.ticks << " ticks, "
              << report.games << (report.games == 1 ? " game" : " games") << ", " << report.movesRefused
              << " right moves refused\n";
    // One look can count a screen, its level and a popup together, so these numbers need not add
    // up to the ticks above.
    for (const auto& [place, ticks] : report.places)
        std::cout << "  " << place << ": " << ticks << '\n';
    // These are information and leave the exit code alone; faults decide it.
    for (const auto& [name, times] : report.startedInSilence)
        std::cout << "  began in silence under the pause: " << name << " " << times << "x\n";
    std::cout << "at the end: " << (report.ending.empty() ? "-" : report.ending) << '\n';
    for (const Finding& fault : report.faults)
        std::cout << "FAULT at event " << fault.event << " (" << fault.where << "), " << fault.times
                  << "x: " << fault.what << '\n';
    return report.faults.empty() ? 0 : 1;
}
