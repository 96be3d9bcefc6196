/*
 * Creates the game module and gives it the function that builds its levels. The module receives
 * the function and not finished levels, so a level is constructed only when its number is asked
 * for.
 */
#include "game/Tovarin.h"
#include "levels/level1/Step1_Tovarin.h"
#include "levels/level2/Step2_Tovarin.h"
#include "levels/level3/Step3_Tovarin.h"
#include "levels/level4/Step4_Tovarin.h"
#include "levels/level5/Step5_Tovarin.h"
#include "levels/level6/Step6_Tovarin.h"

namespace tovarin {

namespace {

/// The levels that the container can build, by number.
std::unique_ptr<Step_Tovarin> createLevel(const Game& game, int number) {
    switch (number) {
    case 1:
        return std::make_unique<Step1_Tovarin>(game);
    case 2:
        return std::make_unique<Step2_Tovarin>(game);
    case 3:
        return std::make_unique<Step3_Tovarin>(game);
    case 4:
        return std::make_unique<Step4_Tovarin>(game);
    case 5:
        return std::make_unique<Step5_Tovarin>(game);
    case 6:
        return std::make_unique<Step6_Tovarin>(game);
    default:
        // A null result tells the caller that there is no level of that number.
        return nullptr;
    }
}

} // namespace

// C linkage keeps the function's name unmangled.
extern "C" std::unique_ptr<GameModule> createTovarin(Stage& stage, Host& host) {
    return std::make_unique<Tovarin>(stage, host, createLevel);
}

} // namespace tovarin
