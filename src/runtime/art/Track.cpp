/*
 * Reads a number that changes over time and evaluates it at any frame. A plain number becomes a
 * single key, and a text becomes a list of keys whose frames strictly rise. The search in at()
 * relies on that order, and sampled() keeps it by walking the frames upwards.
 */
#include "runtime/art/Track.h"

#include "runtime/art/Scanner.h"
#include "runtime/art/Toml.h"

#include <algorithm>
#include <map>

namespace tovarin {

namespace {

const std::map<std::string_view, ease::Curve> CURVES = {
    {"", ease::smooth},   {"smooth", ease::smooth}, {"linear", ease::linear}, {"hold", ease::hold},
    {"in", ease::quadIn}, {"out", ease::quadOut},   {"back", ease::backOut},  {"windup", ease::backIn},
};

} // namespace

Track::Track(const Toml& value) {
    if (value.isNumber()) {
        _keys.push_back({1, value.number(), ease::hold});
        return;
    }
    Scanner scanner(value.text());
    do {
        const auto frame = scanner.number();
        const auto number = scanner.take(':') ? scanner.number() : std::nullopt;
        const auto curve = CURVES.find(scanner.word());
        // Strictly rising frames also mean that at() never divides by zero between two keys.
        if (!frame || !number || curve == CURVES.end() || (!empty() && *frame <= lastFrame()))
            value.fail("cannot read the keys \"" + value.text() +
                       "\": write them in order, as in \"1:0, 5:30 out\"");
        _keys.push_back({*frame, *number, curve->second});
    } while (scanner.take(',') || !scanner.atEnd());
}

Track Track::sampled(std::span<const double> perFrame) {
    Track track;
    for (std::size_t i = 0; i < perFrame.size(); ++i) {
        // The values 5, 5, 5, 8 keep their keys on frames 1, 3 and 4. The one on frame 3 stays so
        // that the rise does not start early.
        const bool still = i > 0 && i + 1 < perFrame.size() && perFrame[i - 1] == perFrame[i] &&
                           perFrame[i] == perFrame[i + 1];
        if (!still)
            track._keys.push_back({i + 1.0, perFrame[i], ease::linear});
    }
    return track;
}

double Track::at(double frame, double ifEmpty) const {
    if (empty())
        return ifEmpty;
    const auto next = std::ranges::upper_bound(_keys, frame, {}, &Key::frame);
    if (next == _keys.begin())
        return next->value;
    const Key& last = next[-1];
    if (next == _keys.end())
        return last.value;
    // The curve belongs to the later key. With "1:0, 5:30 linear", frame 3 is halfway, which gives
    // 15.
    return last.value +
           (next->value - last.value) * next->arrival((frame - last.frame) / (next->frame - last.frame));
}

} // namespace tovarin
