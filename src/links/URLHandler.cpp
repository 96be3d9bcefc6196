/*
 * Keeps the links of the current portal and opens them through the platform. `setPortal` comes
 * first: it fills the more-games link, which is empty until a known code has been set, and chooses
 * the catalogue column that `getGameLink` reads.
 */
#include "links/URLHandler.h"

#include "links/BuildSettings.h"
#include "links/CategoryPage.h"
#include "platform/Platform.h"

namespace tovarin {

URLHandler::URLHandler(Platform& platform)
    : mainsiteURL(build::MRD_LOGO), _platform(platform),
      _kvpMore(categoryPage(build::KVP_SITE, build::KVP_CATEGORY)) {}

void URLHandler::setPortal(const std::string& portalName) {
    PORTAL = portalName;
    // The rows only view their texts; `_kvpMore` is a member, so its view stays valid throughout
    // the loop.
    const struct {
        std::string_view code, more, mainSite;
    } portals[] = {
        {"MRD", build::MRD_MORE, build::MRD_LOGO}, {"KVP", _kvpMore, build::KVP_LOGO},
        {"GP", build::GP_MORE, build::KVP_LOGO},   {"APPS", build::APPS_MORE, build::KVP_LOGO},
        {"AZS", build::AZS_MORE, build::KVP_LOGO},
    };
    for (const auto& [code, more, mainSite] : portals)
        if (code == portalName) {
            playmoregamesURL = more;
            mainsiteURL = mainSite;
        }
}

bool URLHandler::getGameLink(const std::string& gamename) {
    // A missing game, a missing portal column and an empty cell all fall through to the more-games
    // page.
    if (const auto row = _gameURLS.gamesurls.find(gamename); row != _gameURLS.gamesurls.end())
        if (const auto cell = row->second.find(PORTAL); cell != row->second.end() && !cell->second.empty())
            return _platform.openURL(cell->second);
    return _platform.openURL(playmoregamesURL);
}

void URLHandler::openMainSiteURL() {
    _platform.openURL(mainsiteURL);
}

} // namespace tovarin
