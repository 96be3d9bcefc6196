// The store-link catalogue that the module carries, and how its text is read.

#include "GameURL/CatalogueText.h"
#include "GameURL/GameURL.h"
#include "platform/system/WebAddress.h"

#include <set>

#include <gmock/gmock.h>

namespace tovarin {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::Not;
using testing::Pair;
using testing::SizeIs;
using testing::StrEq;

std::string hostOf(const std::string& link) {
    const std::size_t start = link.find("://") + 3;
    return link.substr(start, link.find_first_of("/?", start) - start);
}

TEST(Catalogue, HoldsEveryGameOnceInItsForm) {
    const std::vector<CatalogueRow> rows = readCatalogue(CATALOGUE_TEXT);
    EXPECT_THAT(GameURL().gamesurls, SizeIs(179));
    // An ASSERT, since the lines below index row 92 and would read past the end of a shorter list.
    ASSERT_THAT(rows, SizeIs(179));
    EXPECT_EQ(rows[92].key, "QZTovarin");
    EXPECT_THAT(rows[92].links, AllOf(SizeIs(5), Each(Pair(testing::_, Not(testing::IsEmpty())))));

    // The maps are sorted by key, so the ElementsAre checks below list sizes and portals in
    // ascending order, not in the column order of the text.
    std::map<std::size_t, int> rowsOfSize;
    std::map<std::string, int> cells, empty, keysOfGooglePlayLink;
    std::map<std::string, std::set<std::string>> hosts;
    int familyKeys = 0, complete = 0;
    for (const auto& [key, links] : rows) {
        ++rowsOfSize[links.size()];
        familyKeys += key.starts_with("QZ");
        int filled = 0;
        for (const auto& [portal, link] : links) {
            ++cells[portal];
            if (link.empty()) {
                // An empty cell is counted here as well as in cells, so the filled ones are the
                // difference: for GP 179 - 35 = 144.
                ++empty[portal];
                continue;
            }
            ++filled;
            EXPECT_TRUE(isWebAddress(link)) << key << " " << link;
            hosts[portal].insert(hostOf(link));
            if (portal == "GP")
                ++keysOfGooglePlayLink[link];
        }
        EXPECT_GT(filled, 0) << key;
        // Only a row with five cells can get here; a store row has three and is never complete.
        complete += filled == 5;
    }
    // The 8 short rows have no KVP or MRD cell, which is why those two portals are counted 171
    // times and the others 179.
    EXPECT_THAT(rowsOfSize, ElementsAre(Pair(3, 8), Pair(5, 171)));
    EXPECT_THAT(cells, ElementsAre(Pair("APPS", 179), Pair("AZS", 179), Pair("GP", 179), Pair("KVP", 171),
                                   Pair("MRD", 171)));
    EXPECT_THAT(empty, ElementsAre(Pair("APPS", 70), Pair("AZS", 80), Pair("GP", 35), Pair("KVP", 48),
                                   Pair("MRD", 2)));
    EXPECT_EQ(familyKeys, 164);
    EXPECT_EQ(complete, 84);

    // Each column lies on one site, and no real one.
    const auto onExampleSite =
        testing::AnyOf(testing::EndsWith(".example.com"), testing::EndsWith(".example.org"),
                       testing::EndsWith(".example.net"));
    // The matcher stands alone in ElementsAre, so it also demands that a portal has exactly one
    // host.
    for (const auto& [portal, itsHosts] : hosts)
        EXPECT_THAT(itsHosts, ElementsAre(onExampleSite)) << portal;

    // A collection on Google Play holds several games.
    std::vector<int> shared;
    for (const auto& [link, keys] : keysOfGooglePlayLink)
        if (keys > 1)
            shared.push_back(keys);
    // Five links are shared, each by two or three keys.
    EXPECT_THAT(shared, AllOf(SizeIs(5), Each(testing::Le(3))));
}

TEST(Catalogue, ReadsEmptyCellsAsEmptyAndKeepsAStoreRowToTheStores) {
    // Five cells are read as MRD, KVP, GP, APPS, AZS, and three as the last three of these. The
    // second row also tries extra spaces, a missing final line break and a key of 23 characters,
    // the longest allowed. Its missing portals must be absent from the map, not present and empty.
    const std::vector<CatalogueRow> rows =
        readCatalogue("# key MRD KVP GP APPS AZS\n\n"
                      "QZFirstGame https://a.example.com/1 - "
                      "https://c.example.net/1 http://d.example.net/1 -\n"
                      "  StoreOnlyGame1234567890   -  https://d.example.net/2 -");
    EXPECT_THAT(
        rows,
        ElementsAre(AllOf(Field(&CatalogueRow::key, "QZFirstGame"),
                          Field(&CatalogueRow::links,
                                ElementsAre(Pair("APPS", "http://d.example.net/1"), Pair("AZS", ""),
                                            Pair("GP", "https://c.example.net/1"), Pair("KVP", ""),
                                            Pair("MRD", "https://a.example.com/1")))),
                    AllOf(Field(&CatalogueRow::key, "StoreOnlyGame1234567890"),
                          Field(&CatalogueRow::links, ElementsAre(Pair("APPS", "https://d.example.net/2"),
                                                                  Pair("AZS", ""), Pair("GP", ""))))));
}

TEST(Catalogue, AWrongRowIsNamed) {
    const std::string good = "QZGoodGame1 https://a.example.com/1 - https://c.example.net/1 - -\n";
    // The cases sit on the edges of the rules. Keys of 8 and 24 characters are refused, while one
    // of 9 passes and gets as far as the duplicate check. Line numbers count comments and blank
    // lines too. A tab does not separate cells, so it ends up inside the key; that row then has
    // only two cells, yet the key is what gets reported, so the key is checked before the count.
    const struct {
        std::string text, fault;
    } cases[] = {
        {good + "QZShortRow https://a.example.com/2 -\n",
         "catalogue line 2 (QZShortRow): 2 cells, where a row has 5 or 3"},
        {good + "QZLongRow1 - - - - - -", "catalogue line 2 (QZLongRow1): 6 cells, where a row has 5 or 3"},
        {"# games\n\n" + good + good, "catalogue line 4 (QZGoodGame1): the key is on line 3 already"},
        {"QZ1234567 - - -\nQZ1234567 - - - - -",
         "catalogue line 2 (QZ1234567): the key is on line 1 already"},
        {"QZShort1 - - -", "catalogue line 1 (QZShort1): a key is 9 to 23 letters and digits"},
        {"QZ1234567890123456789012 - - -",
         "catalogue line 1 (QZ1234567890123456789012): a key is 9 to 23 letters and digits"},
        {"QZDress-Up - - -", "catalogue line 1 (QZDress-Up): a key is 9 to 23 letters and digits"},
        {"QZDressUp\t- - -", "catalogue line 1 (QZDressUp\t-): a key is 9 to 23 letters and digits"},
        {"QZNoLinkHere example.net/1 - -",
         "catalogue line 1 (QZNoLinkHere): GP holds neither a web address nor '-': example.net/1"},
        {"QZNoLinkHere - - - - https://",
         "catalogue line 1 (QZNoLinkHere): AZS holds neither a web address nor '-': https://"},
    };
    // The whole message is compared, because the line, key and column in it are what lead to the
    // bad cell.
    for (const auto& [text, fault] : cases)
        EXPECT_THAT([&] { readCatalogue(text); }, testing::ThrowsMessage<CatalogueError>(StrEq(fault)))
            << text;
}

} // namespace
} // namespace tovarin
