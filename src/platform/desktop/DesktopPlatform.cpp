#include "platform/desktop/DesktopPlatform.h"

#include "platform/desktop/Input.h"
#include "platform/desktop/OpenLink.h"
#include "platform/desktop/QuietErrors.h"
#include "platform/system/Documents.h"

#include <iostream>

namespace tovarin {

using std::chrono::milliseconds;

DesktopPlatform::DesktopPlatform(const Options& options)
    : SystemPlatform(programFolder()), _window(options.size, options.fullscreen) {}

void DesktopPlatform::run(Application& application) {
    // The picture comes first: a sound card can be slow to wake.
    _window.present(application);
    openSoundCard();
    application.activate();

    Input input(application);
    for (milliseconds nextTick = now();;) {
        // After a stall the next tick is now: the game never races to catch up.
        nextTick = std::max(nextTick + TICK_LENGTH, now());
        handleEventsUntil(nextTick, input);
        if (_exited)
            return;
        if (now() > nextTick + TICK_LENGTH)
            nextTick = now();

        application.tick();
        _window.present(application);
        if (_mixer)
            _mixer->feed();
        _dialogs.remove_if([](SaveDialog& dialog) { return dialog.poll(); });
    }
}

void DesktopPlatform::handleEventsUntil(milliseconds time, Input& input) {
    const auto timeLeft = [&] { return static_cast<int>(std::max(time - now(), milliseconds(0)).count()); };
    for (SDL_Event event; !_exited && SDL_WaitEventTimeout(&event, timeLeft());) {
        if (event.type == SDL_QUIT)
            exit();
        else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                   event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            _window.expose();
        else
            input.handle(event, _window.size());
    }
}

void DesktopPlatform::openSoundCard() {
    {
        const QuietErrors quiet;
        _mixer = Mixer::openSoundCard(*this);
    }
    if (!_mixer)
        reportFault("There is no sound card, so the game plays in silence.");
}

milliseconds DesktopPlatform::now() const {
    return duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

milliseconds DesktopPlatform::sinceEpoch() const {
    return duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch());
}

double DesktopPlatform::random() {
    return std::uniform_real_distribution()(_generator);
}

Audio& DesktopPlatform::audio() {
    return _mixer ? static_cast<Audio&>(*_mixer) : _silence;
}

void DesktopPlatform::showPointer(bool shown) {
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void DesktopPlatform::keepAwake() {
    SDL_DisableScreenSaver();
}

bool DesktopPlatform::openURL(const std::string& url) {
    return openLink(url);
}

void DesktopPlatform::saveWithDialog(const std::string& suggestedName, std::vector<std::uint8_t> bytes) {
    _dialogs.emplace_back(*this, userDocumentsFolder() / suggestedName, std::move(bytes));
}

void DesktopPlatform::saveToDocuments(const std::string& folder, const std::string& name,
                                      std::vector<std::uint8_t> bytes) {
    saveNewFile(*this, userDocumentsFolder() / folder / name, bytes);
}

// The views go to the log and no further: nothing about a child's play leaves the machine.
void DesktopPlatform::trackScreenView(std::string_view trackingId, const std::string& name) {
    std::clog << "[" << trackingId << "] screen view: " << name << '\n';
}

} // namespace tovarin
