/*
 * Serves the parts of the platform that need no window: asset files, modules, the processor name,
 * heap trimming and fault lines on stderr. Both folders are made absolute at construction, so a
 * later change of working directory does not move them.
 */
#include "platform/system/SystemPlatform.h"

#include "platform/Module.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include <malloc.h>

namespace tovarin {

namespace fs = std::filesystem;

fs::path programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

SystemPlatform::SystemPlatform(const fs::path& home)
    : _home(fs::absolute(home)), _assets(this->_home / "assets") {}

std::optional<std::string> SystemPlatform::readAsset(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(_assets / path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(_assets / path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

std::vector<std::string> SystemPlatform::listAssets(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    // With an error code, a folder that is missing gives the end iterator at once, so the list
    // comes back empty and nothing is thrown.
    for (fs::recursive_directory_iterator entry(_assets / folder, error); entry != end(entry);
         entry.increment(error))
        if (entry->is_regular_file(error))
            paths.push_back(entry->path().lexically_relative(_assets));
    // The order of a directory walk is unspecified; sorting gives callers the same list each time.
    std::ranges::sort(paths);
    return paths;
}

std::unique_ptr<Module> SystemPlatform::loadModule(const std::string& file) {
    return Module::load(_home / file);
}

std::string SystemPlatform::processorArchitecture() const {
#if defined(__arm__) || defined(__aarch64__)
    return "ARM";
#else
    return "x86";
#endif
}

void SystemPlatform::collectMemory() {
    // glibc holds on to freed memory for reuse; this returns what it can to the system.
    malloc_trim(0);
}

void SystemPlatform::reportFault(std::string_view line) {
    std::cerr << line << '\n';
}

} // namespace tovarin
