/*
 * Builds a tree of elements from XML with GLib's markup parser, and escapes text for writing. The
 * handlers share a stack of open elements: a start tag pushes one, text becomes a child of the top
 * one, and an end tag moves the top one into the element below it. An extra element at the bottom
 * stands for the document, so that the root has a parent to land in.
 */
#include "runtime/art/Xml.h"

#include "runtime/art/ArtError.h"

#include <glib.h>

#include <memory>

namespace tovarin {

namespace {

using OpenElements = std::vector<XmlElement>;

bool isPrivate(std::string_view name) {
    return name.find(':') != name.npos;
}

int lineOf(GMarkupParseContext* context) {
    int line = 0;
    g_markup_parse_context_get_position(context, &line, nullptr);
    return line;
}

void onStart(GMarkupParseContext* context, const char* tag, const char** names, const char** values,
             void* open, GError**) {
    XmlElement& element = static_cast<OpenElements*>(open)->emplace_back();
    element.tag = tag;
    element.line = lineOf(context);
    // The two arrays run in parallel and end with a null name. The test for xlink:href must come
    // first, since its colon would otherwise make it private.
    for (; *names; ++names, ++values)
        if (const std::string_view name = *names; name == "xlink:href")
            element.attributes.emplace_back("href", *values);
        else if (!isPrivate(name))
            element.attributes.emplace_back(name, *values);
}

void onEnd(GMarkupParseContext*, const char* tag, void* data, GError**) {
    auto& open = *static_cast<OpenElements*>(data);
    // A private element is dropped with all that it holds, because its children were already moved
    // into it. The document's element guarantees that there is one below.
    if (!isPrivate(tag))
        open[open.size() - 2].children.push_back(std::move(open.back()));
    open.pop_back();
}

void onText(GMarkupParseContext*, const char* text, gsize length, void* open, GError**) {
    const std::string_view words(text, length);
    // Blank text between tags is dropped, but text that is kept retains the spaces around it.
    if (words.find_first_not_of(" \t\r\n") != words.npos)
        static_cast<OpenElements*>(open)->back().children.emplace_back().text = words;
}

} // namespace

const std::string& XmlElement::operator[](std::string_view attribute) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string none;
    for (const auto& [name, value] : attributes)
        if (name == attribute)
            return value;
    return none;
}

bool XmlElement::hasClass(std::string_view name) const {
    const std::string& classes = (*this)["class"];
    // The padding makes only whole words match: "arm" is found in "left arm" but not in "forearm".
    return !classes.empty() && (" " + classes + " ").find(" " + std::string(name) + " ") != std::string::npos;
}

std::string XmlElement::words() const {
    std::string all = text;
    for (const XmlElement& child : children)
        all += child.words();
    return all;
}

XmlElement parseXml(const std::string& file, std::string_view source) {
    // Comments and processing instructions have no handler and are passed over.
    static const GMarkupParser handlers{onStart, onEnd, onText, nullptr, nullptr};
    OpenElements open(1);
    const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
        g_markup_parse_context_new(&handlers, G_MARKUP_TREAT_CDATA_AS_TEXT, &open, nullptr),
        g_markup_parse_context_free);

    GError* error = nullptr;
    // The second call catches a text that ends too early. It is skipped if the first one failed,
    // so the error is set only once.
    if (!g_markup_parse_context_parse(context.get(), source.data(), source.size(), &error) ||
        !g_markup_parse_context_end_parse(context.get(), &error)) {
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        throw ArtError(file, lineOf(context.get()), error->message);
    }
    // A root with a private tag, for instance, was dropped by onEnd and leaves nothing here.
    if (open.front().children.empty())
        throw ArtError(file, 1, "the file holds no element");
    return std::move(open.front().children.front());
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    // Going letter by letter in one pass keeps the ampersands of the inserted entities from being
    // escaped again.
    for (const char letter : text)
        switch (letter) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += letter;
        }
    return escaped;
}

} // namespace tovarin
