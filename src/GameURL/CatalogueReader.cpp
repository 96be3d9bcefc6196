/*
 * Turns the catalogue's text into rows, line by line, and stops at the first line that breaks the
 * form. Each line is cut into fields, the count of the fields picks the list of portals, and the
 * cells are then stored under those portals in order. A fault leaves by exception, so a caller
 * gets the whole list or none of it.
 */
#include "GameURL/CatalogueReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ranges>
#include <span>

namespace tovarin {

namespace {

constexpr std::array<const char*, 5> ALL_PORTALS{"MRD", "KVP", "GP", "APPS", "AZS"};
constexpr std::array<const char*, 3> STORES{"GP", "APPS", "AZS"};

std::vector<std::string> fieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    // Two spaces in a row yield an empty piece, which is dropped, so columns may be padded: "a  b"
    // gives two fields.
    for (const auto field : std::views::split(line, ' '))
        if (!field.empty())
            fields.emplace_back(field.begin(), field.end());
    return fields;
}

bool isKey(const std::string& key) {
    // `isalnum` is undefined for negative values, hence the cast.
    return key.size() >= 9 && key.size() <= 23 && std::ranges::all_of(key, [](char letter) {
               return std::isalnum(static_cast<unsigned char>(letter));
           });
}

bool isLink(const std::string& cell) {
    for (const std::string_view scheme : {"http://", "https://"})
        if (cell.starts_with(scheme) && cell.size() > scheme.size())
            return true;
    return false;
}

} // namespace

std::vector<CatalogueRow> readCatalogue(std::string_view text) {
    std::vector<CatalogueRow> rows;
    std::map<std::string, int> lineOfKey;
    int lineNumber = 0;
    for (const auto line : std::views::split(text, '\n')) {
        // Counted before the skip below, so that numbers in messages match the text.
        ++lineNumber;
        const std::vector<std::string> fields = fieldsOf(std::string_view(line.begin(), line.end()));
        if (fields.empty() || fields.front().starts_with('#'))
            continue;
        const std::string& key = fields.front();
        const auto fault = [&](const std::string& what) {
            throw CatalogueError("catalogue line " + std::to_string(lineNumber) + " (" + key + "): " + what);
        };
        if (!isKey(key))
            fault("a key is 9 to 23 letters and digits");
        // The cell count alone picks the form: 6 fields give all five portals, 4 give the stores,
        // and another count an empty span.
        const std::span<const char* const> portals =
            fields.size() == ALL_PORTALS.size() + 1 ? std::span(ALL_PORTALS)
            : fields.size() == STORES.size() + 1    ? std::span(STORES)
                                                    : std::span<const char* const>();
        if (portals.empty())
            fault(std::to_string(fields.size() - 1) + " cells, where a row has 5 or 3");
        // `emplace` leaves an existing entry alone, so `first` still holds the line where the key
        // first stood.
        if (const auto [first, isNew] = lineOfKey.emplace(key, lineNumber); !isNew)
            fault("the key is on line " + std::to_string(first->second) + " already");
        CatalogueRow& row = rows.emplace_back(CatalogueRow{.key = key});
        for (std::size_t i = 0; i < portals.size(); ++i) {
            const std::string& cell = fields[i + 1];
            if (cell != "-" && !isLink(cell))
                fault(std::string(portals[i]) + " holds neither a web address nor '-': " + cell);
            row.links[portals[i]] = cell == "-" ? "" : cell;
        }
    }
    return rows;
}

} // namespace tovarin
