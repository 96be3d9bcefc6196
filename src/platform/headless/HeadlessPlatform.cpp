#include "platform/headless/HeadlessPlatform.h"

#include "platform/audio/Mixer.h"
#include "platform/system/WebAddress.h"

namespace tovarin {

using std::chrono::milliseconds;

namespace {
/// The date on which every run begins, so that even its photos' names can be reproduced.
constexpr milliseconds FIRST_MOMENT{1'700'000'000'000};
} // namespace

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : SystemPlatform(options.home), _documents(std::move(options.documents)), _generator(options.seed),
      _mixer(options.mixes ? Mixer::openLoopback(*this, options.limits) : nullptr),
      _clockedAudio(*this, _mixer.get()) {}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::tick(Application& application) {
    advance(TICK_LENGTH);
    application.tick();
}

void HeadlessPlatform::advance(milliseconds time) {
    _clock += time;
    if (_mixer) {
        _mix.resize(2 * (time.count() * Mixer::RENDER_RATE / 1000));
        _mixer->render(_mix);
        if (onMix)
            onMix(_mix);
    }
}

milliseconds HeadlessPlatform::sinceEpoch() const {
    return FIRST_MOMENT + _clock;
}

// The standard fixes the generator's numbers but not its distributions', and a seed must mean the same game
// everywhere.
double HeadlessPlatform::random() {
    return _generator() / (_generator.max() + 1.0);
}

bool HeadlessPlatform::openURL(const std::string& url) {
    if (refusesLinks || !isWebAddress(url))
        return false;
    _links.push_back(url);
    return true;
}

void HeadlessPlatform::saveWithDialog(const std::string& suggestedName, std::vector<std::uint8_t> bytes) {
    saveToDocuments("", suggestedName, std::move(bytes));
}

void HeadlessPlatform::saveToDocuments(const std::string& folder, const std::string& name,
                                       std::vector<std::uint8_t> bytes) {
    if (const auto file = saveNewFile(*this, _documents / folder / name, bytes))
        _savedFiles.push_back(*file);
}

void HeadlessPlatform::reportFault(std::string_view line) {
    _faults.emplace_back(line);
    SystemPlatform::reportFault(line);
}

} // namespace tovarin
