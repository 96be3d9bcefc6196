#pragma once

#include "platform/Module.h"
#include "shell/GameModule.h"

#include <functional>

namespace tovarin {

class Platform;

/// Loads a module file and gives its classes by name. A load is asked for at one moment and answered at a
/// later one, in `update`.
class ClassLoader {
public:
    explicit ClassLoader(Platform& platform) : _platform(platform) {}

    std::function<void()> onClassLoaded;
    std::function<void()> onLoadError;

    void load(std::string file);
    void update();

    /// Null, with a fault, if the loaded file has no such class.
    ModuleClass* getClass(const std::string& name);

private:
    Platform& _platform;
    std::string _path;
    bool _loading = false;
    std::unique_ptr<Module> _module;
};

} // namespace tovarin
