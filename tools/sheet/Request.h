#pragma once

#include "runtime/Geometry.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tovarin {

/// What the command line asks to see.
struct SheetRequest {
    /// Sends a child, named by its path, to a label or a frame number.
    struct Setting {
        std::string child;
        std::string frame;
    };

    std::string output;
    std::vector<std::string> clips;
    std::string child;
    std::vector<std::string> labels;
    std::vector<Setting> settings;
    int steps = 0;
    int ticks = 0;
    int columns = 0;
    double scale = 0;
    std::optional<Rect> box;
    std::string home; ///< The folder that holds assets/, if not the program's.

    static const char* const USAGE;

    /// Nothing if the arguments make no sense.
    static std::optional<SheetRequest> parse(std::span<char*> arguments);
};

} // namespace tovarin
