/*
 * Holds the geometry and the listeners that all display objects share. Matrices multiply from the
 * root down, and bounds are gathered by walking sprites and children under them.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/Stage.h"

namespace tovarin {

DisplayObject::~DisplayObject() {
    // The pointer keeps plain addresses of what it hovers over and leads, so they must be cleared
    // before this object is gone.
    _stage.pointer().forget(*this);
}

bool DisplayObject::onStage() const {
    return isWithin(_stage.root());
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->isWithin(ancestor));
}

void DisplayObject::moveTo(Point place) {
    x = place.x;
    y = place.y;
}

void DisplayObject::setScale(double horizontal, double vertical) {
    scaleX = horizontal;
    scaleY = vertical;
}

void DisplayObject::takePressesAsWhole() {
    takesPresses = true;
    childrenTakePresses = false;
}

void DisplayObject::ignorePresses() {
    takesPresses = childrenTakePresses = false;
}

Matrix DisplayObject::matrix() const {
    // Works from right to left: scale, turn, then shift. So x and y stay in the parent's units,
    // whatever the object's own scale.
    return Matrix::translation(position()) * Matrix::rotation(rotation) * Matrix::scaling(scaleX, scaleY);
}

Matrix DisplayObject::toStage() const {
    return _parent ? _parent->toStage() * matrix() : matrix();
}

Rect DisplayObject::bounds() const {
    return boundsUnder(toStage());
}

Rect DisplayObject::boundsUnder(const Matrix& toStage) const {
    Rect box;
    for (const Sprite& sprite : sprites())
        box = box.united(toStage * sprite.matrix * sprite.image->bounds());
    // Only children are checked for visibility; a hidden object that is asked directly still gives
    // its box.
    for (const auto& child : children())
        if (child->visible)
            box = box.united(child->boundsUnder(toStage * child->matrix()));
    // Cuts the children's share as well, so it has to come after both loops.
    if (clipRect)
        box = box.within(toStage * *clipRect);
    return box.empty() ? Rect{} : box;
}

void DisplayObject::listen(EventType type, Listener listener) {
    if (!_listeners)
        _listeners = std::make_unique<Listeners>();
    (*_listeners)[static_cast<std::size_t>(type)] = std::move(listener);
}

void DisplayObject::hear(const Event& event) const {
    if (!_listeners)
        return;
    // A copy, because a listener may well remove itself.
    if (const Listener listener = (*_listeners)[static_cast<std::size_t>(event.type)])
        listener(event);
}

} // namespace tovarin
