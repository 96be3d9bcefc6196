#include "runtime/Stage.h"

#include "runtime/Tween.h"

#include <utility>

namespace tovarin {

namespace {

void gather(DisplayObject& object, std::vector<DisplayObject*>& all) {
    all.push_back(&object);
    for (const auto& child : object.children())
        gather(*child, all);
}

/// Visits the tree as it is now, parents first. What is added on the way waits for the next round; what is
/// removed on the way is passed over.
template <class Visit>
void visitTree(DisplayObject& root, Visit visit) {
    std::vector<DisplayObject*> all;
    gather(root, all);
    for (DisplayObject* object : all)
        if (object->onStage())
            visit(*object);
}

} // namespace

Stage::Stage(Platform& platform)
    : _platform(platform), _art(platform), _pointer(*this), _root(std::make_unique<Clip>(*this, "stage")) {}

Stage::~Stage() = default;

Matrix Stage::toScreen() const {
    return Matrix::scaling(_screen.width / _area.width, _screen.height / _area.height);
}

void Stage::tick() {
    visitTree(*_root, [](DisplayObject& object) { object.advance(); });
    visitTree(*_root, [](DisplayObject& object) { object.hear({EventType::Frame, object}); });
    // By index: the end of one tween may build a screen that brings its own.
    for (std::size_t i = 0; i < _tweens.size(); ++i)
        _tweens[i]->update();
    visitTree(*_root, [](DisplayObject& object) { object.runPendingScript(); });
    finishEvent();
}

void Stage::resize(PixelSize screen) {
    _screen = screen;
    _renderer.forgetPicture();
    notify(onResize);
}

std::vector<PixelRect> Stage::draw(const Canvas& canvas) {
    return _renderer.draw(*_root, toScreen(), canvas);
}

void Stage::movePointer(double x, double y) {
    if (toScreen().flat())
        return;
    _pointer.move(toScreen().inverted() * Point{x, y});
    finishEvent();
}

void Stage::pressPointer() {
    _pointer.send(EventType::Press);
    finishEvent();
}

void Stage::releasePointer() {
    _pointer.send(EventType::Release);
    finishEvent();
}

bool Stage::pressBack() {
    if (!onBackKey)
        return false;
    notify({onBackKey});
    return true;
}

void Stage::activate() {
    _active = true;
    notify(onActivate);
}

void Stage::deactivate() {
    _active = false;
    notify(onDeactivate);
}

bool Stage::allowsTurn(Orientation from, Orientation to) {
    return !onTurn || onTurn(from, to);
}

void Stage::notify(std::vector<std::function<void()>> listeners) {
    for (const auto& listener : listeners)
        listener();
    finishEvent();
}

void Stage::finishEvent() {
    // Destroying what was removed may remove more.
    while (!_removed.empty())
        std::exchange(_removed, {}).clear();
}

} // namespace tovarin
