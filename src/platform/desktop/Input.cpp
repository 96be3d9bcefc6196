/*
 * Translates SDL events into pointer, back and activation calls on the application. handle() sorts
 * them by type; mouse and finger input end in the same move, press and release calls, while window
 * events feed two flags that decide whether the application is active.
 */
#include "platform/desktop/Input.h"

namespace tovarin {

void Input::handle(const SDL_Event& event, PixelSize window) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            _application.movePointer(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleMouseButton(event.button);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger, window);
        break;
    case SDL_KEYDOWN:
        // A desktop has nowhere to go back to, so a key that nobody answers does nothing.
        if (!event.key.repeat &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            _application.pressBack();
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    }
}

void Input::handleMouseButton(const SDL_MouseButtonEvent& event) {
    // Mouse events that SDL makes from touches are dropped, since handleFinger() already reports
    // the touch itself.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT)
        return;
    _application.movePointer(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN)
        _application.pressPointer();
    else
        _application.releasePointer();
}

void Input::handleFinger(const SDL_TouchFingerEvent& event, PixelSize window) {
    const std::pair finger{event.touchId, event.fingerId};
    if (event.type == SDL_FINGERDOWN && event.touchId != SDL_MOUSE_TOUCHID)
        _newestFinger = finger;
    // A second finger that lands takes over, so moves and the lift of the first are then ignored.
    // After the newest lifts, no finger matches until another lands, since an empty optional
    // equals no pair.
    if (finger != _newestFinger)
        return;

    // SDL gives finger positions as fractions of the window: an x of 0.5 in a width of 1280 is
    // 640.
    _application.movePointer(event.x * window.width, event.y * window.height);
    if (event.type == SDL_FINGERDOWN) {
        _application.pressPointer();
    } else if (event.type == SDL_FINGERUP) {
        _newestFinger.reset();
        _application.releasePointer();
    }
}

void Input::handleWindow(const SDL_WindowEvent& event) {
    const bool wasActive = _focused && !_minimised;
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        _focused = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    else if (event.event == SDL_WINDOWEVENT_MINIMIZED)
        _minimised = true;
    else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
        _minimised = false;

    // Only a change counts: losing focus and then being minimised deactivates once, and both must
    // be undone before activate().
    const bool active = _focused && !_minimised;
    if (active && !wasActive)
        _application.activate();
    else if (wasActive && !active)
        _application.deactivate();
}

} // namespace tovarin
