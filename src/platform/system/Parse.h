#pragma once

#include "platform/Screen.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace tovarin {

/// The number that the whole text spells, if it does.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

/// The size of a screen, written like "1280x768".
inline std::optional<PixelSize> parseScreenSize(std::string_view text) {
    constexpr int LONGEST_SIDE = 8192;
    const std::size_t cross = text.find('x');
    if (cross == text.npos)
        return std::nullopt;
    const PixelSize size{parseNumber<int>(text.substr(0, cross)).value_or(0),
                         parseNumber<int>(text.substr(cross + 1)).value_or(0)};
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    return shorter > 0 && longer <= LONGEST_SIDE ? std::optional(size) : std::nullopt;
}

} // namespace tovarin
