#pragma once

#include "runtime/Geometry.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tovarin {

class Toml;

/// A place on a puppet that can turn. Its joint hangs from its parent's at `at`, in the parent's units.
struct Bone {
    static constexpr int NONE = -1;

    std::string name;
    int parent = NONE;
    Point at;
    double scale = 1;
    bool behind = false; ///< It lies under its parent's own part.
};

/// One skeleton of rig.toml. Its bones keep the file's order, which is also the order in which siblings lie
/// over each other, and every parent comes before its children.
class Skeleton {
public:
    explicit Skeleton(const Toml& table);

    const std::string& name() const { return _name; }
    std::span<const Bone> bones() const { return _bones; }
    std::optional<int> find(std::string_view name) const;
    /// The bone that a table's key names, or a fault at that key.
    int bone(const Toml& key) const;

private:
    std::string _name;
    std::vector<Bone> _bones;
};

/// Whether a bone shows its part in expressions, as face#mouth shows mouthSmile.
bool showsExpressions(std::string_view bone);

} // namespace tovarin
