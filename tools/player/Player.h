#pragma once

#include "player/PlayableGame.h"

#include <filesystem>
#include <map>

namespace tovarin {

/// What a child does for one wish: taps a thing, and if that picks something up, taps where it goes.
struct Answer {
    std::string
        tap; ///< Path of the thing to tap; of several, separated by "|", the first that can be tapped.
    std::string drop; ///< Path of the place to put it down; empty when the tap alone serves.
};

/// What the pictures in one character's bubble ask for.
struct Bubble {
    std::string name;
    std::map<std::string, Answer, std::less<>> answers;
    /// Pictures that ask for nothing, such as a thought.
    std::vector<std::string> nothingToDo = {};
};

/// Every wish of a level that the player knows, bubble by bubble.
struct WishBook {
    std::string level;
    std::string step; ///< The level's own clip, which is gone once the level is over.
    std::vector<Bubble> bubbles;
    /// Wishes that no bubble shows: the hint hand's picture, by its frame, while no bubble is open.
    std::map<int, Answer> hints = {};
    /// Things to tap when they glow, by the path of the part that glows, in the order the player looks.
    std::vector<std::pair<std::string, std::string>> glowing = {};
};

/// A wish as the player sees it: whose bubble, and what picture.
struct Wish {
    const Bubble* bubble;
    std::string picture;
};

/// Plays as a child would: it watches the bubbles, and when one opens it finds what the picture asks for on
/// the screen and taps there, then taps where it goes. It never calls into a level. Each tap must have a
/// free 48×48 square round it, each drop an 80×80 target, or the play ends there with an error.
///
/// With TOVARIN_STORYBOARD set, it draws the screen after every step into build/storyboard/<level>/.
class Player {
public:
    /// A storyboard goes into a folder of the run's name.
    explicit Player(PlayableGame& game, std::string run = "");

    /// From the menu to the level's first tick, through its card.
    void startFromMenu();
    /// Serves every wish until the level-up popup, and presses its Next. False if the level ended otherwise
    /// or took too long.
    bool playLevel(const WishBook& book);
    /// Serves every wish before that one, and stops as soon as its bubble is open. False if it never came.
    bool playUntil(const WishBook& book, std::string_view wish, std::string_view bubble = "bubbleH");
    /// Does what the wish in that bubble asks.
    void answer(const WishBook& book, std::string_view wish, std::string_view bubble = "bubbleH");
    /// Does the one thing that the level asks for now, if any: the Next of a popup that has come up, an open
    /// wish, or a hint. It does not tick. False if nothing asks.
    bool respond(const WishBook& book);

    /// A place on the thing with a free square of that size round it.
    Point freePlace(std::string_view path, double square = 48);
    /// The middle of a place to put something down, which must be large enough to hit.
    Point dropPlace(std::string_view path);

    /// A picture of this moment in the storyboard, if one is being drawn.
    void snap(std::string_view what);

    /// The wishes served, in order, and whose bubble showed each (empty for a hint or a glow).
    std::vector<std::string> served, askers;
    /// What the task-up and level-up popups showed.
    std::vector<std::string> popups;
    /// Told of each wish before it is answered, for a test that wants to see the screen then.
    std::function<void(std::string_view wish)> onWish;

private:
    bool play(const WishBook& book, std::string_view bubble, std::string_view until);
    void answer(const Bubble& bubble, std::string_view wish);
    void pressNext(std::string_view popup, std::string_view button);
    bool popupUp(std::string_view popup);
    std::optional<Wish> openWish(const WishBook& book);
    /// Something is on the finger that this wish does not start with: a stray tap picked it up.
    bool carriesAsideFrom(const Wish& wish);
    /// Anything goes with the pointer: a thing, a character or a tool.
    bool carries();
    /// Puts what is carried where one of the open wishes wants it. A character's bubble shuts as she is
    /// picked up, so then it tries each place of the level that takes a drop now; a thing flies home.
    void putDownWhatIsCarried(const WishBook& book);
    /// What the hand or a glow shows, when no bubble asks.
    bool followHints(const WishBook& book);
    void perform(const Answer& what, std::string_view wish, std::string_view asker = {});
    /// The first of the alternatives that a fingertip can tap.
    Point tapPlace(const std::string& alternatives);

    PlayableGame& _game;
    std::optional<std::filesystem::path> _board;
    std::string _level;
    int _step = 0;
};

} // namespace tovarin
