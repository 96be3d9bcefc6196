#pragma once

#include <cstddef>
#include <vector>

namespace tovarin {

/// Plays whole games back to back in one run, each from the menu through all six levels to the win screen
/// and back to the menu, and measures the heap in use there after each. Empty if a game was not won.
std::vector<std::size_t> heapAfterGames(int games);

} // namespace tovarin
