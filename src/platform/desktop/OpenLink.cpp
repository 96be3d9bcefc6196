/*
 * Starts xdg-open directly, with no shell to parse the URL, and only once the address check has
 * passed.
 */
#include "platform/desktop/OpenLink.h"

#include "platform/system/WebAddress.h"

#include <glib.h>

namespace tovarin {

bool openLink(const std::string& url) {
    const char* command[] = {"xdg-open", url.c_str(), nullptr};
    return isWebAddress(url) && g_spawn_async(nullptr, const_cast<char**>(command), nullptr,
                                              G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr);
}

} // namespace tovarin
