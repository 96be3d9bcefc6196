#pragma once

#include "platform/headless/HeadlessPlatform.h"

#include <map>

namespace tovarin {

/// A headless machine on which some art files exist only in memory: a scene that a tool or a test writes
/// for itself, next to the real art.
class PlatformWithArt : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;

    std::map<std::string, std::string> files;

    std::optional<std::string> readAsset(const std::string& path) override {
        const auto found = files.find(path);
        return found != files.end() ? found->second : HeadlessPlatform::readAsset(path);
    }
};

} // namespace tovarin
