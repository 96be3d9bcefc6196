#pragma once

#include <string>

namespace tovarin {

/// Hands a web address to the system's opener, as one argument and without waiting. False if it is no web
/// address or there is no opener.
bool openLink(const std::string& url);

} // namespace tovarin
