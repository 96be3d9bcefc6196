/*
 * Reads a rig's table into a flat list of bones, checking names, parents and scales as it goes. A
 * bone's index in that list is its identity elsewhere: looks, routines and the figure builder all
 * store things by it.
 */
#include "runtime/cast/Skeleton.h"

#include "runtime/art/Toml.h"

#include <algorithm>

namespace tovarin {

namespace {

Point pointOf(const Toml& value) {
    const auto numbers = value.list();
    // The size is tested first, so that neither number is looked at unless it is there.
    if (numbers.size() != 2 || !numbers[0].isNumber() || !numbers[1].isNumber())
        value.fail("\"" + value.key() + "\" must be two numbers, as in [0, -40]");
    return {numbers[0].number(), numbers[1].number()};
}

} // namespace

Skeleton::Skeleton(const Toml& table) : _name(table.key()) {
    for (const Toml& entry : table.entries()) {
        // This must come before the bone is added, or it would find itself.
        if (find(entry.key()))
            entry.fail("the bone \"" + entry.key() + "\" is there twice");
        Bone& bone = _bones.emplace_back();
        bone.name = entry.key();
        if (const Toml* parent = entry.find("parent")) {
            const auto found = find(parent->text());
            // The bone is already in the list under its own name, so naming itself as parent finds
            // the last index and is refused. Parents thus have lower indices than their children,
            // which the figure builder needs to build from the last bone up.
            if (!found || *found == static_cast<int>(_bones.size()) - 1)
                parent->fail("\"" + parent->text() + "\" must be a bone written above \"" + bone.name + "\"");
            bone.parent = *found;
        }
        if (const Toml* at = entry.find("at"))
            bone.at = pointOf(*at);
        // The scale is assigned within the condition; without the key it stays 1.
        if (const Toml* scale = entry.find("scale"); scale && (bone.scale = scale->number()) <= 0)
            scale->fail("\"scale\" must be more than 0");
        if (const Toml* behind = entry.find("behind"))
            bone.behind = behind->flag();
        entry.rejectUnread();
    }
}

// Names are unique, so the first match is the only one.
std::optional<int> Skeleton::find(std::string_view name) const {
    const auto found = std::ranges::find(_bones, name, &Bone::name);
    return found == _bones.end() ? std::nullopt : std::optional(static_cast<int>(found - _bones.begin()));
}

int Skeleton::bone(const Toml& key) const {
    const auto found = find(key.key());
    if (!found)
        key.fail("the " + _name + " rig has no bone \"" + key.key() + "\"");
    return *found;
}

// Both the reading of a routine's `face` table and the figure builder ask this. A name added here
// makes that bone's part be looked up by expression, as mouthSmile, instead of by its plain name.
bool showsExpressions(std::string_view bone) {
    return bone == "eyes" || bone == "brows" || bone == "mouth" || bone == "nose" || bone == "cheeks";
}

} // namespace tovarin
