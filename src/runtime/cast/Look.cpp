/*
 * Dresses a character by laying tables over each other: its own entry first, then each outfit in
 * the order worn. The same step reads them all, so a later palette or part wins over an earlier
 * one and whatever it leaves out stays. The parts are pointers into those tables, which must
 * outlive the look.
 */
#include "runtime/cast/Look.h"

#include "runtime/art/Toml.h"
#include "runtime/cast/Cast.h"

#include <algorithm>
#include <array>

namespace tovarin {

namespace {

/// The classes whose fill follows the wearer.
constexpr std::array<std::string_view, 7> COLOURED = {"skin", "skinShade", "hair", "hairShine",
                                                      "eye",  "lips",      "cheek"};

/// #rgb, #rgba, #rrggbb or #rrggbbaa: nothing that could break out of a style sheet.
bool isColour(const std::string& text) {
    // The sizes count the #, so "#d99a6c" has 7.
    const std::size_t size = text.size();
    return text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos &&
           (size == 4 || size == 5 || size == 7 || size == 9);
}

} // namespace

Look::Look(const Cast& cast, const Toml& character, const Toml* wear) {
    const Toml& entry = cast.character(character);
    skeleton = &cast.skeleton(entry["rig"]);
    // Every bone starts out null, showing nothing. This must come before the first put, which
    // writes to the list by bone index.
    parts.resize(skeleton->bones().size());
    put(entry);
    if (wear)
        for (const Toml& outfit : wear->list())
            put(cast.outfit(outfit));
}

void Look::put(const Toml& table) {
    if (const Toml* palette = table.find("palette"))
        for (const Toml& colour : palette->entries()) {
            if (std::ranges::find(COLOURED, colour.key()) == COLOURED.end())
                colour.fail("parts take no colour \"" + colour.key() +
                            "\": skin, skinShade, hair, hairShine, eye, lips and cheek do");
            if (!isColour(colour.text()))
                colour.fail("\"" + colour.text() + "\" is not a colour such as \"#d99a6c\"");
            colours[colour.key()] = colour.text();
        }
    if (const Toml* given = table.find("parts"))
        for (const Toml& part : given->entries()) {
            const int bone = skeleton->bone(part);
            // An empty text takes off what an earlier table put on the bone. Otherwise the value
            // itself is kept, not just its text, so that later faults can point at it.
            parts[bone] = part.text().empty() ? nullptr : &part;
        }
    // This stands last, once the known keys have been looked up, so that only other keys are left
    // to refuse.
    table.rejectUnread();
}

} // namespace tovarin
