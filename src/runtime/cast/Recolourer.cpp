/*
 * Recolours a symbol by walking down its placements to the pictures and copying only the path to
 * those that change. Symbols and pictures each have a cache, keyed by the original's address and a
 * style sheet as text. The caches hold weak pointers, so they keep no copy alive: whoever uses a
 * copy must own it.
 */
#include "runtime/cast/Recolourer.h"

#include "runtime/art/PictureBlueprint.h"

#include <set>

namespace tovarin {

namespace {

/// The classes in a picture's markup, which is written with double quotes throughout.
std::set<std::string, std::less<>> classesIn(const std::string& markup) {
    std::set<std::string, std::less<>> classes;
    // The leading space keeps other attributes whose names merely end in "class" from matching.
    constexpr std::string_view OPENING = " class=\"";
    for (auto at = markup.find(OPENING); at != markup.npos; at = markup.find(OPENING, at)) {
        at += OPENING.size();
        const auto end = markup.find('"', at);
        for (auto word = at; word < end;) {
            // The last word ends at the quote, which also ends the loop. Doubled spaces give an
            // empty word, which is skipped.
            const auto space = std::min(markup.find(' ', word), end);
            if (space > word)
                classes.emplace(markup, word, space - word);
            word = space + 1;
        }
    }
    return classes;
}

// Doubles as a cache key: the map is sorted, so equal colours always give equal text, such as
// ".skin{fill:#d99a6c!important}". The !important lets it win over fills that the picture sets
// without it.
std::string styleSheetFor(const Colours& colours, const std::set<std::string, std::less<>>* only = nullptr) {
    std::string styleSheet;
    for (const auto& [name, colour] : colours)
        if (!only || only->contains(name))
            styleSheet += "." + name + "{fill:" + colour + "!important}";
    return styleSheet;
}

template <class Key, class Entry>
void forgetFreed(std::map<Key, Entry>& copies) {
    std::erase_if(copies, [](const auto& entry) { return entry.second.copy.expired(); });
}

} // namespace

std::shared_ptr<const Symbol> Recolourer::apply(const std::shared_ptr<const Symbol>& part,
                                                const Colours& colours) {
    const std::pair key{part.get(), styleSheetFor(colours)};
    // Looking up an unknown key leaves an empty entry behind. It counts as expired, so forgetFreed
    // clears it away with the dead ones.
    if (auto known = _symbols[key].of(part))
        return known;
    forgetFreed(_symbols);
    auto painted = paint(part, colours);
    // The entry is looked up again because paint can come back into apply for nested symbols, and
    // forgetFreed may have erased it there.
    _symbols[key] = {part, painted};
    return painted;
}

std::shared_ptr<const Symbol> Recolourer::paint(const std::shared_ptr<const Symbol>& part,
                                                const Colours& colours) {
    std::shared_ptr<Symbol> copy;
    for (std::size_t i = 0; i < part->placements.size(); ++i) {
        const auto& what = part->placements[i].what;
        std::shared_ptr<const Blueprint> painted = what;
        if (const auto* shapes = dynamic_cast<const PictureBlueprint*>(what.get())) {
            if (auto picture = paint(shapes->picture, colours); picture != shapes->picture)
                painted = std::make_shared<PictureBlueprint>(std::move(picture));
        } else if (dynamic_cast<const Symbol*>(what.get())) {
            // Nested symbols go through apply, not paint, so that one used in several places is
            // copied once and shared.
            painted = apply(std::static_pointer_cast<const Symbol>(what), colours);
        }
        if (painted == what)
            continue;
        // The copy is made at the first placement that changes. If none does, the part itself is
        // returned and stays shared.
        if (!copy)
            copy = std::make_shared<Symbol>(*part);
        copy->placements[i].what = std::move(painted);
    }
    return copy ? copy : part;
}

std::shared_ptr<const Picture> Recolourer::paint(const std::shared_ptr<const Picture>& picture,
                                                 const Colours& colours) {
    const auto classes = classesIn(picture->markup());
    // Only the colours that occur in the picture enter the key, so two wearers with the same skin
    // but different hair share a picture that shows skin alone.
    const std::string styleSheet = styleSheetFor(colours, &classes);
    if (styleSheet.empty())
        return picture;
    const std::pair key{picture.get(), styleSheet};
    if (auto known = _pictures[key].of(picture))
        return known;
    forgetFreed(_pictures);
    auto copy = picture->restyled(styleSheet);
    _pictures[key] = {picture, copy};
    return copy;
}

} // namespace tovarin
