#pragma once

#include "platform/Screen.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tovarin {

/// What to measure of the cast: which motion, done by whom, on how large a screen, for how many frames.
struct CastRequest {
    std::string motion = "dance";
    std::vector<std::string> cast = {"quilla", "ziruz", "dez", "rozi", "dado", "rose"};
    PixelSize size = DEFAULT_SCREEN;
    int frames = 250;
    std::filesystem::path home;
};

/// Reads the options of the cast's benchmark; nothing if they make no sense.
std::optional<CastRequest> parseCastRequest(int argc, char** argv);

/// Draws six figures doing one motion over a backdrop, ticking and painting every frame on one core, and
/// prints the median, 99th percentile and worst frame.
int benchCast(const CastRequest& request);

} // namespace tovarin
