/*
 * Fills a symbol from a TOML table in an order that matters: poses or a figure first, then labels,
 * stops and motion, then the children, and last the length, which may depend on all of these. The
 * read marks of Toml carry state between the steps: a key that one step has looked up is not
 * mistaken for a child, and a key that is still unmarked at the end is an error. Each pose is read
 * by a second reader into a draft symbol of its own, with the clip's table handed down for its
 * figure.
 */
#include "runtime/art/TimelineReader.h"

#include "runtime/cast/FigureReader.h"

#include <algorithm>

namespace tovarin {

namespace {

/// An empty group of this id marks where in a drawing, and between which layers, its figure or its poses
/// stand.
constexpr std::string_view FIGURE_MARK = "_figure";

bool isSet(const Toml& table, std::string_view key) {
    const Toml* value = table.find(key);
    return value && value->flag();
}

} // namespace

void TimelineReader::read(const Toml& table, const Toml* poseClip) {
    if (const Toml* name = table.find("symbol"))
        _symbol.name = name->text();
    if (const Toml* poses = table.find("poses"))
        readPoses(table, *poses);
    else
        readFigure(table, poseClip);
    if (const Toml* labels = table.find("labels"))
        readLabels(*labels);
    if (const Toml* stops = table.find("stops"))
        _symbol.stops = FrameSet(*stops);
    _symbol.followsParent = isSet(table, "follow");
    _symbol.motion = Motion(table);

    // A table that has a meaning of its own must be looked up before this loop, or it is taken for
    // a child. Unread values that are not tables are left for the checks below.
    for (const Toml& entry : table.entries())
        if (entry.isTable() && !entry.wasRead())
            readChild(entry);

    const Toml* length = table.find("length");
    // Without a given length the clip ends at the last frame that anything names, so this has to
    // wait until the children are placed.
    _symbol.length = length ? length->integer() : lastFrameUsed();
    if (const Toml* repeatFrom = table.find("repeatFrom"))
        _symbol.repeatFrom = repeatFrom->integer();
    // With a length of 10, a label on frame 12 fails here, and so does a repeatFrom of 0 or 11.
    const int lastLabel = _symbol.labels.empty() ? 1 : _symbol.labels.rbegin()->first;
    if (_symbol.repeatFrom < 1 || _symbol.length < std::max(_symbol.repeatFrom, lastLabel))
        table.fail("\"" + table.key() + "\" names a frame that it does not have");
    table.rejectUnread();
}

void TimelineReader::readPoses(const Toml& poseClip, const Toml& poses) {
    // The figure of the clip is only read by the poses that show it.
    poseClip.find("figure");
    poseClip.find("wear");
    // The clip halts on every pose unless its table has "stops" of its own, which read() applies
    // later.
    _symbol.stops = {1, FrameSet::END};
    for (const Toml& pose : poses.entries()) {
        // The labels double as the counter, so the third pose stands on frame 3. An empty text
        // still uses up its frame and label, but places nothing.
        const int frame = static_cast<int>(_symbol.labels.size()) + 1;
        _symbol.labels[frame] = pose.key();
        if (pose.isText() && pose.text().empty())
            continue;
        Placement& placement =
            addAtFigureMark(pose.isText() ? _file.resolve(pose) : readPose(poseClip, pose));
        // Replaces whatever frames were copied from the mark, so that each pose shows on its own
        // frame alone.
        placement.during = {frame, frame};
        if (const Toml* name = pose.isTable() ? pose.find("name") : nullptr)
            placement.name = name->text();
    }
}

std::shared_ptr<const Symbol> TimelineReader::readPose(const Toml& poseClip, const Toml& pose) {
    const Toml* art = pose.find("art");
    const XmlElement* drawing = art ? _file.svg().find(art->text()) : nullptr;
    if (art && !drawing)
        art->fail("nothing is drawn with the id \"" + art->text() + "\"");
    // Looked up only to mark it as read. The name belongs to the placement and is set by readPoses
    // afterwards, but the nested read() would already have rejected it.
    pose.find("name");
    const auto symbol = _file.draft(drawing);
    TimelineReader(_file, *symbol).read(pose, &poseClip);
    return symbol;
}

void TimelineReader::readFigure(const Toml& table, const Toml* poseClip) {
    if (auto figure = FigureReader(_file).read(table, poseClip)) {
        // The length must be taken before the figure is moved away. It counts as a minimum in
        // lastFrameUsed, while a "length" key overrules it.
        _symbol.length = std::max(_symbol.length, figure->length);
        addAtFigureMark(std::move(figure));
    }
}

void TimelineReader::readChild(const Toml& table) {
    table.markRead();
    auto placement = findPlacement(table.key());
    // A child is either drawn in the clip already or brought in by "use". Both at once, or
    // neither, is a fault.
    if (const Toml* use = table.find("use"); use && placement == _symbol.placements.end()) {
        const auto symbol = _file.resolve(*use);
        // The iterator is end() here, so the newcomer goes in front of everything unless it is
        // "behind". It is reassigned because the insertion invalidates it.
        placement =
            _symbol.placements.emplace(isSet(table, "behind") ? _symbol.placements.begin() : placement);
        placement->what = symbol;
        placement->id = table.key();
        placement->name = table.key().starts_with('_') ? "" : table.key();
        placement->setMatrix(symbol->transform);
    } else if (use || placement == _symbol.placements.end()) {
        table.fail("\"" + table.key() + "\" must either be drawn directly in this clip or have a \"use\"");
    }
    if (const Toml* during = table.find("during"))
        placement->during = FrameSet(*during);
    placement->motion = Motion(table);
    table.rejectUnread();
}

void TimelineReader::readLabels(const Toml& labels) {
    // The emplace refuses a frame that is taken, so the second of two labels on frame 5 fails.
    for (const Toml& label : labels.entries())
        if (label.integer() < 1 || !_symbol.labels.emplace(label.integer(), label.key()).second)
            label.fail("the label \"" + label.key() + "\" needs a frame of its own");
}

/// Without a mark, the newcomer stands at the clip's origin, behind all that is drawn there.
Placement& TimelineReader::addAtFigureMark(std::shared_ptr<const Blueprint> what) {
    // The mark is copied, so the newcomer inherits its place, and the insertion before it keeps
    // successive poses in order. The cleared id lets the next search find the mark again and not
    // the newcomer. The returned reference holds only until placements are next inserted.
    const auto mark = findPlacement(FIGURE_MARK);
    const bool marked = mark != _symbol.placements.end();
    Placement placement = marked ? *mark : Placement();
    placement.what = std::move(what);
    placement.id.clear();
    return *_symbol.placements.insert(marked ? mark : _symbol.placements.begin(), std::move(placement));
}

std::vector<Placement>::iterator TimelineReader::findPlacement(std::string_view id) {
    return std::ranges::find_if(_symbol.placements, [id](const Placement& placement) {
        // An id also answers to the part before its first dot, so "arm" finds "arm.left". The
        // first match wins.
        return placement.id == id || placement.id.substr(0, placement.id.find('.')) == id;
    });
}

int TimelineReader::lastFrameUsed() const {
    int last = std::max({_symbol.length, _symbol.motion.lastFrame(), _symbol.stops.lastNamed()});
    if (!_symbol.labels.empty())
        last = std::max(last, _symbol.labels.rbegin()->first);
    for (const Placement& placement : _symbol.placements)
        last = std::max({last, placement.during.lastNamed(), placement.motion.lastFrame()});
    return last;
}

} // namespace tovarin
