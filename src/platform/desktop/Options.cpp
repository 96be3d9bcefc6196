/*
 * Reads the command line from left to right into an Options, giving up at the first argument it
 * cannot take.
 */
#include "platform/desktop/Options.h"

#include "platform/system/Parse.h"

namespace tovarin {

std::optional<Options> Options::parse(std::span<const char* const> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        // Advancing here leaves next on the value of --size, whose presence is tested before it is
        // read. A repeated --size overrides the earlier one.
        const std::string_view option = *next++;
        if (option == "--fullscreen")
            options.fullscreen = true;
        else if (option == "--help")
            options.help = true;
        else if (option == "--version")
            options.version = true;
        else if (option != "--size" || next == arguments.end())
            return std::nullopt;
        else if (const std::optional<PixelSize> size = parseScreenSize(*next++))
            options.size = *size;
        else
            return std::nullopt;
    }
    return options;
}

} // namespace tovarin
