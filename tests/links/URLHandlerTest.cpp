// Which link each portal opens, and what a refusal changes.

#include "links/URLHandler.h"
#include "links/BuildSettings.h"
#include "links/CategoryPage.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/system/WebAddress.h"

#include <gmock/gmock.h>

namespace tovarin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The key of the first game in the catalogue whose links fit.
std::string keyWhere(const GameURL& catalogue, const auto& fits) {
    // The first match in the catalogue's own order wins, so the tests depend on what a row holds
    // and not on a certain game.
    for (const auto& [key, links] : catalogue.gamesurls)
        if (fits(links))
            return key;
    // ADD_FAILURE fails the test but lets the function go on to return a string; FAIL would not
    // compile here, as it returns without a value.
    ADD_FAILURE() << "No game fits";
    return "";
}

TEST(URLHandler, OpensTheGamesLinkOfItsPortalOrElseThePortalsMoreGames) {
    const GameURL catalogue;
    const LinkRow& own = catalogue.gamesurls.at("QZTovarin");
    // This row has a GP column that is empty, while the row found next lacks the MRD column
    // altogether. Both must lead to the portal's own page of more games.
    const std::string noGooglePlay = keyWhere(catalogue, [](const LinkRow& links) {
        return links.contains("MRD") && links.at("GP").empty() && !links.at("AZS").empty();
    });
    const std::string storesOnly =
        keyWhere(catalogue, [](const LinkRow& links) { return !links.contains("MRD"); });
    const std::string kvpMore = categoryPage(build::KVP_SITE, build::KVP_CATEGORY);
    const std::string gpMore(build::GP_MORE), mrdMore(build::MRD_MORE), mrdLogo(build::MRD_LOGO),
        kvpLogo(build::KVP_LOGO);

    // Each case sets its portals in turn and expects two links: the game's, or the fallback in its
    // place, and then the main site. MRD followed by GP must leave nothing of MRD behind, neither
    // its fallback nor its logo. Codes are case-sensitive, so "gp" after MRD is as unknown as
    // "XYZ" and MRD's pages stay.
    const struct {
        std::vector<std::string> portals;
        std::string key, gameLink, mainSite;
    } cases[] = {
        {{"GP"}, "QZTovarin", own.at("GP"), kvpLogo},
        {{"MRD"}, "QZTovarin", own.at("MRD"), mrdLogo},
        {{"KVP"}, "QZTovarin", own.at("KVP"), kvpLogo},
        {{"APPS"}, "QZTovarin", own.at("APPS"), kvpLogo},
        {{"AZS"}, "QZTovarin", own.at("AZS"), kvpLogo},
        {{"GP"}, noGooglePlay, gpMore, kvpLogo},
        {{"AZS"}, noGooglePlay, catalogue.gamesurls.at(noGooglePlay).at("AZS"), kvpLogo},
        {{"MRD"}, storesOnly, mrdMore, mrdLogo},
        {{"KVP"}, storesOnly, kvpMore, kvpLogo},
        {{"GP"}, "QZNoSuchGame", gpMore, kvpLogo},
        {{"GP", "GP"}, "QZTovarin", own.at("GP"), kvpLogo},
        {{"MRD", "GP"}, noGooglePlay, gpMore, kvpLogo},
        // An unknown code has no column, and leaves the links of the portal before.
        {{"GP", "XYZ"}, "QZTovarin", gpMore, kvpLogo},
        {{"MRD", "gp"}, "QZTovarin", mrdMore, mrdLogo},
    };
    for (const auto& [portals, key, gameLink, mainSite] : cases) {
        SCOPED_TRACE(testing::PrintToString(portals) + " " + key);
        // A new platform and handler for each case, since the list of opened links and the chosen
        // portal would otherwise carry over.
        HeadlessPlatform platform;
        URLHandler links(platform);
        for (const std::string& portal : portals)
            links.setPortal(portal);
        // PORTAL takes the last code even when it is unknown. That is why the game's own GP link
        // is not found after "XYZ", although GP's fallback still stands.
        EXPECT_EQ(links.PORTAL, portals.back());
        // A fallback page counts as success too, so the result doesn't tell which of the two was
        // opened.
        EXPECT_TRUE(links.getGameLink(key));
        links.openMainSiteURL();
        EXPECT_THAT(platform.links(), ElementsAre(gameLink, mainSite));
    }
}

TEST(URLHandler, OnlyTheGamesLinkTellsOfARefusal) {
    HeadlessPlatform platform;
    URLHandler links(platform);
    links.setPortal("GP");
    platform.refusesLinks = true;
    EXPECT_FALSE(links.getGameLink("QZTovarin"));
    links.openMainSiteURL();
    // A refused link is neither listed as opened nor reported as a fault; the false above is its
    // only trace.
    EXPECT_THAT(platform.links(), IsEmpty());
    EXPECT_THAT(platform.faults(), IsEmpty());

    // The same handler succeeds once the platform accepts links again, so a refusal leaves no
    // lasting mark on it.
    platform.refusesLinks = false;
    EXPECT_TRUE(links.getGameLink("QZTovarin"));
}

TEST(BuildSettings, EveryAddressIsOneThatThePlatformOpens) {
    for (const std::string_view address : {build::MRD_MORE, build::GP_MORE, build::APPS_MORE, build::AZS_MORE,
                                           build::MRD_LOGO, build::KVP_LOGO, build::SOCIAL_PAGE})
        EXPECT_TRUE(isWebAddress(std::string(address))) << address;
    // This address is put together at run time from a site and a category, so it is checked apart
    // from the constants.
    EXPECT_TRUE(isWebAddress(categoryPage(build::KVP_SITE, build::KVP_CATEGORY)));
}

TEST(BuildSettings, TheCategoryPageHasNoEmptySegment) {
    // Slashes at the end of the site are dropped, be it one or two, while a path within it stays.
    // An empty category also drops its hyphen, which leaves plain "games" as the last segment.
    const struct {
        std::string site, category, page;
    } cases[] = {
        {"https://family.example.org", "", "https://family.example.org/games"},
        {"https://family.example.org/", "", "https://family.example.org/games"},
        {"https://family.example.org//", "dress-up", "https://family.example.org/dress-up-games"},
        {"https://example.org/kids/", "puzzle", "https://example.org/kids/puzzle-games"},
    };
    for (const auto& [site, category, page] : cases)
        EXPECT_EQ(categoryPage(site, category), page) << site << " " << category;
}

} // namespace
} // namespace tovarin
