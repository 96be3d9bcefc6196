#pragma once

#include "runtime/art/FrameSet.h"
#include "runtime/art/Motion.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace tovarin {

class DisplayObject;
class Stage;
struct Symbol;

/// A piece of art from which any number of display objects can be built.
struct Blueprint {
    virtual ~Blueprint() = default;
    virtual std::unique_ptr<DisplayObject> build(Stage& stage) const = 0;

    /// The symbol of that name, if it is this one or is placed anywhere below it.
    virtual const Symbol* findWithin(std::string_view /*name*/) const { return nullptr; }
};

/// What the art says about an object beyond its look. Each trait only ever departs from the default, so those
/// of a symbol and of its placement add up.
struct Traits {
    bool scenery = false; ///< Presses go through it.
    bool whole = false;   ///< It takes presses as a whole.
    bool button = false;  ///< The same, with the button look.
    bool hidden = false;
    std::optional<Rect> clipRect;

    void applyTo(DisplayObject& object) const;
};

/// One child of a symbol: what it is, where it stands, when it exists and how it moves.
struct Placement {
    std::shared_ptr<const Blueprint> what;
    std::string id;   ///< By which the timeline knows it.
    std::string name; ///< By which the game knows it; empty for an inner part.
    Point position;
    Point scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    Traits traits;
    FrameSet during{1, FrameSet::END};
    Motion motion;

    /// False for a matrix that shears, which no display object can.
    bool setMatrix(const Matrix& matrix);
    bool existsAt(int frame) const { return during.contains(frame); }
    /// It is one object on both frames, not two that stand in the same place.
    bool lastsFrom(int from, int to) const { return during.together(from, to); }
    std::unique_ptr<DisplayObject> build(Stage& stage) const;
    /// Sets only what has a track, so that whatever else the game has set stays.
    void move(DisplayObject& object, int frame) const;
};

/// The timeline of a clip: its frames, its labels and its children from the bottom to the top.
struct Symbol : Blueprint, std::enable_shared_from_this<Symbol> {
    std::string name; ///< By which scripts know it.
    std::string file;
    int length = 1;
    int repeatFrom = 1;
    bool followsParent = false; ///< It always shows its parent's frame.
    FrameSet stops;
    std::map<int, std::string> labels;
    Matrix transform; ///< Its own place in its file, which a <use> of it takes along.
    Motion motion;    ///< Moves all of its content.
    Traits traits;
    std::vector<Placement> placements;

    const std::string& labelAt(int frame) const;
    std::optional<int> frameOf(std::string_view label) const;

    std::unique_ptr<DisplayObject> build(Stage& stage) const override;
    const Symbol* findWithin(std::string_view wanted) const override;

private:
    using Index = std::map<std::string, const Symbol*, std::less<>>;
    void indexInto(Index& index, std::unordered_set<const Symbol*>& visited) const;

    /// Made on first use and left behind by a copy, which is made to be changed.
    struct Lazy {
        std::unique_ptr<const Index> index;
        Lazy() = default;
        Lazy(const Lazy&) {}
        Lazy& operator=(const Lazy&) {
            index.reset();
            return *this;
        }
    };
    /// Each name within, as a search from the top finds it first. A scene is searched once for each script
    /// that the game gives it, and its symbols are shared many times over, so the walk is made only once.
    mutable Lazy _names;
};

} // namespace tovarin
