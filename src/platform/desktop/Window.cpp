#include "platform/desktop/Window.h"

#include "platform/desktop/QuietErrors.h"

#include <stdexcept>

namespace tovarin {

namespace {

constexpr const char* TITLE = "Tovarin";

bool holdsPixels(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_XRGB8888 ||
           surface.format->format == SDL_PIXELFORMAT_ARGB8888;
}

Canvas canvasOf(const SDL_Surface& surface) {
    // SDL's pitch counts bytes, but the canvas takes its row step in pixels: with four-byte
    // pixels, 5120 becomes 1280.
    return {static_cast<Pixel*>(surface.pixels),
            {surface.w, surface.h},
            surface.pitch / static_cast<int>(sizeof(Pixel))};
}

} // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    const QuietErrors quiet;
    const std::string_view driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
    // Without a display SDL falls back on drivers that show nothing.
    if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        // A constructor that throws gets no destructor call, so SDL has to be shut down here.
        SDL_Quit();
        throw std::runtime_error("There is no display to show the game on.");
    }
    // X11 takes plain pixels, and going through OpenGL would only cost time and memory.
    if (driver == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Window::Window(PixelSize size, bool fullscreen)
    : _window(SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)),
              SDL_DestroyWindow),
      _hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor) {
    // Asking for the surface now makes a display that cannot supply one fail here rather than in
    // present().
    if (!_window || !SDL_GetWindowSurface(_window.get()))
        throw std::runtime_error(std::string("Cannot open a window on the display: ") + SDL_GetError());
    SDL_StopTextInput();
}

PixelSize Window::size() const {
    PixelSize size;
    SDL_GetWindowSize(_window.get(), &size.width, &size.height);
    return size;
}

void Window::setPointerLook(PointerLook look) {
    // If the hand cursor could not be created, the default one stands in.
    SDL_SetCursor(look == PointerLook::Hand && _hand ? _hand.get() : SDL_GetDefaultCursor());
}

void Window::present(Application& application) {
    // Fetched anew each time, because resizing the window invalidates the old surface.
    SDL_Surface* surface = SDL_GetWindowSurface(_window.get());
    // Returning before _exposed is cleared keeps a pending full redraw for when the window is
    // back.
    if (!surface || (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED))
        return;

    if (const PixelSize size{surface->w, surface->h}; _exposed || size != _drawnSize) {
        _exposed = false;
        _drawnSize = size;
        application.resize(size);
        if (!holdsPixels(*surface))
            _standIn.reset(
                SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_XRGB8888));
    }

    std::vector<SDL_Rect> changed;
    for (const PixelRect& part : application.draw(canvasOf(_standIn ? *_standIn : *surface))) {
        SDL_Rect& rect = changed.emplace_back(SDL_Rect{part.left, part.top, part.width(), part.height()});
        if (_standIn)
            SDL_BlitSurface(_standIn.get(), &rect, surface, &rect);
    }
    if (!changed.empty())
        SDL_UpdateWindowSurfaceRects(_window.get(), changed.data(), static_cast<int>(changed.size()));
}

} // namespace tovarin
