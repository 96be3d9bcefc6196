#pragma once

#include "platform/Platform.h"

#include <filesystem>

namespace tovarin {

/// The folder of the running program, however it was started.
std::filesystem::path programFolder();

/// What is the same with a window and without one: the game's own files and the state of the process.
class SystemPlatform : public Platform {
public:
    std::optional<std::string> readAsset(const std::string& path) override;
    std::vector<std::string> listAssets(const std::string& folder) override;
    std::unique_ptr<Module> loadModule(const std::string& file) override;
    std::string processorArchitecture() const override;
    void collectMemory() override;
    void reportFault(std::string_view line) override;

protected:
    /// `home` holds the modules and assets/.
    explicit SystemPlatform(const std::filesystem::path& home);

private:
    std::filesystem::path _home;
    std::filesystem::path _assets;
};

} // namespace tovarin
