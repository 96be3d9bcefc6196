/*
 * Slides the confirmation panel in while a dark patch fades up behind it, and turns its two
 * buttons into a quit or a return to the game. `init` starts both tweens and listens at once, but
 * presses are ignored until the panel's tween ends and sets `_canClick`.
 */
#include "game/screens/ExitScreen_Tovarin.h"

namespace tovarin {

using namespace std::chrono_literals;

namespace {

constexpr Point PANEL_FROM{400, -240}, PANEL_TO{400, 265};
constexpr Point PATCH_AT{400, 240};
constexpr double PATCH_ALPHA = 0.9;

} // namespace

ExitScreen_Tovarin::ExitScreen_Tovarin(const Game& game, Root& root)
    : Screen(game, root, "exitScreen", "screens/menu/exit"), _blackPatch(child("blackPatch")),
      _exitpopup(child("exitpopup")) {
    stop();
}

void ExitScreen_Tovarin::init() {
    listen(EventType::Press, [this](const Event& press) { onClick(press); });
    _exitpopup.moveTo(PANEL_FROM);
    _drop.start(
        600ms, ease::backOut,
        [this](double t) { _exitpopup.moveTo(PANEL_FROM + (PANEL_TO - PANEL_FROM) * t); },
        [this] { exitComplete(); });
    const Point patchFrom = _blackPatch.position();
    _blackPatch.alpha = 0;
    // Back-out easing runs past 1 before it settles, so the patch briefly overshoots both its
    // place and its 0.9 alpha.
    _fade.start(200ms, ease::backOut, [this, patchFrom](double t) {
        _blackPatch.moveTo(patchFrom + (PATCH_AT - patchFrom) * t);
        _blackPatch.alpha = PATCH_ALPHA * t;
    });
}

void ExitScreen_Tovarin::onClick(const Event& press) {
    if (!_canClick)
        return;
    if (press.target.name == "btnYes") {
        sounds().playSound(SOUND_CLICK);
        root.closeGame(false);
    } else if (press.target.name == "btnNo") {
        sounds().playSound(SOUND_CLICK);
        root.removeExitScreen();
    }
}

} // namespace tovarin
