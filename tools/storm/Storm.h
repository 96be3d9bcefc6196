#pragma once

#include "player/Player.h"
#include "storm/Watch.h"

#include <random>

namespace tovarin {

/// A toddler at the game: it presses anywhere, twice in a tick, carries things to the wrong places, hammers
/// whatever button shows, sends the back key and sends the game to the background and back, all at random,
/// mixed with stretches of right moves by the scripted player, which take it through the levels. A watch
/// looks at every tick. When the events are spent, the scripted player must still win the level in hand,
/// unless its clock runs out. The same seed and count make the same storm.
class Storm {
public:
    explicit Storm(std::uint32_t seed);
    ~Storm();

    StormReport run(long events);

    /// Where each event is written, if anywhere: for following a storm up to its fault.
    std::ostream* trace = nullptr;

private:
    struct Session;

    void newGame();
    void event();
    void wildEvent();
    /// What a child who knows the game would do now.
    void rightMove();
    /// Plays on calmly to a level and then wins it, or runs out of its clock.
    void finish();
    void putDown(const WishBook& book);
    std::string clockText();
    void tap(std::string_view path);
    void press(Point place);
    void ticks(int count);
    void say(const std::string& what);
    Point anywhere();
    /// The box of something on the screen that takes presses, at random.
    Rect onSomething(bool buttonsOnly = false);
    Point within(const Rect& box);
    const WishBook* bookInHand() const;

    double unit() { return _random() / (_random.max() + 1.0); }
    int below(int count) { return static_cast<int>(unit() * count); }

    std::uint32_t _seed;
    std::mt19937 _random;
    StormReport _report;
    std::unique_ptr<Session> _session;
    bool _calm = true;
};

} // namespace tovarin
