#pragma once

#include "runtime/Geometry.h"
#include "runtime/art/Picture.h"
#include "runtime/art/Xml.h"
#include "runtime/display/TextField.h"

#include <map>
#include <set>
#include <span>
#include <unordered_map>

namespace tovarin {

/// Colours to paint with others, both as they are written in the file: {"#d99a6c", "#8d5a3b"}.
using Palette = std::map<std::string, std::string>;

/// An SVG file that can be cut into pictures. Each piece takes along the styles that it inherits and the
/// gradients, clip paths and shapes that it refers to, so it looks alone as it did in the file.
class SvgDocument {
public:
    /// Throws `ArtError`.
    SvgDocument(std::string file, std::string_view source);
    SvgDocument(const SvgDocument&) = delete;

    const std::string& file() const { return _file; }
    const XmlElement& root() const { return _root; }
    const XmlElement* find(std::string_view id) const;
    const std::map<std::string, const XmlElement*, std::less<>>& ids() const { return _ids; }

    /// The element's `transform`, with a <use>'s x and y.
    Matrix transformOf(const XmlElement& element) const;

    /// One element about its own origin: its transform, which only says where it stands, is left out.
    std::shared_ptr<const Picture> picture(const XmlElement& element, const Palette& palette = {}) const;
    /// Siblings, as they lie in their parent.
    std::shared_ptr<const Picture> picture(std::span<const XmlElement* const> run) const;
    TextStyle textStyle(const XmlElement& text) const;

    static bool isHitArea(const XmlElement& element) { return element["fill-opacity"] == "0"; }

    [[noreturn]] void fail(const XmlElement& element, const std::string& problem) const;

private:
    /// Markup in the making, and the ids that it refers to.
    struct Markup {
        std::string text;
        std::vector<std::string> wanted;
    };

    void index(const XmlElement& element);
    void openTag(const XmlElement& element, bool placed, Markup& markup) const;
    void write(const XmlElement& element, bool placed, Markup& markup) const;
    /// Opens a group for every ancestor that hands down a style, and returns what closes them.
    std::string inherit(const XmlElement& element, Markup& markup) const;
    std::string definitionsFor(const XmlElement& user, std::vector<std::string> wanted) const;

    std::string _file;
    XmlElement _root;
    std::string _styleSheet;
    std::map<std::string, const XmlElement*, std::less<>> _ids;
    std::unordered_map<const XmlElement*, const XmlElement*> _parents;
};

} // namespace tovarin
