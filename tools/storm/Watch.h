#pragma once

#include "player/PlayableGame.h"

#include <map>
#include <set>

namespace tovarin {

/// One kind of fault, where it was first seen, and how often.
struct Finding {
    std::string what;
    long event;
    std::string where;
    long times = 1;
};

/// What a storm found and where it went.
struct StormReport {
    long events = 0;
    long ticks = 0;
    int games = 1; ///< A press that closes the game starts another.
    std::vector<Finding> faults;
    /// The screens, levels and popups that the game showed, and at how many of its ticks.
    std::map<std::string, long> places;
    /// Right moves that the game's state made impossible, such as a wish under the pause screen.
    long movesRefused = 0;
    /// Sounds that began, silently, while the game was paused or in the background: a level's clips play on
    /// under the pause, and a menu that comes up in the background starts its track.
    std::map<std::string, long> startedInSilence;
    /// How the scripted player ended the level that the storm left in hand.
    std::string ending;

    void fault(const std::string& what, long event, const std::string& where);
};

/// Looks at the game after every tick and every event, and writes into the report what is wrong: a fault
/// that the game reported, a sound heard while the game is paused or in the background, a
/// level clock that moves under the pause screen, and a looping sound that a level started and left playing
/// once it was gone. It also counts where the game is.
class Watch {
public:
    Watch(PlayableGame& game, StormReport& report);

    void look();
    /// Going to the background silences the game as the pause screen does.
    void setActive(bool active) { _active = active; }
    bool active() const { return _active; }

    /// The level on the stage, as "level1" to "level6", or empty.
    const std::string& level() const { return _level; }
    /// The named child of the root that is on top: a screen, or the level container.
    const std::string& screen() const { return _screen; }
    bool paused() const { return _screen == "pauseScreen" || !_active; }

    long event = 0;

private:
    void findPlace();
    void checkFaults();
    void checkPause();
    void checkLoops();
    void note(const std::string& where) { ++_report.places[where]; }
    void fault(const std::string& what) { _report.fault(what, event, _screen + " " + _level); }

    PlayableGame& _game;
    StormReport& _report;
    bool _active = true;
    std::string _level, _screen;
    const DisplayObject* _step = nullptr;
    std::size_t _faultsSeen = 0;
    /// The clock when the pause began, and the level it belongs to.
    struct Still {
        const DisplayObject* step;
        std::string clock;
    };
    std::optional<Still> _still;
    std::set<std::string> _heard;
    /// Each level on the stage, and each stretch without one, is a generation of its own.
    long _generation = 0;
    std::set<long> _levelGenerations;
    std::map<std::string, std::pair<long, std::string>> _loopsBorn;
};

} // namespace tovarin
