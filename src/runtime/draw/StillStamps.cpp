/*
 * Swaps stamps that have not moved since the frame before for copies resampled once. update() must
 * see the whole frame first: it carries matching entries over, marks them still and drops the
 * rest. draw() then makes a copy the first time a still stamp is needed.
 */
#include "runtime/draw/StillStamps.h"

#include <bit>
#include <functional>

namespace tovarin {

std::size_t StillStamps::Hash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const Texture*>{}(key.texture);
    for (const double value :
         {key.toScreen.a, key.toScreen.b, key.toScreen.c, key.toScreen.d, key.toScreen.tx, key.toScreen.ty})
        hash = hash * 31 + std::bit_cast<std::uint64_t>(value);
    return hash * 31 + static_cast<std::size_t>(key.box.left) * 7919 + static_cast<std::size_t>(key.box.top);
}

void StillStamps::update(std::span<const Stamp> frame) {
    std::unordered_map<Key, Entry, Hash> kept;
    for (const Stamp& stamp : frame) {
        if (stamp.isShifted())
            continue;
        const Key key = keyOf(stamp);
        if (const auto old = _entries.find(key); old != _entries.end()) {
            old->second.still = true;
            kept.insert(_entries.extract(old));
        } else {
            // Two equal stamps in one frame do not count as stillness: the second finds its key in
            // `kept` and changes nothing.
            kept.try_emplace(key, Entry{stamp.texture});
        }
    }
    _entries = std::move(kept);
}

void StillStamps::draw(const Stamp& stamp, const Canvas& canvas, const PixelRect& area) {
    if (stamp.box.within(area).empty())
        return;
    const auto entry = stamp.isShifted() ? _entries.end() : _entries.find(keyOf(stamp));
    if (entry == _entries.end() || !entry->second.still)
        return stamp.draw(canvas, area);
    if (!entry->second.resampled)
        entry->second.resampled = stamp.resampled();
    // Alpha is no part of the key, so a stamp that fades in place keeps its copy and only takes
    // the new value here.
    entry->second.resampled->alpha = stamp.alpha;
    entry->second.resampled->draw(canvas, area);
}

} // namespace tovarin
