/*
 * Turns repeated looks at a running game into the counts and faults of a StormReport. Each look
 * first works out which screen and level are up, and the checks after it depend on that: the pause
 * check reads the screen name, and the loop check compares the generation numbers that findPlace
 * advances. Sounds heard, the clock under the pause and the birth of each loop are kept from one
 * look to the next, so faults are judged by change as well as by the present state.
 */
#include "storm/Watch.h"

#include "runtime/display/TextField.h"
#include "sound/SoundTable.h"

#include <filesystem>

namespace tovarin {

namespace {

/// The sounds of a table that play in loops, by the names under which the platform lists them.
template <class Table>
std::set<std::string> loopsOf(const Table& table) {
    std::set<std::string> loops;
    // The stem drops folder and extension, so a row whose path is "a/b.ogg" is listed as "b".
    for (const auto& row : table)
        if (row.loops)
            loops.insert(std::filesystem::path(fileOf(row).path).stem());
    return loops;
}

const std::set<std::string>& musicTracks() {
    static const std::set<std::string> names = loopsOf(MUSIC_TABLE);
    return names;
}

const std::set<std::string>& loopingSounds() {
    // Music is merged in because checkLoops skips names missing from this set; its exemption for
    // music covers just a replay of the same level.
    static const std::set<std::string> names = [] {
        std::set<std::string> loops = loopsOf(SOUND_TABLE);
        loops.insert(musicTracks().begin(), musicTracks().end());
        return loops;
    }();
    return names;
}

} // namespace

// Faults are merged by their text alone. The same text at events 12 and 40 gives one finding with
// event 12 and times 2; the later place is dropped.
void StormReport::fault(const std::string& what, long event, const std::string& where) {
    if (const auto seen = std::ranges::find(faults, what, &Finding::what); seen != faults.end())
        ++seen->times;
    else
        faults.push_back({what, event, where});
}

Watch::Watch(PlayableGame& game, StormReport& report) : _game(game), _report(report) {}

void Watch::look() {
    findPlace();
    checkFaults();
    checkPause();
    checkLoops();
}

// The root's children are its screens and the level's container, the one on top last.
void Watch::findPlace() {
    _screen.clear();
    const DisplayObject* step = nullptr;
    if (const DisplayObject* root = _game.get("Tovarin"))
        for (const auto& child : root->children()) {
            // A hidden container is skipped along with its steps, so its level counts as gone.
            if (child->name.empty() || !child->visible)
                continue;
            _screen = child->name;
            if (child->name == "container")
                for (const auto& inner : child->children())
                    if (inner->name.starts_with("step"))
                        step = inner.get();
        }
    // Levels are told apart by the address of their step, not by name. Going from level 2 to the
    // menu and back to level 2 gives generations 1, 2 and 3, of which 1 and 3 are recorded as
    // levels.
    if (step != _step) {
        _step = step;
        _level = step ? "level" + step->name.substr(4) : "";
        if (step)
            _levelGenerations.insert(++_generation);
        else
            ++_generation;
    }
    if (_game.platform().exited())
        _screen = "exited";
    note(_screen.empty() ? "nothing" : _screen);
    if (!_level.empty()) {
        note(_level);
        for (const char* popup : {"taskUp", "levelUp"})
            if (const auto* clip = dynamic_cast<const Clip*>(_game.get(popup)); clip && clip->isAt("end"))
                note(_level + " " + popup);
    }
}

void Watch::checkFaults() {
    const auto& faults = _game.platform().faults();
    // The index carries over between looks, so a reported fault is read once. This relies on the
    // platform's list only growing.
    for (; _faultsSeen < faults.size(); ++_faultsSeen)
        fault("reported: " + faults[_faultsSeen]);
}

void Watch::checkPause() {
    const auto playing = _game.platform().playing();
    std::set<std::string> before;
    // This runs before the early return below, so that when a pause begins, sounds already playing
    // are known and are not counted as started in silence.
    std::swap(before, _heard);
    for (const auto& [name, volume] : playing)
        _heard.insert(name);
    if (!paused()) {
        _still.reset();
        return;
    }
    const std::string how = _active ? "paused" : "in the background";
    for (const auto& [name, volume] : playing) {
        if (volume > 0)
            fault(name + " is heard while the game is " + how);
        if (!before.contains(name))
            ++_report.startedInSilence[name];
    }
    if (_screen != "pauseScreen" || !_step)
        return;
    // Only the level's own loop stands still: its clips play on, and what their cues change shows on the
    // resume.
    const auto* clock = dynamic_cast<const TextField*>(_game.get(_step->name + ".txtTime"));
    if (!clock)
        return;
    // The first look under the pause stores the clock, and later looks compare with that same
    // text. A clock that has moved therefore raises the count at each further look until the pause
    // ends.
    if (!_still || _still->step != _step)
        _still = Still{_step, clock->text()};
    else if (_still->clock != clock->text())
        fault("the clock of " + _level + " goes on under the pause screen");
}

void Watch::checkLoops() {
    const auto playing = _game.platform().playing();
    // A loop that has stopped is forgotten, so if it starts again it belongs to the generation of
    // that moment.
    std::erase_if(_loopsBorn, [&](const auto& loop) { return !playing.contains(loop.first); });
    for (const auto& [name, volume] : playing) {
        if (!loopingSounds().contains(name))
            continue;
        const auto [born, fresh] = _loopsBorn.try_emplace(name, _generation, _level);
        auto& [generation, level] = born->second;
        // A level played again keeps its track, which the root plays.
        if (level == _level && musicTracks().contains(name))
            generation = _generation;
        // A loop born in generation 1, a level, is a fault once generation 2 begins. One born
        // between levels is not, as its generation is not in the set.
        if (generation != _generation && _levelGenerations.contains(generation))
            fault(name + " goes on looping after " + level + " is over");
    }
}

} // namespace tovarin
