#pragma once

#include "platform/audio/ClockedAudio.h"
#include "platform/audio/Mixer.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/SaveDialog.h"
#include "platform/desktop/Window.h"
#include "platform/system/SystemPlatform.h"

#include <list>
#include <random>

namespace tovarin {

class Input;

/// The machine as a player has it: a window, the sound card and the real clock.
class DesktopPlatform final : public SystemPlatform {
public:
    /// Throws if there is no display.
    explicit DesktopPlatform(const Options& options);

    /// Ticks and draws the application until it exits or its window is closed.
    void run(Application& application);

    std::chrono::milliseconds now() const override;
    std::chrono::milliseconds sinceEpoch() const override;
    double random() override;
    Audio& audio() override;
    void showPointer(bool shown) override;
    void setPointerLook(PointerLook look) override { _window.setPointerLook(look); }
    void keepAwake() override;
    void exit() override { _exited = true; }
    bool openURL(const std::string& url) override;
    void saveWithDialog(const std::string& suggestedName, std::vector<std::uint8_t> bytes) override;
    void saveToDocuments(const std::string& folder, const std::string& name,
                         std::vector<std::uint8_t> bytes) override;
    void trackScreenView(std::string_view trackingId, const std::string& name) override;

private:
    void openSoundCard();
    void handleEventsUntil(std::chrono::milliseconds time, Input& input);

    Window _window;
    std::unique_ptr<Mixer> _mixer;
    ClockedAudio _silence{*this};
    std::list<SaveDialog> _dialogs;
    std::mt19937 _generator{std::random_device()()};
    bool _exited = false;
};

} // namespace tovarin
