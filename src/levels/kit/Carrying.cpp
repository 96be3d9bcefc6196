// Carrying with two taps: the first picks a thing up, the second puts it down where the pointer is. A thing
// put down wrong flies home, and a character who waits meanwhile minds.

#include "levels/kit/Level.h"

#include "runtime/Stage.h"

namespace tovarin {

namespace {

constexpr auto FLIGHT = std::chrono::milliseconds(400);
constexpr int PENALTY_FRAMES = 2;

} // namespace

// Both tables are searched in order, so the earlier of two matching rows wins.
void Level::setDrops(std::vector<Drop> characters, std::vector<Drop> items) {
    _characterDrops = std::move(characters);
    _itemDrops = std::move(items);
}

bool Level::pointerIn(const DisplayObject& target) const {
    return target.bounds().contains(stage().pointer().position());
}

// A character was picked up for one wish and has one place to go; her bubble shut when she was picked.
void Level::checkAct() {
    for (const Drop& drop : _characterDrops)
        if (carries(drop.label) && drop.side->nextAction == drop.key && pointerIn(drop.target)) {
            // The hand is emptied first, so `serve` may put something new into it; the return
            // keeps later rows from answering the same tap.
            removeDragObject();
            drop.target.ignorePresses();
            drop.serve();
            return;
        }
}

// Something must be in hand: the frame label of the carried proxy is what the item rows are
// matched against.
void Level::onZoreClick() {
    tryDrops(_itemDrops, dragObject->currentLabel());
}

// Serves the first row that passes every test: label, wish, pose if the row names one, `opened`
// side and pointer over the target. False means that nothing was dropped and the thing is still
// carried.
bool Level::tryDrops(const std::vector<Drop>& drops, std::string_view label) {
    for (const Drop& drop : drops) {
        if (drop.label != label || drop.side->nextAction != drop.key)
            continue;
        if ((drop.pose && currentQuilla != drop.pose) || !opened(*drop.side))
            continue;
        if (!pointerIn(drop.target))
            continue;
        removeDragObject();
        drop.serve();
        return true;
    }
    return false;
}

// Free rows have no side and so match whatever the wish. They come before the story's rows, and
// `pick` takes the first match, so a name in both lists is picked up the free way.
void Level::setPicks(std::initializer_list<const char*> free, std::vector<Pick> story) {
    std::vector<Pick> picks;
    for (const char* name : free)
        picks.push_back({name, nullptr, "", [this] { attachDragObject(); }});
    picks.insert(picks.end(), std::make_move_iterator(story.begin()), std::make_move_iterator(story.end()));
    setPicks(std::move(picks));
}

// The first row of that name whose wish, if it names one, is showing.
void Level::pick(const std::string& name) {
    for (const Pick& row : _picks)
        if (row.name == name &&
            (!row.side || (row.side->nextAction == row.key && (!row.needsBubble || opened(*row.side))))) {
            row.act();
            return;
        }
}

void Level::attachDragObject() {
    if (dragObject || endGame || !canPick)
        return;
    targetObject = &child(str);
    // A stepping source stays in view and moves one frame on, while others hide. `landHome` undoes
    // this by the same test, so the two must agree.
    if (std::ranges::find(rules.steppingSources, str) != rules.steppingSources.end())
        targetObject->nextFrame();
    else
        targetObject->visible = false;
    Dobject.gotoAndStop(proxyLabel(str));
    playEffects("click");
    hud.bigHand.visible = false;
    actProp();
    carry(Dobject, targetObject);
}

void Level::carry(Clip& proxy, Clip* source) {
    dragObject = &proxy;
    targetObject = source;
    proxy.moveTo(stage().pointer().position());
    stage().pointer().lead(proxy);
    // The proxy stays under the pointer and would otherwise catch the second tap, meant for what
    // lies beneath.
    proxy.ignorePresses();
    hud.bigHand.visible = false;
    hideMouse();
}

void Level::carryThing(const std::string& label, Clip* source) {
    carry(Dobject, source);
    Dobject.gotoAndStop(label);
}

// The place takes presses from here until `putDown` closes it and sets the hint back to frame 1. A
// `frame` of 0 leaves the proxy's picture as it is.
void Level::carryGroup(Clip& proxy, int frame, Clip& place, int hint) {
    carry(proxy);
    if (frame > 0)
        proxy.gotoAndStop(frame);
    place.takesPresses = true;
    hud.hand1.gotoAndStop(hint);
}

void Level::carryGroup(const std::string& label, Clip& place, int hint) {
    carryThing(label);
    place.takesPresses = true;
    hud.hand1.gotoAndStop(hint);
}

void Level::putDown(Clip& place) {
    place.ignorePresses();
    hud.hand1.gotoAndStop(1);
    updateScoreBar();
}

void Level::removeDragObject() {
    if (!dragObject)
        return;
    stage().pointer().letGo();
    // Moved aside, not hidden; `carry` brings it back to the pointer at the next pick.
    dragObject->x = rules.putAwayX;
    dragObject = nullptr;
    if (!endGame) {
        showHand = true;
        attachHand();
    }
}

void Level::flyBackPenalty() {
    penalizeWaiting({{H, currentQuilla, &flyBackLadder}});
}

// Sides with `isWaiting` set are left alone, and if that is all of them, or the list is empty,
// nothing is lost. The bar pays once per call: two sides without the flag cost 2 frames, not 4.
void Level::penalizeWaiting(std::initializer_list<Waiter> waiters) {
    if (std::ranges::all_of(waiters, [](const Waiter& waiter) { return waiter.side->isWaiting; }))
        return;
    bar.lose(PENALTY_FRAMES);
    for (const Waiter& waiter : waiters)
        if (!waiter.side->isWaiting) {
            if (waiter.pose)
                climb(*waiter.pose, *waiter.steps);
            waiter.side->waitingTime = 0;
        }
}

// Both coin flights go before the fly-back: a wrong drop under the open task-up popup sends its coin.
void Level::setTweenValue() {
    if (isTaskUp) {
        playEffects("coins");
        flyCoin(child("btnHit"));
        _flight = Flight::TaskUpCoin;
    } else if (endGame) {
        playEffects("coins");
        flyCoin(child("btnHit1"));
        _flight = Flight::LevelUpCoin;
    } else if (dragObject) {
        // The pointer must let go before the tweens move the proxy. `dragObject` stays set during
        // the flight, which keeps `attachDragObject` from picking up anything else and lets
        // `landHome` finish the job.
        stage().pointer().letGo();
        Clip& proxy = *dragObject;
        const Point from = stage().pointer().position();
        const Point to = homeOf(*targetObject);
        fly(proxy, from, to);
        _flight = Flight::Home;
        playEffects("drop");
        flyBackPenalty();
    }
}

// Each axis has its own tween, and a step rereads the position and changes only its own
// coordinate, so neither undoes the other. From x 100 to 300, a `done` of 0.5 gives 200. Only `t1`
// reports the end, so a landing is handled once.
void Level::fly(DisplayObject& thing, Point from, Point to) {
    const auto along = [&thing](double Point::*axis, double start, double end) {
        return [&thing, axis, start, end](double done) {
            Point place = thing.position();
            place.*axis = start + (end - start) * done;
            thing.moveTo(place);
        };
    };
    t1.start(FLIGHT, ease::quadOut, along(&Point::x, from.x, to.x), [this] { onMotionFinish(); });
    t2.start(FLIGHT, ease::quadOut, along(&Point::y, from.y, to.y));
}

void Level::flyCoin(const DisplayObject& from) {
    Clip& coin = hud.coinMc;
    setChildIndex(coin, TOP);
    coin.visible = true;
    coin.moveTo(from.position());
    fly(coin, from.position(), child("btnHit2").position());
}

void Level::landHome() {
    if (!targetObject || !dragObject)
        return;
    if (std::ranges::find(rules.steppingSources, targetObject->name) != rules.steppingSources.end())
        targetObject->prevFrame();
    else
        targetObject->visible = true;
    targetObject->takePressesAsWhole();
    // `afterFlyBack` runs with `targetObject` cleared but `dragObject` still set; the proxy is put
    // away last.
    targetObject = nullptr;
    afterFlyBack();
    removeDragObject();
}

} // namespace tovarin
