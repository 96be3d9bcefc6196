#pragma once

#include "runtime/art/ArtFile.h"

namespace tovarin {

/// Fills a symbol from an SVG element. Whatever has an id becomes a child of that name; the shapes between
/// two such children melt into one picture, so a furnished room is a single stamp on the screen.
class DrawingReader {
public:
    DrawingReader(ArtFile& file, Symbol& symbol) : _file(file), _svg(file.svg()), _symbol(symbol) {}

    void read(const XmlElement& element);

private:
    void readChildren(const XmlElement& parent, const Matrix& matrix, double alpha);
    void placeInstance(const XmlElement& element, Matrix matrix, double alpha);
    Placement& place(std::shared_ptr<const Blueprint> what, const XmlElement& from, const Matrix& matrix,
                     double alpha);
    bool isStill(const XmlElement& element, int depth = 0) const;
    bool showsStillArt(const XmlElement& use, int depth = 0) const;
    Traits traitsOf(const XmlElement& element) const;

    ArtFile& _file;
    const SvgDocument& _svg;
    Symbol& _symbol;
    bool _paged = false;
};

} // namespace tovarin
