#pragma once

#include "runtime/art/Motion.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tovarin {

class Cast;
class Skeleton;

/// How bones move, by bone.
using BoneMoves = std::vector<std::pair<int, Motion>>;

/// An expression from some frame on. `where` is what chose it, for faults; null for `normal` by default.
struct Expression {
    int frame = 1;
    std::string name = "normal";
    const Toml* where = nullptr;
};

/// An entry of motions.toml as one skeleton does it: its length, the tracks of its bones and the
/// expressions of its face, each counted from its own first frame, and whether it is seen from the side.
/// A table named after a rig, `[drink.adult]`, gives that rig its own tracks for the bones it names, where a
/// grown-up's long arms would otherwise miss her mouth.
struct Routine {
    Routine(const Toml& entry, const Skeleton& skeleton, const Cast& cast);

    /// What the bone's face shows on the frame.
    const Expression& expressionAt(int bone, int frame) const;

    int length = 1;
    bool side = false; ///< `view = "side"`: the figure turns to face the viewer's right.
    /// `step = 3`: the bones move on every third frame only. A still frame costs nothing to draw, and nobody
    /// sees the steps of a slow breath.
    int step = 1;
    BoneMoves moves;
    std::map<int, std::vector<Expression>> faces; ///< By bone, in the order of their frames.
};

/// Reads a table of bones, each with its own tracks, for a skeleton.
BoneMoves readMoves(const Toml& table, const Skeleton& skeleton);

} // namespace tovarin
