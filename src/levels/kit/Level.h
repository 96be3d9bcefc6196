#pragma once

#include "game/Step_Tovarin.h"
#include "game/hud/Hud.h"
#include "levels/kit/Clock.h"
#include "levels/kit/HappyBar.h"
#include "levels/kit/LevelRules.h"
#include "levels/kit/MoodLadder.h"
#include "levels/kit/RequestSide.h"
#include "levels/kit/Tables.h"
#include "runtime/Tween.h"

#include <deque>

namespace tovarin {

/// The rules that every level shares: the frame loop and its clock, the wishes and their bubbles, carrying
/// things with two taps, the happy bar, and the two popups with their coin and stars. A level adds its scene,
/// its constants and its story; the kit calls it back where the story decides.
class Level : public Step_Tovarin {
public:
    friend class Photo;
    Level(const Game& game, std::string name, LevelRules rules);

    void init() override;
    void onEnter(const Event&) override;
    void onDown(const Event& press) override;
    void onMove(const Event& move) override;
    void onOut(const Event& out) override;
    void removeLoopSounds() override;
    void playEffects(std::string_view key) override;

    /// The bubble of a side has opened. The heroine's and the other sides' bubbles call it.
    void actHint(RequestSide& side);

protected:
    // ---- what each level supplies
    virtual void decideFirstAction() = 0;
    /// Steps that run while the game is not paused, even under the level's end popup.
    virtual void unlessPaused() {}
    /// The level's own first steps of a tick in which it plays.
    virtual void firstSteps() {}
    /// Each tick until the first wish, with the count so far.
    virtual void introTick(int /*orderWait*/) {}
    /// The level's own counters, after the first wish.
    virtual void levelTimers() {}
    /// Right after the clock's step.
    virtual void afterClock() {}
    /// Drops that a level tests before the character's and the item's.
    virtual void dropFirst() {}
    /// Whether the clock counts now.
    virtual bool clockRuns() const { return true; }
    /// Each tick: the looping mood sounds stop once their looks are gone.
    virtual void stopLoopSounds() { stopQuillaLoopSounds(); }
    /// Runs before the pause test, so also under the pause screen.
    virtual void alwaysTick() {}
    /// What each side does while it waits; by default the heroine climbs her ladder.
    virtual void moods();
    /// A carried character put down; by default the level's character drops.
    virtual void checkAct();
    /// A carried item put down on its asker.
    virtual void onZoreClick();
    /// A press with free hands; by default the level's picks.
    virtual void pick(const std::string& name);
    /// The hint that an open bubble gives; by default the level's row for the wish, if it has one.
    virtual void hintFor(RequestSide& side);
    /// The proxy's label for a thing picked from its source.
    virtual std::string proxyLabel(const std::string& name) const { return "fr_" + name; }
    /// After a pick from a source.
    virtual void actProp() {}
    /// Where a thing that flies back lands.
    virtual Point homeOf(DisplayObject& source) const { return source.position(); }
    /// What a wrong drop costs while somebody waits.
    virtual void flyBackPenalty();
    /// After a thing has flown home, before the proxy is put away.
    virtual void afterFlyBack() {}
    /// The story after the task-up popup's star.
    virtual void afterTaskUp() = 0;
    /// A level won: by default the root shows what comes next.
    virtual void won() { flow.endLevel(LevelEnd::Won); }

    // ---- the level's own pieces, as the kit finds them in the scene
    RequestSide& addSide(std::string_view bubble);
    void setHappyRows(std::vector<HappyRow> rows) { _happyRows = std::move(rows); }
    void setDrops(std::vector<Drop> characters, std::vector<Drop> items);
    void setPicks(std::vector<Pick> picks) { _picks = std::move(picks); }
    /// The picks of things that can be taken from their places whenever the hands are free, followed by the
    /// story's own.
    void setPicks(std::initializer_list<const char*> free, std::vector<Pick> story);
    void setHints(std::vector<Hint> hints) { _hints = std::move(hints); }
    void setCharacterProxies(std::vector<std::string> names) { _characterProxies = std::move(names); }

    // ---- what the story does with them
    /// Somebody who may be waiting when a thing is put down wrong, and the look she takes then.
    struct Waiter {
        RequestSide* side;
        Clip* pose;
        const MoodLadder* steps;
    };
    /// A wrong drop costs the bar while anybody waits, and each who waits grows a look sharper at once.
    void penalizeWaiting(std::initializer_list<Waiter> waiters);

    /// The heroine's climb from a wrong drop, and her steps while waiting.
    std::string_view climb(Clip& pose, const MoodLadder& ladder);
    /// One tick of a side's impatience: its look climbs the ladder, and a new look's sound plays.
    void growImpatient(RequestSide& side, Clip* pose, const MoodLadder& steps);
    /// The same tick, only while the side waits for a serve.
    void waitingMood(RequestSide& side, Clip* pose, const MoodLadder& steps) {
        if (!side.isWaiting)
            growImpatient(side, pose, steps);
    }
    void quillaReaction(const MoodLadder& steps) { growImpatient(*H, currentQuilla, steps); }
    void stopQuillaLoopSounds();

    void attachDragObject();
    /// The story's own pick: a proxy without a source, or one whose source it names.
    void carry(Clip& proxy, Clip* source = nullptr);
    /// The story's pick of a thing that the carrier shows by its label; without a source it cannot fly back,
    /// only be put down right.
    void carryThing(const std::string& label, Clip* source = nullptr);
    /// The story's pick of a character or a group: the proxy shows that frame (0 leaves it as it is), the
    /// place where it goes takes presses, and the hand points there.
    void carryGroup(Clip& proxy, int frame, Clip& place, int hint);
    void carryGroup(const std::string& label, Clip& place, int hint);
    /// What the story carried is at its place: the place goes deaf, the hint goes, and the serve counts.
    void putDown(Clip& place);
    void removeDragObject();
    bool pointerIn(const DisplayObject& target) const;
    bool opened(const RequestSide& side) const { return side.bubble.isAt("canAct"); }
    bool carries(std::string_view proxyName) const { return dragObject && dragObject->name == proxyName; }

    /// A side's wish is over: its bubble shuts, the hint goes and the waiting ends.
    void resetPera(RequestSide& side);
    /// The story moves on without a serve: the heroine stands at "normal" and her bubble stays as it is.
    void resetPeraWhileOrder();
    /// A serve's points and the happy bar.
    void updateScoreBar();
    /// A wish of that side is served: points, the bar, and its bubble shuts.
    void served(RequestSide& side) {
        updateScoreBar();
        resetPera(side);
    }
    /// Takes one entry out of the list at random; empty once the list is.
    std::string takeAtRandom(std::vector<std::string>& left);
    void startHappyPause() { isHappy = true; }
    /// The last laugh of a level: the bar fills up, the clock can no longer end it, and once the laugh has
    /// been heard the story ends.
    void startLastLaugh() {
        startHappyPause();
        endFlag = true;
        bar.fillUp();
    }
    void setBubble(RequestSide& side, double x, double y, double scaleX = 1);

    void callTaskUp();
    /// The level is over: the hands let go, the pointer shows, and the score box gets the points and the
    /// time bonus.
    void fillScoreBox();
    void showLevelUp();
    /// The last laugh is over: the level stands still under its level-up popup.
    void endWithLevelUp();
    void attachHand();
    void showMouse();
    void hideMouse() {}
    void gameOver(LevelEnd how);

    /// Where the hand cursor goes when the level has no use for it, and where it waits out a pause.
    static constexpr double HAND_AWAY_X = -300, HAND_PARKED_X = -500;

    const LevelRules rules;
    Hud hud;
    Clock clock;
    HappyBar bar;
    MoodLadder ladder;        ///< One step every while that a wish waits.
    MoodLadder flyBackLadder; ///< One step at once for a wrong drop.

    RequestSide* H = nullptr; ///< The heroine.
    Clip* currentQuilla = nullptr;
    /// What carries things in a level that has things to carry; a level without any has an empty one.
    std::unique_ptr<Clip> _noThings;
    Clip& Dobject;

    int gameScore = 0;
    bool endGame = false;
    bool levelPop = false;
    bool endFlag = false;
    bool canShow = false;
    int orderWait = 0;
    bool canPick = true;
    bool showHand = true;
    bool isOnBtn = false;
    bool isHappy = false;
    int happyCnt = 0;
    bool isTaskUp = false;
    bool isClick = false;
    int bonusScore = 0;
    std::string str;
    Clip* dragObject = nullptr;
    Clip* targetObject = nullptr;

private:
    void happyPause();
    void pressButton(const std::string& name);
    void pressPause();
    void nextOnTaskUp();
    void nextOnLevelUp();
    void setTweenValue();
    void fly(DisplayObject& thing, Point from, Point to);
    void flyCoin(const DisplayObject& from);
    void onMotionFinish();
    void landHome();
    void awardTaskUp();
    void awardLevelUp();
    void calculateStar();
    bool inRoot() const;
    bool tryDrops(const std::vector<Drop>& drops, std::string_view label);

    std::deque<RequestSide> _sides;
    std::vector<HappyRow> _happyRows;
    std::vector<Drop> _characterDrops, _itemDrops;
    std::vector<Pick> _picks;
    std::vector<Hint> _hints;
    std::vector<std::string> _characterProxies;
    /// The shared pair of tweens, across and down, and what they carry now.
    Tween t1{*this}, t2{*this};
    enum class Flight { None, Home, TaskUpCoin, LevelUpCoin } _flight = Flight::None;
    bool _levelUpAwarded = false;
};

} // namespace tovarin
