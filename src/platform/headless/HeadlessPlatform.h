#pragma once

#include "platform/Application.h"
#include "platform/audio/ClockedAudio.h"
#include "platform/system/Documents.h"
#include "platform/system/SystemPlatform.h"

#include <functional>
#include <random>

namespace tovarin {

class Mixer;

struct HeadlessOptions {
    std::uint32_t seed = 1;
    /// Decodes and mixes the sound for real, where otherwise only its timing is kept.
    bool mixes = false;
    /// Keeps the mix within full scale, as a sound card does.
    bool limits = true;
    /// Holds the modules and assets/.
    std::filesystem::path home = programFolder();
    std::filesystem::path documents = userDocumentsFolder();
};

/// A machine without window, sound card or dialogs, whose clock moves only when it is told to. It keeps a
/// record of everything that the program asked of it.
class HeadlessPlatform : public SystemPlatform {
public:
    explicit HeadlessPlatform(HeadlessOptions options = {});
    ~HeadlessPlatform() override;

    /// Lets one tick's time go by, and then ticks the application.
    void tick(Application& application);
    void advance(std::chrono::milliseconds time);

    const std::vector<std::string>& faults() const { return _faults; }
    const std::vector<std::string>& views() const { return _views; }
    const std::vector<std::string>& links() const { return _links; }
    const std::vector<std::filesystem::path>& savedFiles() const { return _savedFiles; }
    bool pointerShown() const { return _pointerShown; }
    PointerLook pointerLook() const { return _pointerLook; }
    bool keptAwake() const { return _keptAwake; }
    bool exited() const { return _exited; }

    /// The channel volume of each sound that is playing now, by its name in the library.
    std::map<std::string, double> playing() const { return _clockedAudio.playing(); }

    /// What was heard during the last tick or advance, left and right in turn. Empty unless the platform
    /// mixes.
    std::span<const float> lastMix() const { return _mix; }

    std::chrono::milliseconds now() const override { return _clock; }
    std::chrono::milliseconds sinceEpoch() const override;
    double random() override;
    Audio& audio() override { return _clockedAudio; }
    void showPointer(bool shown) override { _pointerShown = shown; }
    void setPointerLook(PointerLook look) override { _pointerLook = look; }
    void keepAwake() override { _keptAwake = true; }
    void exit() override { _exited = true; }
    bool openURL(const std::string& url) override;
    void saveWithDialog(const std::string& suggestedName, std::vector<std::uint8_t> bytes) override;
    void saveToDocuments(const std::string& folder, const std::string& name,
                         std::vector<std::uint8_t> bytes) override;
    void trackScreenView(std::string_view, const std::string& name) override { _views.push_back(name); }
    void reportFault(std::string_view line) override;

    /// Makes the machine turn down every link.
    bool refusesLinks = false;
    /// Hears every stretch of the mix as it is made, for a recording of a whole game.
    std::function<void(std::span<const float>)> onMix;

private:
    std::filesystem::path _documents;
    std::chrono::milliseconds _clock{0};
    std::mt19937 _generator;
    std::unique_ptr<Mixer> _mixer;
    ClockedAudio _clockedAudio;
    std::vector<float> _mix;
    std::vector<std::string> _faults;
    std::vector<std::string> _views;
    std::vector<std::string> _links;
    std::vector<std::filesystem::path> _savedFiles;
    bool _pointerShown = true;
    PointerLook _pointerLook = PointerLook::Arrow;
    bool _keptAwake = false;
    bool _exited = false;
};

} // namespace tovarin
