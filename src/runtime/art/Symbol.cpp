/*
 * Builds display objects from placements, moves them along their tracks and finds symbols by name.
 * A placement keeps the resting values: build() sets them once, and move() works out each frame
 * from them, not from the object's current state.
 */
#include "runtime/art/Symbol.h"

#include "runtime/display/Clip.h"

namespace tovarin {

void Traits::applyTo(DisplayObject& object) const {
    if (whole || button)
        object.takePressesAsWhole();
    if (scenery)
        object.ignorePresses();
    object.buttonLook |= button;
    object.visible &= !hidden;
    if (clipRect)
        object.clipRect = clipRect;
}

bool Placement::setMatrix(const Matrix& m) {
    position = {m.tx, m.ty};
    // Plain scales keep their own signs this way: a = 1, d = -1 stays scale (1, -1) unrotated,
    // where the general case would give (-1, 1) and half a turn.
    if (m.b == 0 && m.c == 0) {
        scale = {m.a, m.d};
        rotation = 0;
        return true;
    }
    const double across = std::copysign(std::hypot(m.a, m.b), m.determinant());
    // The axes may miss a right angle by about half a degree. On failure the position has already
    // changed, while scale and rotation have not.
    if (m.flat() || std::abs(m.a * m.c + m.b * m.d) > 0.01 * std::abs(m.determinant()))
        return false;
    scale = {across, m.determinant() / across};
    rotation = std::atan2(m.b / across, m.a / across) / RADIANS_PER_DEGREE;
    return true;
}

std::unique_ptr<DisplayObject> Placement::build(Stage& stage) const {
    auto object = what->build(stage);
    object->name = name;
    object->moveTo(position);
    object->setScale(scale.x, scale.y);
    object->rotation = rotation;
    object->alpha = alpha;
    traits.applyTo(*object);
    return object;
}

void Placement::move(DisplayObject& object, int frame) const {
    if (motion.shifts())
        object.moveTo(position + motion.offsetAt(frame));
    if (motion.scales())
        object.setScale(scale.x * motion.scaleAt(frame).x, scale.y * motion.scaleAt(frame).y);
    if (!motion.rotate.empty())
        object.rotation = rotation + motion.rotate.at(frame);
    if (!motion.alpha.empty())
        object.alpha = alpha * motion.alpha.at(frame);
}

// With labels at 1 and 10, frame 9 still has the first and frame 10 has the second.
const std::string& Symbol::labelAt(int frame) const {
    static const std::string none;
    const auto after = labels.upper_bound(frame);
    return after == labels.begin() ? none : std::prev(after)->second;
}

// Of equal labels the lowest frame wins, as the map is in frame order.
std::optional<int> Symbol::frameOf(std::string_view label) const {
    for (const auto& [frame, text] : labels)
        if (text == label)
            return frame;
    return std::nullopt;
}

std::unique_ptr<DisplayObject> Symbol::build(Stage& stage) const {
    return std::make_unique<Clip>(stage, shared_from_this());
}

const Symbol* Symbol::findWithin(std::string_view wanted) const {
    // Names or placements changed after the first search do not reach the index.
    if (!_names.index) {
        auto index = std::make_unique<Index>();
        std::unordered_set<const Symbol*> visited;
        indexInto(*index, visited);
        _names.index = std::move(index);
    }
    const auto found = _names.index->find(wanted);
    return found == _names.index->end() ? nullptr : found->second;
}

/// A symbol met again adds nothing: all of its names were found the first time, and earlier.
void Symbol::indexInto(Index& index, std::unordered_set<const Symbol*>& visited) const {
    if (!visited.insert(this).second)
        return;
    // The first symbol of a name keeps it: this one before its children, lower children before
    // higher ones.
    index.try_emplace(name, this);
    for (const Placement& placement : placements)
        if (const auto* symbol = dynamic_cast<const Symbol*>(placement.what.get()))
            symbol->indexInto(index, visited);
}

} // namespace tovarin
