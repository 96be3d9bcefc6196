#pragma once

#include "GameURL/GameURL.h"

#include <string>

namespace tovarin {

class Platform;

/// Opens the game's links outside it. The portal that the game was published on picks its more-games page
/// and its main site, and the column of the store-link catalogue in which the rate button finds this game.
/// Where the catalogue has no link for a game, the more-games page stands in. Nothing is shown when the
/// platform refuses a link: only the rate button needs to know, to stay silent.
class URLHandler {
public:
    explicit URLHandler(Platform& platform);
    URLHandler(const URLHandler&) = delete;
    URLHandler& operator=(const URLHandler&) = delete;

    /// "MRD", "KVP", "GP", "APPS" or "AZS". Another code is kept, but leaves both links as they were.
    void setPortal(const std::string& portalName);

    /// Opens a game's link of the current portal. False if the platform refused it.
    [[nodiscard]] bool getGameLink(const std::string& gamename);
    /// Opens the portal's main site, refused or not.
    void openMainSiteURL();

    /// Set only by `setPortal`.
    std::string PORTAL;
    std::string playmoregamesURL;
    std::string mainsiteURL;

private:
    Platform& _platform;
    const GameURL _gameURLS;
    const std::string _kvpMore;
};

} // namespace tovarin
