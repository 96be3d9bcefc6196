/*
 * Drives a level from the outside by looking at the stage and pressing it. On each tick the play
 * loop deals with one thing in a fixed order: a popup, then an open bubble, then a glow or the
 * hint hand, and last something left on the pointer. Wishes and hints both end in perform, which
 * finds a place with freePlace or dropPlace, presses it and records what was served. Places that
 * cannot be pressed throw, and apart from the fallbacks that try another place, that ends the
 * play.
 */
#include "player/Player.h"

#include "runtime/display/Clip.h"

#include <cstdio>
#include <cstdlib>

namespace tovarin {

namespace {

/// A child's fingertip, and a place that a child's drop can hardly miss.
constexpr double TAP_SQUARE = 48;
constexpr double DROP_SQUARE = 80;
/// Long enough for any level's whole clock, and then some.
constexpr int LONGEST_LEVEL = 25 * 400;

// Only the presence of the variable counts; its value is not read.
std::optional<std::filesystem::path> storyboardFolder() {
    if (!std::getenv("TOVARIN_STORYBOARD"))
        return std::nullopt;
    return std::filesystem::path(TOVARIN_BUILD_DIR) / "storyboard";
}

} // namespace

Player::Player(PlayableGame& game, std::string run) : _game(game), _board(storyboardFolder()) {
    if (_board)
        *_board /= run;
}

void Player::startFromMenu() {
    if (_game.get("welcome"))
        _game.tap("BtnPlay");
    // The card's button may take a while to become reachable, and a tap before that would throw.
    // After 100 ticks without it the tap below is tried anyway and reports what is wrong.
    for (int waited = 0; waited < 100 && !_game.placeToTap("btnStart"); ++waited)
        _game.tick();
    _game.tick(10);
    _game.tap("btnStart");
    _game.tick();
}

void Player::snap(std::string_view what) {
    if (!_board)
        return;
    const std::filesystem::path folder = *_board / _level;
    std::filesystem::create_directories(folder);
    char number[16];
    // The padded number keeps the pictures in playing order when sorted by name, as in
    // "001-start.png".
    std::snprintf(number, sizeof number, "%03d-", ++_step);
    _game.shot((folder / (number + std::string(what) + ".png")).string());
}

bool Player::playLevel(const WishBook& book) {
    return play(book, {}, {});
}

bool Player::playUntil(const WishBook& book, std::string_view wish, std::string_view bubble) {
    return play(book, bubble, wish);
}

// With both names empty no wish matches, so the level is played to its end. Otherwise true means
// that the wanted wish is open and not yet answered, and reaching the end of the level first is a
// failure.
bool Player::play(const WishBook& book, std::string_view bubble, std::string_view until) {
    // Going on with the same level, as playLevel does after playUntil, keeps the numbering; only
    // another level starts again from 1.
    if (_level != book.level) {
        _level = book.level;
        _step = 0;
        snap("start");
    }
    for (int tick = 0; tick < LONGEST_LEVEL; ++tick) {
        // A level that hands over to the next one ends without a popup.
        if (!_game.get(book.step))
            return until.empty() && !_game.get("youLose");
        if (popupUp("levelUp")) {
            if (!until.empty())
                return false;
            pressNext("levelUp", "btnNext");
            // Gives the level up to 50 ticks to clear away, so that the check for a loss sees the
            // stage after it.
            for (int waited = 0; waited < 50 && _game.get("container"); ++waited)
                _game.tick();
            return !_game.get("youLose");
        }
        if (popupUp("taskUp"))
            pressNext("taskUp", "btnNextTS");
        if (const auto wish = openWish(book)) {
            // This comes before the answer, so the caller finds the bubble still open.
            if (wish->bubble->name == bubble && wish->picture == until)
                return true;
            // The wish waits for a later tick: its tap would land on the sound panel while
            // something is carried.
            if (carriesAsideFrom(*wish))
                putDownWhatIsCarried(book);
            else
                answer(*wish->bubble, wish->picture);
        } else if (!followHints(book) && carries()) {
            putDownWhatIsCarried(book);
        }
        _game.tick();
    }
    return false;
}

// Takes the same order as the loop in play, but does one thing and returns, leaving the caller to
// run the game between calls.
bool Player::respond(const WishBook& book) {
    if (popupUp("levelUp"))
        pressNext("levelUp", "btnNext");
    else if (popupUp("taskUp"))
        pressNext("taskUp", "btnNextTS");
    else if (const auto wish = openWish(book); wish && carriesAsideFrom(*wish))
        putDownWhatIsCarried(book);
    else if (wish)
        answer(*wish->bubble, wish->picture);
    else if (!followHints(book)) {
        if (!carries())
            return false;
        putDownWhatIsCarried(book);
    }
    return true;
}

// A popup counts only once its clip stands at "end"; while it is still on its way there it is not
// pressed.
bool Player::popupUp(std::string_view popup) {
    return _game.get(popup) && _game.clip(popup).isAt("end");
}

// The first open bubble in the book's order wins, so that order sets who is served first. The
// result points into the book, which must outlive it. A picture the book does not know throws, so
// that a gap in the book shows at once.
std::optional<Wish> Player::openWish(const WishBook& book) {
    for (const Bubble& bubble : book.bubbles) {
        if (!_game.clip(bubble.name).isAt("canAct") || !_game.visible(bubble.name))
            continue;
        const std::string& picture = _game.clip(bubble.name + ".hint").currentLabel();
        if (std::ranges::find(bubble.nothingToDo, picture) != bubble.nothingToDo.end())
            continue;
        if (!bubble.answers.contains(picture))
            throw std::runtime_error("The player does not know the wish " + picture + " in " + bubble.name);
        return Wish{&bubble, picture};
    }
    return std::nullopt;
}

// While a thing is carried, a press anywhere reaches the sound panel, which covers the stage.
bool Player::carriesAsideFrom(const Wish& wish) {
    // A wish without a tap starts from what is already carried, so there the load is wanted. The
    // lookup relies on openWish having found the picture among the answers.
    const DisplayObject* panel = _game.get("soundPannel");
    return panel && panel->takesPresses && !wish.bubble->answers.find(wish.picture)->second.tap.empty();
}

bool Player::carries() {
    return _game.stage().pointer().follower();
}

// Tries the places that open wishes ask for, then each drop place in the book, and stops as soon
// as the pointer is empty. Each press gets a tick before the pointer is looked at again.
void Player::putDownWhatIsCarried(const WishBook& book) {
    for (const Bubble& bubble : book.bubbles) {
        if (!_game.clip(bubble.name).isAt("canAct") || !_game.visible(bubble.name))
            continue;
        const auto wanted = bubble.answers.find(_game.clip(bubble.name + ".hint").currentLabel());
        if (wanted == bubble.answers.end() || wanted->second.drop.empty())
            continue;
        _game.press(dropPlace(wanted->second.drop));
        _game.tick();
        if (!carries())
            return;
    }
    // A set, so a place that several wishes share is tried once. Wishes without a drop add an
    // empty path, which the loop skips.
    std::set<std::string> places;
    for (const Bubble& bubble : book.bubbles)
        for (const auto& [wish, answer] : bubble.answers)
            places.insert(answer.drop);
    for (const std::string& place : places) {
        const DisplayObject* target = place.empty() ? nullptr : _game.get(place);
        if (!target || !target->takesPresses || !_game.visible(place))
            continue;
        // A place too small for a drop is passed over here, since this is a search and another one
        // may do.
        try {
            _game.press(dropPlace(place));
        } catch (const std::runtime_error&) {
            continue;
        }
        _game.tick();
        if (!carries())
            return;
    }
    // No place took it, so the last resort is a press in the corner of the stage.
    _game.press({0, 0});
    _game.tick();
}

void Player::answer(const WishBook& book, std::string_view wish, std::string_view bubble) {
    const auto found = std::ranges::find(book.bubbles, bubble, &Bubble::name);
    if (found == book.bubbles.end())
        throw std::runtime_error("No bubble " + std::string(bubble) + " in " + book.level);
    answer(*found, wish);
}

// The wish must be among the bubble's answers, because the lookup is used without a check.
void Player::answer(const Bubble& bubble, std::string_view wish) {
    perform(bubble.answers.find(wish)->second, wish, bubble.name);
}

bool Player::followHints(const WishBook& book) {
    // Glows go before the hand, and only the first lit one is followed. It has no wish of its own,
    // so the tapped path is recorded in its place.
    for (const auto& [glowPath, tap] : book.glowing)
        if (const DisplayObject* part = _game.get(glowPath); part && part->glow && part->glow->strength > 0) {
            perform({tap}, tap);
            return true;
        }
    // The hand's frame picks the answer: on frame 12 the book's entry 12 is performed and recorded
    // as "hint12". A frame that is not in the book asks for nothing.
    if (const DisplayObject* hand = _game.get("hand1"))
        if (const auto hint = book.hints.find(static_cast<const Clip*>(hand)->currentFrame());
            hint != book.hints.end()) {
            perform(hint->second, "hint" + std::to_string(hint->first));
            return true;
        }
    return false;
}

// For "a|b|c", a and b are passed over if they are missing, hidden or have no free square. The
// last one, c, is not guarded, so its error reaches the caller when nothing else worked.
Point Player::tapPlace(const std::string& alternatives) {
    std::string_view rest = alternatives;
    while (true) {
        const auto bar = rest.find('|');
        const std::string path(rest.substr(0, bar));
        if (bar == std::string_view::npos)
            return freePlace(path, TAP_SQUARE);
        if (_game.get(path) && _game.visible(path)) {
            try {
                return freePlace(path, TAP_SQUARE);
            } catch (const std::runtime_error&) {
            }
        }
        rest.remove_prefix(bar + 1);
    }
}

void Player::perform(const Answer& what, std::string_view wish, std::string_view asker) {
    if (onWish)
        onWish(wish);
    snap(std::string(wish));
    // An empty tap means that the thing is already on the pointer, so the way starts where the
    // pointer is.
    const Point from = what.tap.empty() ? _game.stage().pointer().position() : tapPlace(what.tap);
    if (!what.tap.empty()) {
        _game.press(from);
        _game.tick(6);
    }
    if (!what.drop.empty()) {
        // On the way, as a mouse would go; a finger would only lift and tap again.
        const Point to = dropPlace(what.drop);
        // Stops at six tenths of the way: from 100,100 to 200,300 that is 160,220. The tick there
        // lets the game see the move before the drop.
        _game.move(from + (to - from) * 0.6);
        _game.tick();
        snap(std::string(wish) + "-carried");
        _game.press(to);
        _game.tick();
    }
    // Recorded only after the presses, so a wish that threw is not listed. Both lists grow
    // together, and the same index in each belongs to one wish.
    served.emplace_back(wish);
    askers.emplace_back(asker);
}

// The middle of the thing first, then outwards, until a whole fingertip there lands on it.
Point Player::freePlace(std::string_view path, double square) {
    const DisplayObject* object = _game.get(path);
    if (!object || !_game.visible(path))
        throw std::runtime_error("The player cannot see " + std::string(path));
    const Rect box = object->bounds().within(_game.stage().visibleArea());
    // Samples a grid of 9 by 9 points, 6 apart for a square of 48. Each must land on the object or
    // a part of it, so one covered point rules the place out.
    const auto free = [&](Point centre) {
        for (double dy = -square / 2; dy <= square / 2; dy += square / 8)
            for (double dx = -square / 2; dx <= square / 2; dx += square / 8) {
                const DisplayObject* target = _game.hit(centre + Point{dx, dy});
                if (!target || !target->isWithin(*object))
                    return false;
            }
        return true;
    };
    // Square rings 4 apart, out to half the longer side of the box, so the place found lies on the
    // innermost ring that has one.
    for (double ring = 0; ring <= std::max(box.width, box.height) / 2; ring += 4)
        for (double dy = -ring; dy <= ring; dy += 4)
            for (double dx = -ring; dx <= ring; dx += 4) {
                // Keeps only the edge of the ring, as its inside was tried before: ring 4 leaves 8
                // of its 9 points. The comparison is exact because all the values are multiples of
                // 4.
                if (std::max(std::abs(dx), std::abs(dy)) != ring)
                    continue;
                if (const Point place = box.centre() + Point{dx, dy}; free(place))
                    return place;
            }
    // Say what covers the square round the middle, to show where the art must give room.
    std::string covers;
    for (double dy = -square / 2; dy <= square / 2 && covers.empty(); dy += square / 8)
        for (double dx = -square / 2; dx <= square / 2 && covers.empty(); dx += square / 8)
            if (const DisplayObject* target = _game.hit(box.centre() + Point{dx, dy});
                !target || !target->isWithin(*object))
                covers = (target ? target->name : std::string("nothing")) + " at " +
                         std::to_string(int(box.centre().x + dx)) + "," +
                         std::to_string(int(box.centre().y + dy));
    throw std::runtime_error("No free " + std::to_string(int(square)) + " square on " + std::string(path) +
                             " (" + std::to_string(int(box.x)) + "," + std::to_string(int(box.y)) + " " +
                             std::to_string(int(box.width)) + "x" + std::to_string(int(box.height)) +
                             "): " + covers);
}

Point Player::dropPlace(std::string_view path) {
    const DisplayObject* object = _game.get(path);
    if (!object)
        throw std::runtime_error("The player cannot find " + std::string(path));
    // Only the part inside the visible area counts: a place 120 wide with 50 of it off the screen
    // measures 70 and is refused, while exactly 80 passes. What may cover the middle is not looked
    // at.
    const Rect box = object->bounds().within(_game.stage().visibleArea());
    if (box.width < DROP_SQUARE || box.height < DROP_SQUARE)
        throw std::runtime_error(std::string(path) + " is smaller than a drop target: " +
                                 std::to_string(int(box.width)) + "x" + std::to_string(int(box.height)));
    return box.centre();
}

void Player::pressNext(std::string_view popup, std::string_view button) {
    const std::string path = std::string(popup) + "." + std::string(button);
    // The scores are read before the press, while the popup is still there to hold them. Only
    // levelUp has them, so its entry is the name and two scores, and any other popup's is the name
    // alone.
    popups.push_back(std::string(popup) + (popup == "levelUp" ? " " + _game.text("levelUp.levelScore") + " " +
                                                                    _game.text("levelUp.happyScore")
                                                              : ""));
    snap(popup);
    _game.press(freePlace(path, TAP_SQUARE));
    // One press is enough: the coin flies, and the popup closes when it lands.
    for (int waited = 0; waited < 25 && _game.get(popup) && _game.clip(popup).isAt("end"); ++waited)
        _game.tick();
    snap(std::string(popup) + "-next");
}

} // namespace tovarin
