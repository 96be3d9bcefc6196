#pragma once

#include "drive/Driver.h"
#include "player/TempFolder.h"

#include <functional>

namespace tovarin {

/// The real host and the real module, for a player to play. It begins at the preloader: `passPreloader`
/// leads to the menu. Photos go to a folder of its own, which goes away with it.
class PlayableGame : private TempFolder, public Driver {
public:
    explicit PlayableGame(HeadlessOptions options = {}, PixelSize screen = DEFAULT_SCREEN)
        : Driver(savingTo(path, std::move(options)), screen) {}

    const TempFolder& documents() const { return *this; }

    /// The clip that `get` finds. Without one the play ends there.
    Clip& clip(std::string_view path);
    const std::string& text(std::string_view path);

    /// A place, as near its middle as can be, where a press reaches the object or a part of it.
    std::optional<Point> placeToTap(std::string_view path);
    /// Presses an object as a finger would. If it is missing, hidden or covered, the play ends there.
    void tap(std::string_view path);

    /// Ticks until the test holds, a level's whole clock at most. False if it never did.
    bool tickUntil(const std::function<bool()>& test, int most = 25 * 400);

private:
    static HeadlessOptions savingTo(const std::filesystem::path& folder, HeadlessOptions options);
};

} // namespace tovarin
