#pragma once

#include "runtime/draw/Texture.h"

#include <optional>
#include <span>
#include <unordered_map>

namespace tovarin {

/// A stamp that is turned or scaled costs a filtered lookup for every pixel it covers, on every frame that
/// repaints it. One that stays where it was for a second frame is resampled once onto the pixel grid, and
/// from then on it is only copied, to the same pixels, until it moves or goes.
class StillStamps {
public:
    /// Takes note of a new frame's stamps before any of them is drawn.
    void update(std::span<const Stamp> frame);
    /// Draws the stamp, or its resampled copy if it has kept still.
    void draw(const Stamp& stamp, const Canvas& canvas, const PixelRect& area);

private:
    struct Key {
        const Texture* texture;
        Matrix toScreen;
        PixelRect box;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::shared_ptr<const Texture> source; ///< Kept, so that no other texture takes its address.
        bool still = false;
        std::optional<Stamp> resampled;
    };

    static Key keyOf(const Stamp& stamp) { return {stamp.texture.get(), stamp.toScreen, stamp.box}; }

    std::unordered_map<Key, Entry, Hash> _entries;
};

} // namespace tovarin
