#pragma once

#include "drive/Driver.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace tovarin {

/// The real host and the real module, for a test to play. It begins at the preloader: `passPreloader` leads
/// to the menu. Photos go to a folder of its own, and any fault fails the test unless faults are expected.
class HeadlessGame : private TempFolder, public Driver {
public:
    explicit HeadlessGame(HeadlessOptions options = {}, PixelSize screen = DEFAULT_SCREEN)
        : Driver(savingTo(path, std::move(options)), screen) {}
    ~HeadlessGame();

    const TempFolder& documents() const { return *this; }

    /// The clip that `get` finds. Without one the test ends there.
    Clip& clip(std::string_view path);
    const std::string& text(std::string_view path);

    /// A place, as near its middle as can be, where a press reaches the object or a part of it.
    std::optional<Point> placeToTap(std::string_view path);
    /// Presses an object as a finger would. If it is missing, hidden or covered, the test ends there.
    void tap(std::string_view path);

    /// Ticks until the test holds, a level's whole clock at most. False if it never did.
    bool tickUntil(const std::function<bool()>& test, int most = 25 * 400);

    bool faultsExpected = false;

private:
    static HeadlessOptions savingTo(const std::filesystem::path& folder, HeadlessOptions options);
};

} // namespace tovarin
