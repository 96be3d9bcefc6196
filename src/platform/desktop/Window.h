#pragma once

#include "platform/Application.h"
#include "platform/Platform.h"

#include <memory>

#include <SDL.h>

namespace tovarin {

/// The game's one window, with the system's pointer over it. Only the parts of a picture that changed are
/// sent to the display.
class Window {
public:
    /// Throws if there is no display to open it on.
    Window(PixelSize size, bool fullscreen);

    PixelSize size() const;
    void setPointerLook(PointerLook look);

    /// The display has lost the picture, so that the next one must be sent whole.
    void expose() { _exposed = true; }
    void present(Application& application);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    template <typename Object>
    using Owned = std::unique_ptr<Object, void (*)(Object*)>;

    Video _video;
    Owned<SDL_Window> _window;
    Owned<SDL_Cursor> _hand;
    /// Drawn on in place of the window's own pixels where those have another format than a `Pixel`.
    Owned<SDL_Surface> _standIn{nullptr, SDL_FreeSurface};
    PixelSize _drawnSize;
    bool _exposed = true;
};

} // namespace tovarin
