/*
 * Turns one drawing and its optional timelines into symbols. A request by id looks in both
 * sources, drafts what is drawn, lets the timeline reader complete it and keeps the result.
 * References met on the way come back through `resolve`, which stays in this file or goes on to
 * the library.
 */
#include "runtime/art/ArtFile.h"

#include "platform/Platform.h"
#include "runtime/art/ArtError.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/art/DrawingReader.h"
#include "runtime/art/TimelineReader.h"

#include <filesystem>

namespace tovarin {

namespace {

// With a timeline file present, a missing drawing counts as an empty one; without it, `read`
// throws.
std::string drawingOf(ArtLibrary& library, const std::string& path, bool optional) {
    return optional ? library.platform().readAsset(path + ".svg").value_or("<svg/>")
                    : library.read(path + ".svg");
}

} // namespace

// `_timelineSource` must be initialised before `_timelines` and `_svg`, as both initialisers look
// at it.
ArtFile::ArtFile(ArtLibrary& library, std::string path)
    : _library(library), _path(std::move(path)),
      _timelineSource(library.platform().readAsset(_path + ".toml")),
      _timelines(Toml::parse(_path + ".toml", _timelineSource.value_or(""))),
      _svg(_path + ".svg", drawingOf(library, _path, _timelineSource.has_value())) {}

std::shared_ptr<const Symbol> ArtFile::symbol(const std::string& id) {
    const std::string name = id.empty() ? std::filesystem::path(_path).filename().string() : id;
    const XmlElement* element = id.empty() ? &_svg.root() : _svg.find(id);
    // The timeline named after the file belongs to the whole drawing, unless an element has that
    // very id; then it is the element's.
    const Toml* timeline = id.empty() && _svg.find(name) ? nullptr : _timelines.find(name);
    if (!element && !timeline)
        return nullptr;

    // The entry stays null while its symbol is being read, so meeting a null one again means that
    // the symbol reaches itself through its own parts.
    const auto [known, isNew] = _symbols.try_emplace(id);
    if (!isNew && !known->second)
        throw ArtError(_svg.file(), element ? element->line : 0, "\"" + name + "\" holds itself");
    if (isNew) {
        const auto symbol = draft(element);
        symbol->name = name;
        if (timeline)
            TimelineReader(*this, *symbol).read(*timeline);
        known->second = symbol;
    }
    return known->second;
}

std::shared_ptr<Symbol> ArtFile::draft(const XmlElement* element) {
    auto symbol = std::make_shared<Symbol>();
    symbol->file = "assets/" + _svg.file();
    if (element)
        DrawingReader(*this, *symbol).read(*element);
    return symbol;
}

std::shared_ptr<const Symbol> ArtFile::resolve(const XmlElement& use) {
    const std::string& href = use["href"];
    // Without a '#' the id is empty and means the whole drawing. From "props/box",
    // "../toys.svg#pen" loads "pen" of "toys".
    const auto hash = std::min(href.find('#'), href.size());
    const std::string id = href.substr(std::min(hash + 1, href.size()));
    auto path = (std::filesystem::path(_path).parent_path() / href.substr(0, hash)).lexically_normal();
    auto found = hash == 0 ? symbol(id) : _library.load(path.replace_extension(), id);
    if (!found)
        _svg.fail(use, "there is no symbol \"" + href + "\"");
    return found;
}

std::shared_ptr<const Symbol> ArtFile::resolve(const Toml& reference) {
    const std::string& text = reference.text();
    const auto hash = text.find('#');
    // A path here starts at the assets folder and has no extension, unlike the relative link of a
    // use element.
    auto found =
        hash == text.npos ? symbol(text) : _library.load(text.substr(0, hash), text.substr(hash + 1));
    if (!found)
        reference.fail("there is no symbol \"" + text + "\"");
    return found;
}

std::vector<std::string> ArtFile::parts() const {
    std::vector<std::string> ids;
    for (const auto& [id, element] : _svg.ids())
        if (element->tag == "g" || element->tag == "symbol")
            ids.push_back(id);
    const std::string whole = std::filesystem::path(_svg.file()).stem();
    for (const Toml& timeline : _timelines.entries())
        if (timeline.key() != whole && !_svg.ids().contains(timeline.key()))
            ids.push_back(timeline.key());
    return ids;
}

void ArtFile::readEverything() {
    symbol("");
    for (const std::string& id : parts())
        symbol(id);
}

} // namespace tovarin
