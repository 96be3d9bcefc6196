#pragma once

#include "platform/Application.h"
#include "platform/Platform.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace tovarin {

/// A machine without a window or a sound card, whose clock moves only when it is told to.
class HeadlessPlatform : public Platform {
public:
    void tick(Application& application) {
        _now += TICK_LENGTH;
        application.tick();
    }
    const std::vector<std::string>& faults() const { return _faults; }

    std::chrono::milliseconds now() const override { return _now; }
    std::chrono::milliseconds sinceEpoch() const override { return _now; }
    double random() override { return 0; }
    Audio& audio() override { std::abort(); }
    void showPointer(bool) override {}
    void setPointerLook(PointerLook) override {}
    void keepAwake() override {}
    void exit() override {}
    std::optional<std::string> readAsset(const std::string& path) override {
        std::ifstream file(_assets / path, std::ios::binary);
        if (!file)
            return std::nullopt;
        return (std::ostringstream() << file.rdbuf()).str();
    }
    std::vector<std::string> listAssets(const std::string& folder) override {
        std::vector<std::string> paths;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_assets / folder, ignored))
            if (entry.is_regular_file())
                paths.push_back(entry.path().lexically_relative(_assets));
        std::ranges::sort(paths);
        return paths;
    }
    bool openURL(const std::string&) override { return false; }
    void saveWithDialog(const std::string&, std::vector<std::uint8_t>) override {}
    void saveToDocuments(const std::string&, const std::string&, std::vector<std::uint8_t>) override {}
    void collectMemory() override {}
    void reportFault(std::string_view line) override { std::cerr << _faults.emplace_back(line) << '\n'; }

private:
    std::filesystem::path _assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    std::chrono::milliseconds _now{};
    std::vector<std::string> _faults;
};

} // namespace tovarin
