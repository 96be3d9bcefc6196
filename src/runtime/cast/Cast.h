#pragma once

#include "runtime/art/Toml.h"
#include "runtime/cast/Recolourer.h"
#include "runtime/cast/Skeleton.h"

#include <map>

namespace tovarin {

class ArtLibrary;

/// Everybody who can stand in a figure: the skeletons of cast/rig.toml, and the characters, outfits and
/// motions of the tables beside it, which may be missing until somebody names an entry. A library reads
/// them once and keeps them while any figure lives, together with the parts that it has coloured.
class Cast {
public:
    explicit Cast(ArtLibrary& library);

    /// Each of these fails at the name, which is a text, if there is no such entry.
    const Skeleton& skeleton(const Toml& name) const;
    bool hasRig(std::string_view name) const { return _skeletons.contains(name); }
    const Toml& character(const Toml& name) const {
        return entry(_characters, name.text(), name, "character");
    }
    const Toml& outfit(const Toml& name) const { return entry(_outfits, name.text(), name, "outfit"); }
    /// Fails at `where`, which names it.
    const Toml& motion(const std::string& name, const Toml& where) const {
        return entry(_motions, name, where, "motion");
    }

    /// A symbol of the cast's own drawings: "body#childHead" lies in cast/body.svg. Null if there is none.
    std::shared_ptr<const Symbol> findPart(const std::string& reference) const;
    /// The same, or a fault at `where`.
    std::shared_ptr<const Symbol> part(const std::string& reference, const Toml& where) const;

    Recolourer& recolourer() { return _recolourer; }

private:
    const Toml& entry(const Toml& table, const std::string& name, const Toml& where,
                      const std::string& kind) const;

    ArtLibrary& _library;
    Toml _characters, _outfits, _motions;
    std::map<std::string, Skeleton, std::less<>> _skeletons;
    Recolourer _recolourer;
};

} // namespace tovarin
