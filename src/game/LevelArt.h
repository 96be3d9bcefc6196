#pragma once

#include <array>
#include <string>

namespace tovarin {

/// The art of each level, by its number from 1: what the level shows, and what the game reads ahead of it.
inline std::string levelArt(int number) {
    static constexpr std::array<const char*, 6> ART = {"levels/level1/home",     "levels/level2/mall",
                                                       "levels/level3/room",     "levels/level4/show",
                                                       "levels/level5/dressing", "levels/level6/finale"};
    return number >= 1 && number <= static_cast<int>(ART.size()) ? ART[number - 1] : "";
}

} // namespace tovarin
