#include "window/RealPlayer.h"

#include <thread>

namespace tovarin {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

/// A look is there when at most this share of its pixels differ: the real window and the twin draw alike,
/// but their animations need not be at the same frame.
constexpr double SHOWN = 0.12;
constexpr auto POLL = 50ms;
/// As a child's hand: a moment between picking a thing up and putting it down.
constexpr auto CARRY = 300ms;

} // namespace

double RealPlayer::mismatch(const Look& look) const {
    const std::vector<Pixel> shown = _display.grab(look.area);
    return !shown.empty() && shown.size() == look.pixels.size() ? differingShare(look.pixels, shown) : 1;
}

bool RealPlayer::waitFor(const Look& look, milliseconds patience) const {
    for (const auto end = Clock::now() + patience; Clock::now() < end; std::this_thread::sleep_for(POLL))
        if (mismatch(look) <= SHOWN)
            return true;
    return false;
}

bool RealPlayer::clickUntil(const Step& step, const Look& next, milliseconds patience) const {
    const auto end = Clock::now() + patience;
    if (!waitFor(step.look, patience))
        return false;
    // A click that comes before the button listens is lost, so it is repeated while the button is there.
    while (Clock::now() < end) {
        if (mismatch(step.look) <= SHOWN)
            perform(step);
        if (waitFor(next, 2s))
            return true;
    }
    return false;
}

bool RealPlayer::reachMenu(milliseconds patience) {
    return clickUntil(_script.start, _script.menu.look, patience);
}

bool RealPlayer::reachLevelOne(milliseconds patience) {
    const auto end = Clock::now() + patience;
    if (!clickUntil(_script.menu, _script.card.look, patience))
        return false;
    while (Clock::now() < end && !openWish()) {
        if (mismatch(_script.card.look) <= SHOWN)
            perform(_script.card);
        std::this_thread::sleep_for(500ms);
    }
    return openWish() != nullptr;
}

const Step* RealPlayer::openWish() const {
    const Step* best = nullptr;
    double bestMismatch = SHOWN;
    for (const Step& wish : _script.wishes)
        if (const double found = mismatch(wish.look); found <= bestMismatch)
            best = &wish, bestMismatch = found;
    return best;
}

bool RealPlayer::playLevelOne(milliseconds patience) {
    for (const auto end = Clock::now() + patience; Clock::now() < end; std::this_thread::sleep_for(POLL)) {
        if (mismatch(_script.levelUp) <= SHOWN)
            return true;
        if (mismatch(_script.taskUp.look) <= SHOWN)
            perform(_script.taskUp);
        // Twice the same picture, so that a bubble still opening is not taken for one that is open.
        const Step* wish = openWish();
        if (!wish)
            continue;
        std::this_thread::sleep_for(POLL);
        if (openWish() != wish)
            continue;
        perform(*wish);
        served.push_back(wish->name);
        // The bubble closes once the wish is served; if it does not, the wish is tried again.
        for (const auto closing = Clock::now() + 3s; Clock::now() < closing && mismatch(wish->look) <= SHOWN;)
            std::this_thread::sleep_for(POLL);
    }
    return false;
}

void RealPlayer::perform(const Step& step) const {
    _display.click(step.tap.x, step.tap.y);
    if (!step.drop)
        return;
    std::this_thread::sleep_for(CARRY);
    _display.move((step.tap.x + step.drop->x) / 2, (step.tap.y + step.drop->y) / 2);
    std::this_thread::sleep_for(POLL);
    _display.click(step.drop->x, step.drop->y);
}

} // namespace tovarin
