#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tovarin {

/// One game's links by portal code. "" is a game without a link there; a three-cell row has no "MRD" or
/// "KVP".
using LinkRow = std::map<std::string, std::string>;

struct CatalogueRow {
    std::string key;
    LinkRow links;
};

/// Names the line and the key of the first row that is wrong.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The rows of the catalogue's text in their order. A row is a key of 9 to 23 letters and digits followed by
/// the cells of MRD, KVP, GP, APPS and AZS, or of GP, APPS and AZS alone, each a web address or "-" for none.
/// Blank lines and lines that start with '#' are skipped. Throws `CatalogueError` for a key that comes twice
/// and for any row of another form.
std::vector<CatalogueRow> readCatalogue(std::string_view text);

} // namespace tovarin
