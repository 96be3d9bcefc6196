#include "runtime/draw/RepeatedStamps.h"

#include <bit>
#include <functional>
#include <tuple>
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
    if (_frame % FORGET_AFTER == 0)
        for (auto entry = _entries.begin(); entry != _entries.end();) {
            const auto next = std::next(entry);
            if (entry->second.lastSeen + FORGET_AFTER < _frame)
                forget(entry);
            entry = next;
        }
    for (const Stamp& stamp : frame) {
        if (stamp.isShifted())
            continue;
        auto [entry, isNew] = _entries.try_emplace(keyOf(stamp));
        if (!isNew && entry->second.source.expired()) {
            // Another texture took a gone one's address.
            forget(entry);
            std::tie(entry, isNew) = _entries.try_emplace(keyOf(stamp));
        }
        if (isNew)
            entry->second.source = stamp.texture;
        if (entry->second.lastSeen != _frame)
            entry->second.seenBefore = std::exchange(entry->second.lastSeen, _frame);
    }
}

void RepeatedStamps::draw(const Stamp& stamp, const Canvas& canvas, const PixelRect& area) {
    if (stamp.box.within(area).empty())
        return;
    const auto found = stamp.isShifted() ? _entries.end() : _entries.find(keyOf(stamp));
    if (found == _entries.end() || found->second.seenBefore == 0)
        return stamp.draw(canvas, area);
    Entry& entry = found->second;
    if (entry.resampled) {
        _byUse.splice(_byUse.begin(), _byUse, entry.inUse);
    } else {
        const std::size_t most = sizeof(Pixel) * stamp.box.width() * stamp.box.height();
        if (!makeRoom(most, entry.seenBefore + 1 == _frame))
            return stamp.draw(canvas, area);
        entry.resampled = stamp.resampled();
        _bytes += entry.resampled->texture->bitmap().bytes();
        entry.inUse = _byUse.insert(_byUse.begin(), &found->first);
    }
    entry.resampled->alpha = stamp.alpha;
    entry.resampled->draw(canvas, area);
}

bool RepeatedStamps::makeRoom(std::size_t bytes, bool standsStill) {
    while (_bytes + bytes > BUDGET) {
        if (!standsStill || _byUse.empty())
            return false;
        const auto oldest = _entries.find(*_byUse.back());
        if (oldest->second.lastSeen + 1 >= _frame)
            return false;
        forget(oldest);
    }
    return true;
}

void RepeatedStamps::forget(std::unordered_map<Key, Entry, Hash>::iterator entry) {
    if (entry->second.resampled) {
        _bytes -= entry->second.resampled->texture->bitmap().bytes();
        _byUse.erase(entry->second.inUse);
    }
    _entries.erase(entry);
}

} // namespace tovarin
