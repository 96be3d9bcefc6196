/*
 * Finds what lies under the pointer and passes events to it and its parents. Each send() searches
 * afresh from the root, sets the pointer's look, reports Out and Over if the target has changed,
 * and then sends the event itself.
 */
#include "runtime/display/Pointer.h"

#include "platform/Platform.h"
#include "runtime/Stage.h"

#include <algorithm>
#include <utility>

namespace tovarin {

namespace {

bool covers(const Sprite& sprite, Point place) {
    // A flat matrix has no inverse, so it must be ruled out first.
    return !sprite.matrix.flat() && sprite.image->covers(sprite.matrix.inverted() * place);
}

/// `holder` answers for the unnamed parts here; it is null where those let presses through.
DisplayObject* findTarget(DisplayObject& object, Point inParent, DisplayObject* holder) {
    const Matrix matrix = object.matrix();
    if (!object.visible || matrix.flat())
        return nullptr;
    const Point place = matrix.inverted() * inParent;
    if (object.clipRect && !object.clipRect->contains(place))
        return nullptr;

    const auto children = object.children();
    // An unnamed or childless object keeps the holder it was given, so a press on an unnamed shape
    // in the clip "btnNext" finds "btnNext".
    if (!object.takesPresses)
        holder = nullptr;
    else if (!object.name.empty() && !children.empty())
        holder = &object;
    if (!holder && !object.childrenTakePresses)
        return nullptr;

    // Children that take no presses of their own still lend their shape: a hit on one counts for
    // the holder.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (DisplayObject* target = findTarget(**child, place, holder))
            return object.childrenTakePresses ? target : holder;
    const auto isHit = [&](const Sprite& sprite) { return covers(sprite, place); };
    return holder && std::ranges::any_of(object.sprites(), isHit) ? holder : nullptr;
}

/// The way up is fixed before anyone hears of the event, so a handler that removes its own clip cuts nobody
/// off.
void rise(EventType type, DisplayObject* target) {
    std::vector<const DisplayObject*> way;
    for (const DisplayObject* step = target; step; step = step->parent())
        way.push_back(step);
    // With a null target the way is empty, so the target is not dereferenced.
    for (const DisplayObject* step : way)
        step->hear({type, *target});
}

PointerLook lookOver(const DisplayObject* object) {
    for (; object; object = object->parent())
        if (object->buttonLook)
            return PointerLook::Hand;
    return PointerLook::Arrow;
}

} // namespace

DisplayObject* Pointer::targetAt(Point place) const {
    return findTarget(_stage.root(), place, nullptr);
}

void Pointer::move(Point place) {
    _position = place;
    // The follower's place is in its parent's units. It moves before send(), so the search already
    // sees it in its new place.
    if (_follower && _follower->parent())
        if (const Matrix toStage = _follower->parent()->toStage(); !toStage.flat())
            _follower->moveTo(toStage.inverted() * place);
    send(EventType::Move);
}

void Pointer::send(EventType type) {
    DisplayObject* target = targetAt(_position);
    _stage.platform().setPointerLook(lookOver(target));
    if (target != _hovered) {
        // _hovered changes before anyone hears Out, so a listener that causes another send() does
        // not get the same change reported twice.
        rise(EventType::Out, std::exchange(_hovered, target));
        rise(EventType::Over, target);
    }
    rise(type, target);
}

void Pointer::forget(const DisplayObject& object) {
    if (_hovered == &object)
        _hovered = nullptr;
    if (_follower == &object)
        _follower = nullptr;
}

} // namespace tovarin
