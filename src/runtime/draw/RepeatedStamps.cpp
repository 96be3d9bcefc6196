/*
 * Notes on which frames each pose was shown, so that one that comes back is resampled once, if
 * there is room, and then copied. `update` must run once before a frame's stamps are drawn.
 * `_copies`, `_byUse` and `_bytes` change together: the list points at the keys in the map, which
 * stay in place when the map grows.
 */
#include "runtime/draw/RepeatedStamps.h"

#include <bit>
#include <functional>
#include <utility>

namespace tovarin {

std::size_t RepeatedStamps::Hash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const Texture*>{}(key.texture);
    for (const double value :
         {key.toScreen.a, key.toScreen.b, key.toScreen.c, key.toScreen.d, key.toScreen.tx, key.toScreen.ty})
        hash = hash * 31 + std::bit_cast<std::uint64_t>(value);
    return hash * 31 + static_cast<std::size_t>(key.box.left) * 7919 + static_cast<std::size_t>(key.box.top);
}

void RepeatedStamps::update(std::span<const Stamp> frame) {
    ++_frame;
    if (_frame % FORGET_AFTER == 0) {
        // At frame 300 a pose last seen at 199 goes and one seen at 200 stays.
        const auto old = [this](std::uint64_t last) { return last + FORGET_AFTER < _frame; };
        for (auto copy = _copies.begin(); copy != _copies.end();) {
            const auto next = std::next(copy);
            if (old(lastSeen(copy->first)))
                forget(copy);
            copy = next;
        }
        std::erase_if(_seen, [&](const auto& seen) { return old(seen.second.last); });
    }
    // The same pose twice in one frame counts once, or a new one would seem to have come back.
    // Shown on frames 7 and 9, a pose has 9 in `last` and 7 in `before`; a new one has 0 there.
    for (const Stamp& stamp : frame)
        if (!stamp.isShifted())
            if (Seen& seen = _seen[Hash{}(keyOf(stamp))]; seen.last != _frame)
                seen.before = std::exchange(seen.last, _frame);
}

void RepeatedStamps::draw(const Stamp& stamp, const Canvas& canvas, const PixelRect& area) {
    if (stamp.box.within(area).empty())
        return;
    if (stamp.isShifted())
        return stamp.draw(canvas, area);
    const Key key = keyOf(stamp);
    const auto seen = _seen.find(Hash{}(key));
    if (seen == _seen.end() || seen->second.before == 0)
        return stamp.draw(canvas, area);
    auto copy = _copies.find(key);
    if (copy != _copies.end() && copy->second.source.expired()) {
        // Another texture took a gone one's address.
        forget(copy);
        copy = _copies.end();
    }
    if (copy != _copies.end()) {
        _byUse.splice(_byUse.begin(), _byUse, copy->second.inUse);
    } else {
        const std::size_t most = sizeof(Pixel) * stamp.box.width() * stamp.box.height();
        if (!makeRoom(most, seen->second.before + 1 == _frame))
            return stamp.draw(canvas, area);
        copy = _copies.try_emplace(key, Copy{stamp.texture, stamp.resampled(), {}}).first;
        _bytes += copy->second.resampled.texture->bitmap().bytes();
        copy->second.inUse = _byUse.insert(_byUse.begin(), &copy->first);
    }
    // The key leaves out alpha, so a pose that fades keeps its copy.
    copy->second.resampled.alpha = stamp.alpha;
    copy->second.resampled.draw(canvas, area);
}

std::uint64_t RepeatedStamps::lastSeen(const Key& key) const {
    const auto seen = _seen.find(Hash{}(key));
    return seen == _seen.end() ? 0 : seen->second.last;
}

bool RepeatedStamps::makeRoom(std::size_t bytes, bool standsStill) {
    while (_bytes + bytes > BUDGET) {
        if (!standsStill || _byUse.empty())
            return false;
        const auto oldest = _copies.find(*_byUse.back());
        // A copy whose pose was seen on this frame or the one before is not pushed out: at frame
        // 50, one last seen at 48 goes and one seen at 49 stays.
        if (lastSeen(oldest->first) + 1 >= _frame)
            return false;
        forget(oldest);
    }
    return true;
}

void RepeatedStamps::forget(Copies::iterator copy) {
    _bytes -= copy->second.resampled.texture->bitmap().bytes();
    // Before the map's entry, which holds both this iterator and the key that the list points at.
    _byUse.erase(copy->second.inUse);
    _copies.erase(copy);
}

} // namespace tovarin
