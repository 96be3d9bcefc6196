/*
 * Joins site and category into a page address, so "s//" with "a" gives "s/a-games".
 */
#include "links/CategoryPage.h"

namespace tovarin {

std::string categoryPage(std::string_view site, std::string_view category) {
    while (site.ends_with('/'))
        site.remove_suffix(1);
    std::string page(site);
    page += '/';
    if (!category.empty())
        (page += category) += '-';
    return page += "games";
}

} // namespace tovarin
