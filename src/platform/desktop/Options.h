#pragma once

#include "platform/Screen.h"

#include <optional>
#include <span>
#include <string_view>

namespace tovarin {

constexpr std::string_view USAGE = R"(Usage: tovarin [--size WxH] [--fullscreen]

  --size WxH     open a window of that many pixels (1280x768 unless given)
  --fullscreen   fill the screen
  --help         show this text
  --version      show the version
)";

/// What the command line asks for.
struct Options {
    PixelSize size = DEFAULT_SCREEN;
    bool fullscreen = false;
    bool help = false;
    bool version = false;

    /// Nothing if any of the arguments is not understood.
    static std::optional<Options> parse(std::span<const char* const> arguments);
};

} // namespace tovarin
