#pragma once

#include "runtime/cast/Recolourer.h"

#include <vector>

namespace tovarin {

class Cast;
class Skeleton;
class Toml;

/// A character as it stands dressed: its skeleton, its colours, and what each bone shows once the outfits
/// have been put on in order. An outfit replaces the parts of the bones it names and adds the rest.
struct Look {
    /// `wear` is a list of outfit names, or null.
    Look(const Cast& cast, const Toml& character, const Toml* wear);

    const Skeleton* skeleton = nullptr;
    Colours colours;
    std::vector<const Toml*> parts; ///< The reference for each bone, or null where it shows nothing.

private:
    void put(const Toml& table);
};

} // namespace tovarin
