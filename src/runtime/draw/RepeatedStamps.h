#pragma once

#include "runtime/draw/Texture.h"

#include <cstdint>
#include <list>
#include <span>
#include <unordered_map>

namespace tovarin {

/// A stamp that is turned or scaled costs a filtered lookup for every pixel it covers, on every frame that
/// repaints it. One that comes back exactly as it was (it stood still, or a breath or a dance came round to
/// the same pose) is resampled once onto the pixel grid and from then on only copied, to the same pixels.
/// The copies are kept within a budget. A pose that comes round again only takes room that is free, so that
/// a cycle too long for the budget keeps some of its poses rather than pushing each other out; one that
/// stands still may take the room of the copy drawn longest ago.
class RepeatedStamps {
public:
    /// Takes note of a new frame's stamps before any of them is drawn.
    void update(std::span<const Stamp> frame);
    /// Draws the stamp, or its resampled copy if it has been seen before.
    void draw(const Stamp& stamp, const Canvas& canvas, const PixelRect& area);

    /// Bytes of copies: enough for what stands still; a whole dance's cycle would want several times this.
    static constexpr std::size_t BUDGET = 4 << 20;
    /// A pose not seen for this many frames is forgotten.
    static constexpr std::uint64_t FORGET_AFTER = 100;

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
    /// When a pose was seen, by the hash of its key alone: a dance shows thousands of poses that never come
    /// back, and two that share a hash only cost a copy that was not needed.
    struct Seen {
        std::uint64_t last = 0, before = 0;
    };
    struct Copy {
        std::weak_ptr<const Texture> source; ///< Another texture may take its address once it has gone.
        Stamp resampled;
        std::list<const Key*>::iterator inUse; ///< Its place in `_byUse`.
    };
    using Copies = std::unordered_map<Key, Copy, Hash>;

    static Key keyOf(const Stamp& stamp) { return {stamp.texture.get(), stamp.toScreen, stamp.box}; }
    std::uint64_t lastSeen(const Key& key) const;
    bool makeRoom(std::size_t bytes, bool standsStill);
    void forget(Copies::iterator copy);

    std::unordered_map<std::size_t, Seen> _seen;
    Copies _copies;
    std::list<const Key*> _byUse; ///< The copies, the one used last in front.
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;
};

} // namespace tovarin
