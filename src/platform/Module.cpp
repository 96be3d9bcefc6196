#include "platform/Module.h"

#include <fstream>

#include <dlfcn.h>
#include <link.h>

namespace tovarin {

namespace {

/// The system's loader maps a file without checking its length, and dies on touching the missing part. The
/// table of sections comes last, so a file that holds all of that is whole.
bool isWhole(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    ElfW(Ehdr) header{};
    return !error &&
           std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header) &&
           header.e_shoff + std::uintmax_t{header.e_shnum} * header.e_shentsize <= size;
}

} // namespace

std::unique_ptr<Module> Module::load(const std::filesystem::path& file) {
    void* handle = isWhole(file) ? dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
    return handle ? std::make_unique<Module>(handle) : nullptr;
}

Module::~Module() {
    if (!_inUse)
        dlclose(_handle);
}

void* Module::find(const std::string& symbol) {
    void* address = dlsym(_handle, symbol.c_str());
    _inUse = _inUse || address;
    return address;
}

} // namespace tovarin
