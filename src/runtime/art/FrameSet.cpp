/*
 * Turns a frame list into sorted runs that do not touch, then answers questions by scanning them.
 * The joining matters to together(), which looks for both frames inside a single run.
 */
#include "runtime/art/FrameSet.h"

#include "runtime/art/Scanner.h"
#include "runtime/art/Toml.h"

#include <algorithm>

namespace tovarin {

FrameSet::FrameSet(const Toml& value) {
    const std::string text = value.isNumber() ? std::to_string(value.integer()) : value.text();
    Scanner scanner(text);
    // The comma between runs is optional, but one at the end asks for another run and so fails.
    do {
        const int first = scanner.number<int>().value_or(0);
        const int last = scanner.take('-') ? scanner.number<int>().value_or(END) : first;
        // A missing number was read as 0, so empty text fails here too.
        if (first < 1 || last < first)
            value.fail("cannot read the frames \"" + text + "\": write them as in \"1, 5-7\"");
        _ranges.push_back({first, last});
    } while (scanner.take(',') || !scanner.atEnd());

    // Runs that touch or overlap are one run: "1-3, 4-6" is "1-6".
    std::ranges::sort(_ranges, {}, &Range::first);
    std::vector<Range> joined;
    for (const Range& range : _ranges)
        if (!joined.empty() && range.first <= joined.back().last + 1 && joined.back().last != END)
            joined.back().last = std::max(joined.back().last, range.last);
        else if (joined.empty() || joined.back().last != END)
            joined.push_back(range);
    _ranges = std::move(joined);
}

bool FrameSet::contains(int frame) const {
    return std::ranges::any_of(_ranges,
                               [frame](Range range) { return range.first <= frame && frame <= range.last; });
}

bool FrameSet::together(int a, int b) const {
    return std::ranges::any_of(_ranges, [a, b](Range range) {
        return range.first <= std::min(a, b) && std::max(a, b) <= range.last;
    });
}

// An open run counts only by its start: "1-3, 5-" gives 5, and no runs at all give 0.
int FrameSet::lastNamed() const {
    int last = 0;
    for (const Range& range : _ranges)
        last = std::max(last, range.last == END ? range.first : range.last);
    return last;
}

} // namespace tovarin
