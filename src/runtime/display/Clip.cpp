/*
 * Plays a symbol's timeline and keeps the children that it calls for. Each change of frame goes
 * through enter(), which removes the children whose placement has ended, builds those that begin,
 * moves the rest and leaves the frame's script pending. A jump then runs the scripts itself, while
 * advance() and showFrame() leave them to a later runPendingScript(). _placed runs parallel to the
 * symbol's placements and points into _children, so whatever takes a child out must clear its
 * slot, as takeChild() does.
 */
#include "runtime/display/Clip.h"

#include "platform/Platform.h"
#include "runtime/Stage.h"
#include "runtime/art/Symbol.h"
#include "runtime/display/TextField.h"

#include <algorithm>
#include <utility>

namespace tovarin {

namespace {

// Searches from the top down, so the upper of two children with the same name wins. An unnamed
// child is searched through before its lower siblings; a named one that does not match keeps its
// inner parts hidden.
DisplayObject* findNamed(const DisplayObject& holder, std::string_view name) {
    const auto children = holder.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->name == name)
            return child->get();
        if ((*child)->name.empty())
            if (DisplayObject* inner = findNamed(**child, name))
                return inner;
    }
    return nullptr;
}

} // namespace

Clip::Clip(Stage& stage, std::string name) : Clip(stage, std::make_shared<Symbol>()) {
    this->name = std::move(name);
}

Clip::Clip(Stage& stage, std::string name, const std::string& art) : Clip(stage, stage.art().symbol(art)) {
    this->name = std::move(name);
}

Clip::Clip(Stage& stage, std::shared_ptr<const Symbol> symbol)
    : DisplayObject(stage), _symbol(std::move(symbol)), _placed(_symbol->placements.size()) {
    _symbol->traits.applyTo(*this);
    // _frame is still 0 here, so frame 1 counts as newly entered. Its script stays pending, which
    // leaves time to add scripts first.
    enter(1);
}

// Timeline

int Clip::totalFrames() const {
    return _symbol->length;
}

const std::string& Clip::currentLabel() const {
    return _symbol->labelAt(_frame);
}

bool Clip::isAt(std::string_view label) const {
    if (currentLabel() == label)
        return true;
    if (!_symbol->frameOf(label))
        reportMissing("label", label);
    return false;
}

void Clip::advance() {
    // A clip that follows its parent does not move on by itself. After the last frame comes
    // repeatFrom: with 10 frames and a repeatFrom of 4, the clip shows 9, 10, 4, 5.
    if (_playing && !_symbol->followsParent && totalFrames() > 1)
        enter(_frame < totalFrames() ? _frame + 1 : _symbol->repeatFrom);
}

void Clip::showFrame(int parentFrame) {
    // A parent that runs longer holds this clip on its last frame: with 5 frames here, parent
    // frame 8 gives 5, and frame 9 enters nothing anew.
    if (const int frame = std::min(parentFrame, totalFrames()); _symbol->followsParent && frame != _frame)
        enter(frame);
}

void Clip::jump(int frame, bool thenPlay) {
    _playing = thenPlay;
    frame = std::clamp(frame, 1, totalFrames());
    // Only the playing flag changes then; the frame's script does not run again. This is also what
    // nextFrame() comes to on the last frame, after the clamp.
    if (frame == _frame)
        return;
    const std::vector<DisplayObject*> before = _placed;
    enter(frame);
    // Only the newcomers: a child that was here already may be waiting for the tick's own round of scripts.
    for (std::size_t slot = 0; slot < _placed.size(); ++slot)
        if (_placed[slot] && _placed[slot] != before[slot])
            _placed[slot]->runPendingScript();
    runOwnScript();
}

void Clip::jump(std::string_view label, bool thenPlay) {
    if (const auto frame = _symbol->frameOf(label))
        jump(*frame, thenPlay);
    else
        reportMissing("label", label);
}

void Clip::enter(int frame) {
    // The old frame decides who stays: an object whose placement lasts from it to the new frame is
    // kept, not rebuilt.
    const int left = std::exchange(_frame, frame);
    _scriptPending = true;

    const auto& placements = _symbol->placements;
    const DisplayObject* gone = nullptr;
    for (std::size_t slot = 0; slot < placements.size(); ++slot)
        if (_placed[slot] && !placements[slot].lastsFrom(left, frame)) {
            // If several leave in one step, the last in slot order is the one that all newcomers
            // succeed.
            gone = _placed[slot];
            removeChild(*_placed[slot]);
        }

    for (std::size_t slot = 0; slot < placements.size(); ++slot) {
        // A slot that the game has emptied stays empty while its placement lasts, and is filled
        // again only when the placement begins anew.
        const bool arrives = placements[slot].existsAt(frame) && !placements[slot].lastsFrom(left, frame);
        if (arrives)
            place(slot);
        if (DisplayObject* object = _placed[slot]) {
            placements[slot].move(*object, frame);
            object->showFrame(frame);
            if (arrives && gone)
                object->succeed(*gone);
        }
    }
}

// Puts the new object right above the nearest filled slot below it, or at the bottom if there is
// none. With slots 0 and 2 at child indices 0 and 1, slot 1 gets index 1 and pushes slot 2's
// object up to 2.
void Clip::place(std::size_t slot) {
    std::size_t index = 0;
    for (std::size_t below = slot; below-- > 0 && index == 0;)
        if (_placed[below])
            index = childIndex(*_placed[below]) + 1;
    auto object = _symbol->placements[slot].build(stage());
    _placed[slot] = object.get();
    insert(std::move(object), index);
}

// Pairs every child with every child of the one that left, so 2 against 3 make 6 calls. The clip
// itself takes nothing over.
void Clip::succeed(const DisplayObject& previous) {
    for (const auto& mine : _children)
        for (const auto& theirs : previous.children())
            mine->succeed(*theirs);
}

Matrix Clip::matrix() const {
    const Motion& own = _symbol->motion;
    return own.moves() ? DisplayObject::matrix() * own.matrixAt(_frame) : DisplayObject::matrix();
}

double Clip::opacity() const {
    return alpha * _symbol->motion.alpha.at(_frame, 1);
}

// Scripts

void Clip::addScript(const std::string& symbolName, int frame, FrameScript script) {
    const Symbol* scripted = _symbol->findWithin(symbolName);
    if (!scripted)
        reportMissing("symbol", symbolName);
    else if (frame > scripted->length)
        reportMissing("frame " + std::to_string(frame) + " in", symbolName);
    // Kept even if a fault was reported. Scripts for the same frame run in the order in which they
    // were added.
    _scripts[symbolName].emplace(frame, std::move(script));
}

void Clip::runPendingScript() {
    if (!_scriptPending)
        return;
    // Children that came with this frame go first. By index, since their scripts may change the list.
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->runPendingScript();
    runOwnScript();
}

void Clip::runOwnScript() {
    // Cleared before anything runs, so a script that leads back here does not start itself again.
    // If it jumps to another frame, enter() sets the flag anew.
    if (!std::exchange(_scriptPending, false))
        return;
    // Comes before the scripts, so that one of them can still call play() and override the stop.
    if (_symbol->stops.contains(_frame))
        stop();
    // Copied out first, because a script may add others or take this clip off its parent while the
    // list is being worked through. The clip's own scripts come first, then those of each ancestor
    // on the way up.
    std::vector<FrameScript> due;
    for (const Clip* keeper = this; keeper; keeper = keeper->parent())
        if (const auto row = keeper->_scripts.find(_symbol->name); row != keeper->_scripts.end())
            for (auto [script, end] = row->second.equal_range(_frame); script != end; ++script)
                due.push_back(script->second);
    for (const FrameScript& script : due)
        script(*this);
}

void Clip::dropPendingScripts() {
    _scriptPending = false;
    for (const auto& child : _children)
        child->dropPendingScripts();
}

// Children

DisplayObject* Clip::find(std::string_view path) const {
    const DisplayObject* holder = this;
    for (auto dot = path.find('.'); holder && dot != path.npos; dot = path.find('.')) {
        holder = findNamed(*holder, path.substr(0, dot));
        path.remove_prefix(dot + 1);
    }
    return holder ? findNamed(*holder, path) : nullptr;
}

/// What the art lacks is replaced by an empty object outside the tree, so that the game can go on.
template <class T, class... Args>
T& Clip::findOrStandIn(std::string_view path, Args... args) {
    // A child of another type counts as missing too.
    if (auto* found = dynamic_cast<T*>(find(path)))
        return *found;
    for (const auto& standIn : _standIns)
        if (auto* found = dynamic_cast<T*>(standIn.get()); found && found->name == path)
            return *found;
    reportMissing("child", path);
    _standIns.push_back(std::make_unique<T>(stage(), args...));
    _standIns.back()->name = path;
    return static_cast<T&>(*_standIns.back());
}

Clip& Clip::child(std::string_view path) {
    return findOrStandIn<Clip>(path, std::string());
}

TextField& Clip::text(std::string_view path) {
    return findOrStandIn<TextField>(path, TextStyle(), "");
}

void Clip::insert(std::unique_ptr<DisplayObject> object, std::size_t index) {
    object->_parent = this;
    // Any index past the end, TOP included, means the end.
    _children.insert(_children.begin() + std::min(index, _children.size()), std::move(object));
}

void Clip::removeChild(DisplayObject& object) {
    if (auto taken = takeChild(object))
        stage()._removed.push_back(std::move(taken));
}

std::unique_ptr<DisplayObject> Clip::takeChild(DisplayObject& object) {
    if (object._parent != this)
        return nullptr;
    const auto place = _children.begin() + childIndex(object);
    auto taken = std::move(*place);
    _children.erase(place);
    // Otherwise enter() would go on moving an object that this clip no longer owns.
    std::ranges::replace(_placed, &object, static_cast<DisplayObject*>(nullptr));
    object._parent = nullptr;
    object.dropPendingScripts();
    return taken;
}

void Clip::setChildIndex(DisplayObject& object, std::size_t index) {
    if (object._parent != this)
        return;
    const auto place = _children.begin() + childIndex(object);
    auto moved = std::move(*place);
    _children.erase(place);
    // The index counts without the moved object: in A, B, C, moving A to 1 gives B, A, C.
    insert(std::move(moved), index);
}

std::size_t Clip::childIndex(const DisplayObject& object) const {
    return std::ranges::find(_children, &object, &std::unique_ptr<DisplayObject>::get) - _children.begin();
}

void Clip::reportMissing(std::string_view kind, std::string_view what) const {
    stage().platform().reportFault(_symbol->file + ": the clip \"" + (name.empty() ? _symbol->name : name) +
                                   "\" has no " + std::string(kind) + " \"" + std::string(what) + "\"");
}

} // namespace tovarin
