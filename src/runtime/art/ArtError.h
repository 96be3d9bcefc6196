#pragma once

#include <stdexcept>
#include <string>

namespace tovarin {

/// A fault in an art file, told as "path:line: what is wrong".
class ArtError : public std::runtime_error {
public:
    ArtError(const std::string& file, int line, const std::string& problem)
        : std::runtime_error("assets/" + file + (line > 0 ? ":" + std::to_string(line) : "") + ": " +
                             problem) {}
};

} // namespace tovarin
