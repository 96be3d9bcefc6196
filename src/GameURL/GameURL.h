#pragma once

#include "GameURL/CatalogueReader.h"

namespace tovarin {

/// The store-link catalogue: the links of the maker's games, this one among them, by game key and then by
/// portal code. The table is built in whole from the text that the build compiled in, and never changes.
class GameURL {
public:
    GameURL();

    const std::map<std::string, LinkRow> gamesurls;
};

} // namespace tovarin
