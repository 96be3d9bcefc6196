#include "runtime/cast/FigureBuilder.h"

#include "runtime/cast/Cast.h"
#include "runtime/cast/Choreography.h"
#include "runtime/cast/Look.h"

#include <algorithm>
#include <cctype>

namespace tovarin {

namespace {

/// Seen from the side, this arm and all below it lie behind the torso.
constexpr std::string_view FAR_ARM = "armUpperL";

Placement placementOf(std::shared_ptr<const Symbol> what, const std::string& id) {
    Placement placement;
    placement.setMatrix(what->transform);
    placement.what = std::move(what);
    placement.id = id;
    return placement;
}

/// face#mouth looks "smile" as face#mouthSmile.
std::string referenceOf(const std::string& part, const std::string& expression) {
    return part + static_cast<char>(std::toupper(static_cast<unsigned char>(expression[0]))) +
           expression.substr(1);
}

} // namespace

FigureBuilder::FigureBuilder(std::shared_ptr<Cast> cast, const Look& look, const Choreography& choreography,
                             int length)
    : _cast(std::move(cast)), _look(look), _choreography(choreography), _length(length),
      _farArm(look.skeleton->find(FAR_ARM).value_or(Bone::NONE)), _held(look.skeleton->bones().size()),
      _built(look.skeleton->bones().size()) {}

void FigureBuilder::hold(int bone, std::shared_ptr<const Symbol> what, const std::string& reference) {
    _held[bone].push_back(placementOf(std::move(what), reference));
}

std::shared_ptr<const FigureSymbol> FigureBuilder::build(const std::string& file) {
    _file = file;
    const auto bones = _look.skeleton->bones();
    // Children come after their parents, so that from the last bone up each finds its children built.
    for (int bone = static_cast<int>(bones.size()) - 1; bone >= 0; --bone)
        _built[bone] = buildBone(bone);

    auto figure = std::make_shared<FigureSymbol>();
    figure->cast = _cast;
    figure->file = _file;
    figure->length = _length;
    figure->followsParent = true;
    for (std::size_t bone = 0; bone < bones.size(); ++bone)
        if (bones[bone].parent == Bone::NONE)
            placeBone(static_cast<int>(bone), *figure);
    return figure;
}

std::shared_ptr<const Symbol> FigureBuilder::buildBone(int bone) {
    const auto bones = _look.skeleton->bones();
    const auto symbol = newSymbol();
    for (std::size_t child = bone + 1; child < bones.size(); ++child)
        if (bones[child].parent == bone && bones[child].behind)
            placeBone(static_cast<int>(child), *symbol);
    // Seen from the side, the far arm leaves its place in front of the part for one behind it.
    const bool farArmHere = _farArm != Bone::NONE && bones[_farArm].parent == bone && !bones[_farArm].behind;
    if (farArmHere)
        placeBone(_farArm, *symbol, Seen::FROM_SIDE);
    if (_look.parts[bone] && showsExpressions(bones[bone].name))
        addExpressions(bone, *symbol);
    else if (_look.parts[bone])
        addPart(bone, *symbol);
    symbol->placements.insert(symbol->placements.end(), _held[bone].begin(), _held[bone].end());
    for (std::size_t child = bone + 1; child < bones.size(); ++child)
        if (bones[child].parent == bone && !bones[child].behind)
            placeBone(static_cast<int>(child), *symbol,
                      static_cast<int>(child) == _farArm ? Seen::FROM_FRONT : Seen::ALWAYS);
    return symbol->placements.empty() ? nullptr : symbol;
}

void FigureBuilder::addPart(int bone, Symbol& symbol) {
    const Toml& reference = *_look.parts[bone];
    Placement front = partPlacement(_cast->part(reference.text(), reference), reference.text());
    const auto side = sideOf(reference.text());
    if (!side) {
        symbol.placements.push_back(std::move(front));
        return;
    }
    placeWhile(Seen::FROM_FRONT, std::move(front), symbol);
    placeWhile(Seen::FROM_SIDE, partPlacement(side, reference.text() + "Side"), symbol);
}

/// Each expression is a placement of its own for the frames on which it shows, and runs its own timeline.
/// Seen from the side, a face shows only what is drawn for that view.
void FigureBuilder::addExpressions(int bone, Symbol& symbol) {
    const Toml& base = *_look.parts[bone];
    const auto& face = _choreography.face(bone);
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Expression& expression = face[i];
        std::string reference = referenceOf(base.text(), expression.name);
        auto shown = _cast->findPart(reference);
        // A part without expressions, such as a plain nose, shows itself while nothing else is asked of it.
        if (!shown && expression.name == "normal" && (shown = _cast->findPart(base.text())))
            reference = base.text();
        if (!shown)
            (expression.where ? *expression.where : base).fail("there is no symbol \"" + reference + "\"");
        const int last = i + 1 < face.size() ? face[i + 1].frame - 1 : FrameSet::END;
        placeWhile(Seen::FROM_FRONT, partPlacement(shown, reference), symbol, expression.frame, last);
        if (const auto side = sideOf(reference))
            placeWhile(Seen::FROM_SIDE, partPlacement(side, reference + "Side"), symbol, expression.frame,
                       last);
    }
}

void FigureBuilder::placeBone(int bone, Symbol& within, Seen seen) {
    if (!_built[bone])
        return;
    const Bone& rigged = _look.skeleton->bones()[bone];
    Placement placement;
    placement.what = _built[bone];
    placement.id = rigged.name;
    placement.position = rigged.at;
    placement.scale = {rigged.scale, rigged.scale};
    placement.motion = _choreography.moves(bone);
    placeWhile(seen, std::move(placement), within);
}

/// Once for each unbroken run of the frames from `first` to `last` on which the figure is seen as asked.
void FigureBuilder::placeWhile(Seen seen, Placement placement, Symbol& within, int first, int last) const {
    if (seen == Seen::ALWAYS) {
        placement.during = {first, last};
        within.placements.push_back(std::move(placement));
        return;
    }
    for (const View& view : _choreography.views())
        if (view.side == (seen == Seen::FROM_SIDE) && view.first <= last && first <= view.last) {
            placement.during = {std::max(first, view.first), std::min(last, view.last)};
            within.placements.push_back(placement);
        }
}

Placement FigureBuilder::partPlacement(std::shared_ptr<const Symbol> part, const std::string& reference) {
    return placementOf(_cast->recolourer().apply(part, _look.colours), reference);
}

/// The side view of a part, if the figure is ever seen from the side and it is drawn.
std::shared_ptr<const Symbol> FigureBuilder::sideOf(const std::string& reference) const {
    return _choreography.seenFromSide() ? _cast->findPart(reference + "Side") : nullptr;
}

std::shared_ptr<Symbol> FigureBuilder::newSymbol() const {
    auto symbol = std::make_shared<Symbol>();
    symbol->file = _file;
    symbol->length = _length;
    symbol->followsParent = true;
    return symbol;
}

} // namespace tovarin
