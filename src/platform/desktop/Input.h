#pragma once

#include "platform/Application.h"

#include <optional>
#include <utility>

#include <SDL.h>

namespace tovarin {

/// Turns the window's events into the application's. Small children lean on the glass, so every finger
/// presses as it lands, whatever else is resting there, and the pointer follows the newest.
class Input {
public:
    explicit Input(Application& application) : _application(application) {}

    void handle(const SDL_Event& event, PixelSize window);

private:
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event, PixelSize window);
    void handleWindow(const SDL_WindowEvent& event);

    Application& _application;
    std::optional<std::pair<SDL_TouchID, SDL_FingerID>> _newestFinger;
    bool _focused = true;
    bool _minimised = false;
};

} // namespace tovarin
