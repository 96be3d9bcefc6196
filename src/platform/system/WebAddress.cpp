/*
 * Accepts an address only if GLib can parse it and finds an http or https scheme and a host.
 */
#include "platform/system/WebAddress.h"

#include <algorithm>

#include <glib.h>

namespace tovarin {

bool isWebAddress(const std::string& url) {
    // Also refuses an embedded NUL, at which the parse of c_str() would stop short.
    if (!std::ranges::all_of(url, [](char letter) { return g_ascii_isgraph(letter); }))
        return false;
    g_autoptr(GUri) parts = g_uri_parse(url.c_str(), G_URI_FLAGS_ENCODED, nullptr);
    if (!parts)
        return false;
    const std::string scheme = g_uri_get_scheme(parts);
    const char* host = g_uri_get_host(parts);
    return (scheme == "http" || scheme == "https") && host && *host;
}

} // namespace tovarin
