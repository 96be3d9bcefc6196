#include "runtime/art/FrameSet.h"

#include "runtime/art/Scanner.h"
#include "runtime/art/Toml.h"

#include <algorithm>

namespace tovarin {

FrameSet::FrameSet(const Toml& value) {
    const std::string text = value.isNumber() ? std::to_string(value.integer()) : value.text();
    Scanner scanner(text);
    do {
        const int first = scanner.number<int>().value_or(0);
        const int last = scanner.take('-') ? scanner.number<int>().value_or(END) : first;
        if (first < 1 || last < first)
            value.fail("cannot read the frames \"" + text + "\": write them as in \"1, 5-7\"");
        _ranges.push_back({first, last});
    } while (scanner.take(',') || !scanner.atEnd());
}

bool FrameSet::contains(int frame) const {
    return std::ranges::any_of(_ranges,
                               [frame](Range range) { return range.first <= frame && frame <= range.last; });
}

int FrameSet::lastNamed() const {
    int last = 0;
    for (const Range& range : _ranges)
        last = std::max(last, range.last == END ? range.first : range.last);
    return last;
}

} // namespace tovarin
