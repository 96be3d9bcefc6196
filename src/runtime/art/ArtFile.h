#pragma once

#include "runtime/art/SvgDocument.h"
#include "runtime/art/Symbol.h"
#include "runtime/art/Toml.h"

namespace tovarin {

class ArtLibrary;

/// An SVG file and the timeline file beside it, while they are being read. Either may be missing. Each id of
/// the one and each table of the other is a symbol, put together from both when it is first asked for.
class ArtFile {
public:
    ArtFile(ArtLibrary& library, std::string path);

    ArtLibrary& library() const { return _library; }
    const SvgDocument& svg() const { return _svg; }
    bool hasTimeline(const std::string& id) const { return _timelines.find(id); }

    /// The empty id is the whole drawing. Null if there is no such symbol.
    std::shared_ptr<const Symbol> symbol(const std::string& id);

    /// The symbol that a <use> points at.
    std::shared_ptr<const Symbol> resolve(const XmlElement& use);
    /// The symbol that a timeline names: "pen" in this file, "props/toys#pen" in another.
    std::shared_ptr<const Symbol> resolve(const Toml& reference);

    /// A symbol that holds what is drawn in the element, if one is given, and has no timeline yet.
    std::shared_ptr<Symbol> draft(const XmlElement* element);

    /// The ids of every symbol but the whole drawing: its groups, then the timelines of their own.
    std::vector<std::string> parts() const;
    void readEverything();

private:
    ArtLibrary& _library;
    std::string _path;
    std::optional<std::string> _timelineSource;
    Toml _timelines;
    SvgDocument _svg;
    std::map<std::string, std::shared_ptr<const Symbol>> _symbols; ///< Null while it is being read.
};

} // namespace tovarin
