/*
 * Reads the tables of the cast once, on construction, and answers lookups by name from them. A
 * name without an entry is reported where it was written, not in the table that lacks it. Parts
 * are not read in advance: each request goes to the library, with paths taken relative to the
 * cast's folder.
 */
#include "runtime/cast/Cast.h"

#include "platform/Platform.h"
#include "runtime/art/ArtError.h"
#include "runtime/art/ArtLibrary.h"

#include <filesystem>

namespace tovarin {

namespace {

constexpr std::string_view FOLDER = "cast/";

// An optional file that is missing is parsed as an empty text and gives an empty table, so the
// fault only shows once somebody names an entry. A required file is read through the library
// instead.
Toml tableOf(ArtLibrary& library, const std::string& name, bool optional) {
    const std::string file = std::string(FOLDER) + name;
    return Toml::parse(file, optional ? library.platform().readAsset(file).value_or("") : library.read(file));
}

} // namespace

Cast::Cast(ArtLibrary& library)
    : _library(library), _characters(tableOf(library, "characters.toml", true)),
      _outfits(tableOf(library, "outfits.toml", true)), _motions(tableOf(library, "motions.toml", true)) {
    const Toml rig = tableOf(library, "rig.toml", false);
    for (const Toml& skeleton : rig.entries())
        _skeletons.emplace(skeleton.key(), Skeleton(skeleton));
}

const Skeleton& Cast::skeleton(const Toml& name) const {
    const auto found = _skeletons.find(name.text());
    if (found == _skeletons.end())
        name.fail("there is no rig \"" + name.text() + "\" in cast/rig.toml");
    return found->second;
}

const Toml& Cast::entry(const Toml& table, const std::string& name, const Toml& where,
                        const std::string& kind) const {
    const Toml* found = table.find(name);
    if (!found)
        where.fail("there is no " + kind + " \"" + name + "\" in cast/" + kind + "s.toml");
    // Called only for its check, so that an entry that is not a table fails at its own line.
    found->entries();
    return *found;
}

std::shared_ptr<const Symbol> Cast::findPart(const std::string& reference) const {
    const auto hash = reference.find('#');
    if (hash == reference.npos)
        return nullptr;
    // Normalising resolves steps out of the folder: "body#childHead" loads from "cast/body", and
    // "../props/cup#full" from "props/cup".
    const std::string path = (std::filesystem::path(FOLDER) / reference.substr(0, hash)).lexically_normal();
    try {
        return _library.load(path, reference.substr(hash + 1));
    } catch (const ArtError&) {
        // A file that is not there is the referrer's fault; a fault inside one is its own.
        Platform& platform = _library.platform();
        if (!platform.readAsset(path + ".svg") && !platform.readAsset(path + ".toml"))
            return nullptr;
        throw;
    }
}

std::shared_ptr<const Symbol> Cast::part(const std::string& reference, const Toml& where) const {
    auto found = findPart(reference);
    if (!found)
        where.fail("there is no symbol \"" + reference + "\"");
    return found;
}

} // namespace tovarin
