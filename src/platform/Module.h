#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tovarin {

constexpr std::string_view MODULE_EXTENSION = ".so";

/// A file of code, loaded into the running program.
class Module {
public:
    /// Null if the file is missing, cut short or no module at all.
    static std::unique_ptr<Module> load(const std::filesystem::path& file);

    explicit Module(void* handle) : _handle(handle) {}
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    ~Module();

    /// The address of something that the module exports, or null. Once a module has given something away, it
    /// stays loaded for the rest of the run.
    void* find(const std::string& symbol);

private:
    void* _handle;
    bool _inUse = false;
};

} // namespace tovarin
