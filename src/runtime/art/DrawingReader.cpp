/*
 * Turns an SVG element into the placements of a symbol. A group is walked child by child:
 * neighbouring still shapes are gathered into one picture, while whatever has a name or can move
 * is placed as an instance of its own. Unnamed groups dissolve, handing their matrix and opacity
 * down to what they hold. Placements are appended in document order.
 */
#include "runtime/art/DrawingReader.h"

#include "runtime/art/PictureBlueprint.h"
#include "runtime/art/Scanner.h"

#include <algorithm>
#include <utility>

namespace tovarin {

namespace {

// Ends the search through links that lead back to themselves. Past this depth the art counts as
// not still and is resolved as a symbol instead.
constexpr int DEEPEST_USE = 16;

struct TextBlueprint : Blueprint {
    TextBlueprint(TextStyle style, std::string text) : style(std::move(style)), text(std::move(text)) {}
    std::unique_ptr<DisplayObject> build(Stage& stage) const override {
        return std::make_unique<TextField>(stage, style, text);
    }

    TextStyle style;
    std::string text;
};

bool isGroup(const XmlElement& element) {
    return element.tag == "g" || element.tag == "symbol" || element.tag == "svg";
}

bool isDrawn(const XmlElement& element) {
    static const std::set<std::string_view> tags = {"g",       "use",  "path",     "rect",    "circle",
                                                    "ellipse", "line", "polyline", "polygon", "text"};
    return tags.contains(element.tag);
}

/// Editors give everything an id such as "path1042". Those name nothing.
bool hasOwnId(const XmlElement& element) {
    const std::string& id = element["id"];
    // At least two digits or dashes must follow the tag: "g10" is made up, while "g1" and
    // "path-left" are names.
    const bool madeUp = id.starts_with(element.tag) && id.size() >= element.tag.size() + 2 &&
                        id.find_first_not_of("0123456789-", element.tag.size()) == id.npos;
    return !id.empty() && !madeUp;
}

/// "hit.2" is a second "hit" in the same file, and "_arm" is an inner part that only timelines know.
std::string instanceName(const std::string& id) {
    return id.starts_with('_') ? "" : id.substr(0, id.find('.'));
}

double opacityOf(const XmlElement& element) {
    return Scanner(element["opacity"]).number().value_or(1);
}

bool restyles(const XmlElement& use) {
    return !use["color"].empty() || !use["fill"].empty() || !use["stroke"].empty();
}

} // namespace

void DrawingReader::read(const XmlElement& element) {
    // The transform is kept beside the placements and not worked into them. Whoever shows the
    // symbol through a use element multiplies it in.
    _symbol.transform = _svg.transformOf(element);
    _symbol.traits = traitsOf(element);
    _paged = element.hasClass("pages");
    if (_paged)
        _symbol.stops = {1, FrameSet::END};

    if (isGroup(element))
        readChildren(element, {}, 1);
    else if (element.tag == "use" && !showsStillArt(element)) {
        const auto target = _file.resolve(element);
        place(target, element, target->transform, 1);
    } else
        place(std::make_shared<PictureBlueprint>(_svg.picture(element)), element, {}, 1);
}

void DrawingReader::readChildren(const XmlElement& parent, const Matrix& matrix, double alpha) {
    std::vector<const XmlElement*> run;
    const auto finishRun = [&] {
        if (!run.empty())
            place(std::make_shared<PictureBlueprint>(_svg.picture(run)), *run.front(), matrix, alpha);
        run.clear();
    };

    for (const XmlElement& child : parent.children) {
        if (!isDrawn(child))
            continue;
        if (isStill(child)) {
            // A run holds either hit areas or painted shapes, never both; a change of kind starts
            // a new picture.
            if (!run.empty() && SvgDocument::isHitArea(child) != SvgDocument::isHitArea(*run.front()))
                finishRun();
            run.push_back(&child);
            continue;
        }
        // The shapes gathered so far lie beneath this child, so they must be placed before it.
        finishRun();
        const Matrix placed = matrix * _svg.transformOf(child);
        // Opacity multiplies on the way down: a child of 0.5 in an unnamed group of 0.5 is placed
        // with an alpha of 0.25.
        if (hasOwnId(child) || child.tag == "use")
            placeInstance(child, placed, alpha * opacityOf(child));
        else if (!child["clip-path"].empty() || !child["mask"].empty())
            _svg.fail(child,
                      "a clipped or masked group can hold only still shapes; give it an id and a data-clip");
        else
            readChildren(child, placed, alpha * opacityOf(child));
    }
    finishRun();
}

void DrawingReader::placeInstance(const XmlElement& element, Matrix matrix, double alpha) {
    const std::string id = hasOwnId(element) ? element["id"] : "";
    std::shared_ptr<const Blueprint> what;
    if (element.tag == "text") {
        // Text becomes a field even without a timeline, so that its words can differ from one
        // instance to the next.
        what = std::make_shared<TextBlueprint>(_svg.textStyle(element), element.words());
    } else if (element.tag == "use" && (id.empty() || !(_file.hasTimeline(id) || restyles(element)))) {
        const auto target = _file.resolve(element);
        matrix = matrix * target->transform;
        what = target;
    } else {
        // Here the id is never empty, since a use element without one took the branch above. The
        // child's own transform is already in the matrix, so the symbol's copy of it is not
        // multiplied in again.
        what = _file.symbol(id);
    }

    Placement& placement = place(std::move(what), element, matrix, alpha);
    placement.id = id;
    placement.name = instanceName(id);
    placement.traits = traitsOf(element);
    // Each named child takes the next page and shows on that page alone, its name becoming the
    // label. Three of them make a length of 3. An id such as "_arm" gives no name and so no page.
    if (_paged && !placement.name.empty()) {
        const int page = static_cast<int>(_symbol.labels.size()) + 1;
        _symbol.length = page;
        _symbol.labels[page] = std::exchange(placement.name, {});
        placement.during = {page, page};
    }
}

Placement& DrawingReader::place(std::shared_ptr<const Blueprint> what, const XmlElement& from,
                                const Matrix& matrix, double alpha) {
    Placement& placement = _symbol.placements.emplace_back();
    placement.what = std::move(what);
    placement.alpha = alpha;
    if (!placement.setMatrix(matrix))
        _svg.fail(from, "a part that has an id, or holds one, cannot be sheared");
    return placement;
}

/// Whether the element is no more than paint, with nothing in it that has a name or moves.
bool DrawingReader::isStill(const XmlElement& element, int depth) const {
    // What is not drawn cannot keep the shapes around it from being joined into one picture.
    if (!isDrawn(element))
        return true;
    if (hasOwnId(element))
        return false;
    if (element.tag == "use")
        return showsStillArt(element, depth);
    return std::ranges::all_of(element.children,
                               [&](const XmlElement& child) { return isStill(child, depth); });
}

bool DrawingReader::showsStillArt(const XmlElement& use, int depth) const {
    const std::string& href = use["href"];
    const XmlElement* target = href.starts_with('#') ? _svg.find(href.substr(1)) : nullptr;
    // A link into another file or to a symbol with a timeline has to be resolved, even if its
    // drawing is plain.
    if (!target || depth > DEEPEST_USE || _file.hasTimeline(href.substr(1)))
        return false;
    if (target->tag == "use")
        return showsStillArt(*target, depth + 1);
    // The target's own id is passed over, since a link needs it; only ids further in count.
    return std::ranges::all_of(target->children,
                               [&](const XmlElement& child) { return isStill(child, depth + 1); });
}

Traits DrawingReader::traitsOf(const XmlElement& element) const {
    Traits traits{element.hasClass("scenery"), element.hasClass("whole"), element.hasClass("button"),
                  element.hasClass("hidden"), std::nullopt};
    if (Scanner scanner(element["data-clip"]); !scanner.atEnd()) {
        const auto next = [&] { return scanner.number().value_or(0); };
        // Braces evaluate the calls from left to right, which keeps the four numbers in order.
        traits.clipRect = {next(), next(), next(), next()};
        // A missing number reads as 0, so "0 0 40" has no height and is refused, as is text left
        // over after the fourth.
        if (traits.clipRect->empty() || !scanner.atEnd())
            _svg.fail(element, "data-clip must be \"x y width height\"");
    }
    return traits;
}

} // namespace tovarin
