#include "platform/system/Documents.h"

#include "platform/Platform.h"

#include <cerrno>

#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

namespace tovarin {

namespace fs = std::filesystem;

namespace {

constexpr int FILE_MODE = 0666;

void reportFailure(Platform& platform, const fs::path& file, const std::string& reason) {
    platform.reportFault("Cannot save " + file.string() + ": " + reason);
}

/// Takes a free name by creating an empty file, which nobody else can do at the same moment.
fs::path claimName(const fs::path& wanted, std::error_code& error) {
    fs::path file = wanted;
    for (int copy = 2;; ++copy) {
        if (const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, FILE_MODE);
            descriptor >= 0) {
            close(descriptor);
            return file;
        }
        if (errno != EEXIST) {
            error.assign(errno, std::generic_category());
            return file;
        }
        file.replace_filename(wanted.stem().string() + "-" + std::to_string(copy) +
                              wanted.extension().string());
    }
}

} // namespace

fs::path userDocumentsFolder() {
    const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
    return chosen ? fs::path(chosen) : fs::path(g_get_home_dir()) / "Documents";
}

bool saveFile(Platform& platform, const fs::path& file, std::span<const std::uint8_t> bytes) {
    // Waiting for the disk would hold up a frame, so that is done only where an older file is at stake.
    const auto flags = static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT |
                                                          G_FILE_SET_CONTENTS_ONLY_EXISTING);
    g_autoptr(GError) error = nullptr;
    if (!g_file_set_contents_full(file.c_str(), reinterpret_cast<const char*>(bytes.data()),
                                  std::ssize(bytes), flags, FILE_MODE, &error))
        reportFailure(platform, file, error->message);
    return !error;
}

std::optional<fs::path> saveNewFile(Platform& platform, const fs::path& wanted,
                                    std::span<const std::uint8_t> bytes) {
    std::error_code error;
    fs::create_directories(wanted.parent_path(), error);
    const fs::path file = error ? wanted : claimName(wanted, error);
    if (error) {
        reportFailure(platform, file, error.message());
        return std::nullopt;
    }
    if (saveFile(platform, file, bytes))
        return file;
    fs::remove(file, error);
    return std::nullopt;
}

} // namespace tovarin
