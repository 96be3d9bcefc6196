#include "platform/system/Documents.h"

#include "platform/Platform.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <unistd.h>

namespace tovarin {

namespace fs = std::filesystem;

namespace {

constexpr int FILE_MODE = 0666;

void reportFailure(Platform& platform, const fs::path& file, const std::string& reason) {
    platform.reportFault("Cannot save " + file.string() + ": " + reason);
}

int writeAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return errno;
        if (written > 0)
            bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

/// The bytes, whole, in a new file under a hidden name beside `file`, so that nobody ever sees a file of the
/// wanted name half written. On failure nothing is left and `error` says why.
fs::path writeDraft(const fs::path& file, std::span<const std::uint8_t> bytes, bool durable, int& error) {
    fs::path hidden = file;
    hidden.replace_filename(".").concat(file.filename().native()).concat(".XXXXXX");
    std::string draft = hidden.native();
    const int descriptor = g_mkstemp_full(draft.data(), O_WRONLY | O_CLOEXEC, FILE_MODE);
    if (descriptor < 0) {
        error = errno;
        return {};
    }
    error = writeAll(descriptor, bytes);
    if (!error && durable && fsync(descriptor) != 0)
        error = errno;
    if (close(descriptor) != 0 && !error)
        error = errno;
    if (error)
        g_unlink(draft.c_str());
    return draft;
}

/// Gives the draft its name unless a file has that name already.
int placeWithoutReplacing(const fs::path& draft, const fs::path& file) {
    if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // Some file systems cannot rename without replacing; a second name for the draft never replaces either.
    if (link(draft.c_str(), file.c_str()) != 0)
        return errno;
    g_unlink(draft.c_str());
    return 0;
}

fs::path numbered(const fs::path& wanted, int copy) {
    return wanted.parent_path() /
           (wanted.stem().string() + "-" + std::to_string(copy) + wanted.extension().string());
}

} // namespace

fs::path userDocumentsFolder() {
    // A documents folder set to the home folder itself means that the user has none.
    const fs::path home = g_get_home_dir();
    const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
    if (!chosen || fs::path(chosen).lexically_normal() / "" == home.lexically_normal() / "")
        return home / "Documents";
    return chosen;
}

bool saveFile(Platform& platform, const fs::path& file, std::span<const std::uint8_t> bytes) {
    // Waiting for the disk would hold up a frame, so that is done only where an older file is at stake.
    std::error_code ignored;
    int error = 0;
    const fs::path draft = writeDraft(file, bytes, fs::exists(file, ignored), error);
    if (!error && std::rename(draft.c_str(), file.c_str()) != 0) {
        error = errno;
        g_unlink(draft.c_str());
    }
    if (error)
        reportFailure(platform, file, g_strerror(error));
    return !error;
}

std::optional<fs::path> saveNewFile(Platform& platform, const fs::path& wanted,
                                    std::span<const std::uint8_t> bytes) {
    std::error_code made;
    fs::create_directories(wanted.parent_path(), made);
    if (made) {
        reportFailure(platform, wanted, made.message());
        return std::nullopt;
    }
    int error = 0;
    const fs::path draft = writeDraft(wanted, bytes, false, error);
    fs::path file = wanted;
    for (int copy = 2; !error; ++copy) {
        error = placeWithoutReplacing(draft, file);
        if (!error)
            return file;
        if (error != EEXIST) {
            g_unlink(draft.c_str());
            break;
        }
        error = 0;
        file = numbered(wanted, copy);
    }
    reportFailure(platform, file, g_strerror(error));
    return std::nullopt;
}

} // namespace tovarin
