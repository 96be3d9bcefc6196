#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovarin {

/// An element of an XML file. The words between elements are children without a tag.
struct XmlElement {
    std::string tag;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    int line = 0;

    /// Empty if the element has none.
    const std::string& operator[](std::string_view attribute) const;
    bool hasClass(std::string_view name) const;
    /// All the words in and below it.
    std::string words() const;
};

/// The root element. Editors' private elements and attributes are left out. Throws `ArtError`.
XmlElement parseXml(const std::string& file, std::string_view source);

std::string escapeXml(std::string_view text);

} // namespace tovarin
