#pragma once

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace tovarin {

/// Reads the little languages inside art files: transforms, keyframes and frame ranges. Spaces never matter.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool atEnd() {
        skipSpaces();
        return _rest.empty();
    }

    /// Steps over that character if it comes next.
    bool take(char wanted) {
        const bool found = !atEnd() && _rest.front() == wanted;
        _rest.remove_prefix(found);
        return found;
    }

    template <class Number = double>
    std::optional<Number> number() {
        skipSpaces();
        Number value{};
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc() || !std::isfinite(value))
            return std::nullopt;
        _rest.remove_prefix(end - _rest.data());
        return value;
    }

    /// Empty if no letter comes next.
    std::string_view word() {
        skipSpaces();
        std::size_t length = 0;
        while (length < _rest.size() && std::isalpha(static_cast<unsigned char>(_rest[length])))
            ++length;
        const std::string_view found = _rest.substr(0, length);
        _rest.remove_prefix(length);
        return found;
    }

private:
    void skipSpaces() { _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\r\n"), _rest.size())); }

    std::string_view _rest;
};

} // namespace tovarin
