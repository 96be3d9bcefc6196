/*
 * Builds the table once at construction; a `CatalogueError` from the reader passes out of the
 * constructor.
 */
#include "GameURL/GameURL.h"

#include "GameURL/CatalogueText.h"

namespace tovarin {

namespace {

std::map<std::string, LinkRow> tableOf(std::vector<CatalogueRow> rows) {
    std::map<std::string, LinkRow> table;
    // Keys are already unique here, so `emplace` drops no row.
    for (CatalogueRow& row : rows)
        table.emplace(std::move(row.key), std::move(row.links));
    return table;
}

} // namespace

GameURL::GameURL() : gamesurls(tableOf(readCatalogue(CATALOGUE_TEXT))) {}

} // namespace tovarin
