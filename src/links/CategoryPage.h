#pragma once

#include <string>
#include <string_view>

namespace tovarin {

/// The family site's page of one category of games, "<site>/<category>-games", or of all its games,
/// "<site>/games", when there is no category. A slash that ends the site is not doubled.
std::string categoryPage(std::string_view site, std::string_view category);

} // namespace tovarin
