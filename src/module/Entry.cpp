#include "game/Tovarin.h"

namespace tovarin {

namespace {

/// The levels that the container can build, by number. None is written yet, so a level shows nothing.
std::unique_ptr<Step_Tovarin> createLevel(const Game&, int) {
    return nullptr;
}

} // namespace

extern "C" std::unique_ptr<GameModule> createTovarin(Stage& stage, Host& host) {
    return std::make_unique<Tovarin>(stage, host, createLevel);
}

} // namespace tovarin
