/*
 * Indexes a parsed SVG once, then cuts pieces of markup out of it on demand. Each cut takes the
 * same course: inherit() opens groups for the ancestors' styles, the element is written inside
 * them, and definitionsFor() fetches what the collected ids refer to, which goes in front together
 * with the style sheet. The indexes hold pointers into the element tree, so the tree must stay
 * unchanged after construction.
 */
#include "runtime/art/SvgDocument.h"

#include "runtime/art/ArtError.h"
#include "runtime/art/SvgTransform.h"

namespace tovarin {

namespace {

/// What belongs to an element's place in the display tree rather than to its look.
bool isPlacing(const XmlElement& element, std::string_view attribute) {
    return attribute == "transform" || attribute == "opacity" ||
           (element.tag == "use" && (attribute == "x" || attribute == "y"));
}

// Matches by prefix, so "fill" also lets fill-opacity and fill-rule through. Plain opacity is not
// handed down, because in SVG it applies to a group as a whole and is not inherited.
bool isInherited(std::string_view attribute) {
    for (const std::string_view start :
         {"fill", "stroke", "font", "text-", "letter-", "paint-", "color", "style", "class"})
        if (attribute.starts_with(start))
            return true;
    return false;
}

void noteReference(const std::string& name, const std::string& value, std::vector<std::string>& wanted) {
    if (name == "href" && value.starts_with('#'))
        wanted.push_back(value.substr(1));
    // One value can hold several references, as a style sheet does, so the search goes on behind
    // each.
    for (auto at = value.find("url(#"); at != value.npos; at = value.find("url(#", at)) {
        at += std::string_view("url(#").size();
        wanted.push_back(value.substr(at, value.find(')', at) - at));
    }
}

/// A <symbol> would cut off whatever lies left of or above its origin.
const std::string& tagOf(const XmlElement& element) {
    static const std::string group = "g";
    return element.tag == "symbol" ? group : element.tag;
}

std::string recoloured(const std::string& markup, const Palette& palette) {
    constexpr std::size_t COLOUR_LENGTH = std::string_view("#rrggbb").size();
    std::string result;
    std::size_t copied = 0;
    // Searches the source and not the result, so a colour just put in is not swapped again and two
    // colours can trade places. Case counts: "#D99A6C" does not match "#d99a6c".
    for (auto at = markup.find('#'); at != markup.npos && !palette.empty(); at = markup.find('#', at + 1))
        if (const auto swap = palette.find(markup.substr(at, COLOUR_LENGTH)); swap != palette.end()) {
            result.append(markup, copied, at - copied) += swap->second;
            copied = at + COLOUR_LENGTH;
        }
    return result.append(markup, copied);
}

} // namespace

SvgDocument::SvgDocument(std::string file, std::string_view source)
    : _file(std::move(file)), _root(parseXml(_file, source)) {
    if (_root.tag != "svg")
        fail(_root, "this is not an SVG file");
    index(_root);
}

void SvgDocument::index(const XmlElement& element) {
    if (const std::string& id = element["id"]; !id.empty() && !_ids.emplace(id, &element).second)
        fail(element, "the id \"" + id + "\" is used twice");
    if (element.tag == "style")
        _styleSheet += "<style>" + escapeXml(element.words()) + "</style>";
    for (const XmlElement& child : element.children) {
        _parents[&child] = &element;
        index(child);
    }
}

const XmlElement* SvgDocument::find(std::string_view id) const {
    const auto found = _ids.find(id);
    return found == _ids.end() ? nullptr : found->second;
}

Matrix SvgDocument::transformOf(const XmlElement& element) const {
    std::string transform = element["transform"];
    if (element.tag == "use") {
        const auto orZero = [&](const char* axis) { return element[axis].empty() ? "0" : element[axis]; };
        // Standing after the transform, x and y are measured within it: "scale(2)" with x = 5
        // shifts by 10.
        transform += " translate(" + orZero("x") + " " + orZero("y") + ")";
    }
    const auto matrix = parseSvgTransform(transform);
    if (!matrix)
        fail(element, "cannot read the transform \"" + transform + "\"");
    return *matrix;
}

std::shared_ptr<const Picture> SvgDocument::picture(const XmlElement& element, const Palette& palette) const {
    Markup markup;
    const std::string closing = inherit(element, markup);
    // Only the element itself loses its place; write() keeps that of its children.
    write(element, false, markup);
    // Recolouring runs over the definitions and the style sheet too, so gradients change along
    // with plain fills.
    return std::make_shared<Picture>(
        recoloured(definitionsFor(element, markup.wanted) + markup.text + closing, palette),
        isHitArea(element));
}

// The run must not be empty. Siblings share their ancestors, so the styles inherited by the first
// serve them all; the first alone also decides whether the picture is a hit area.
std::shared_ptr<const Picture> SvgDocument::picture(std::span<const XmlElement* const> run) const {
    Markup markup;
    const std::string closing = inherit(*run.front(), markup);
    for (const XmlElement* element : run)
        write(*element, true, markup);
    return std::make_shared<Picture>(definitionsFor(*run.front(), markup.wanted) + markup.text + closing,
                                     isHitArea(*run.front()));
}

// Gives what stands before and after the words: the text tag stays open at the end of the first
// half, and the element's children are not written.
TextStyle SvgDocument::textStyle(const XmlElement& text) const {
    Markup markup;
    const std::string closing = inherit(text, markup);
    openTag(text, false, markup);
    return {definitionsFor(text, markup.wanted) + markup.text, "</text>" + closing};
}

void SvgDocument::openTag(const XmlElement& element, bool placed, Markup& markup) const {
    markup.text += "<" + tagOf(element);
    for (const auto& [name, value] : element.attributes)
        if (placed || !isPlacing(element, name)) {
            markup.text += " " + name + "=\"" + escapeXml(value) + "\"";
            noteReference(name, value, markup.wanted);
        }
    markup.text += ">";
}

void SvgDocument::write(const XmlElement& element, bool placed, Markup& markup) const {
    // An element without a tag is a run of plain text.
    if (element.tag.empty()) {
        markup.text += escapeXml(element.text);
        return;
    }
    openTag(element, placed, markup);
    for (const XmlElement& child : element.children)
        write(child, true, markup);
    markup.text += "</" + tagOf(element) + ">";
}

std::string SvgDocument::inherit(const XmlElement& element, Markup& markup) const {
    const auto parent = _parents.find(&element);
    if (parent == _parents.end())
        return {};
    // Outer ancestors open first, so the nearest one's style lies innermost and wins, as it does
    // in the file.
    const std::string closing = inherit(*parent->second, markup);
    XmlElement group;
    group.tag = "g";
    for (const auto& attribute : parent->second->attributes)
        if (isInherited(attribute.first))
            group.attributes.push_back(attribute);
    if (group.attributes.empty())
        return closing;
    openTag(group, true, markup);
    return "</g>" + closing;
}

// Works through a list that grows as it goes: a gradient that refers to another adds that id while
// it is being written.
std::string SvgDocument::definitionsFor(const XmlElement& user, std::vector<std::string> wanted) const {
    Markup definitions{{}, std::move(wanted)};
    // The whole style sheet goes with each piece, so its references must be met even when the
    // piece itself uses none of them.
    noteReference("style", _styleSheet, definitions.wanted);
    std::set<std::string> written;
    while (!definitions.wanted.empty()) {
        const std::string id = std::move(definitions.wanted.back());
        definitions.wanted.pop_back();
        const XmlElement* definition = find(id);
        if (!definition)
            fail(user, "nothing has the id \"" + id + "\", which is used here or below");
        // Each id is written once, which also ends a circle of references.
        if (written.insert(id).second)
            write(*definition, true, definitions);
    }
    return definitions.text.empty() ? _styleSheet : _styleSheet + "<defs>" + definitions.text + "</defs>";
}

void SvgDocument::fail(const XmlElement& element, const std::string& problem) const {
    throw ArtError(_file, element.line, problem);
}

} // namespace tovarin
