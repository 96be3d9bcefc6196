/*
 * Defers a module load to the next update(), which answers through one of two callbacks, and looks
 * up creator functions by their prefixed names.
 */
#include "shell/ClassLoader.h"

#include "platform/Platform.h"

#include <utility>

namespace tovarin {

void ClassLoader::load(std::string file) {
    _path = std::move(file);
    _loading = true;
}

void ClassLoader::update() {
    // The flag is cleared first, so a callback may ask for another load.
    if (!std::exchange(_loading, false))
        return;
    _module = _platform.loadModule(_path);
    if (_module)
        onClassLoaded();
    else
        onLoadError();
}

ModuleClass* ClassLoader::getClass(const std::string& name) {
    void* found = _module ? _module->find(std::string(MODULE_CLASS_PREFIX) + name) : nullptr;
    if (!found) {
        _module.reset();
        _platform.reportFault(name + " definition not found in " + _path);
    }
    return reinterpret_cast<ModuleClass*>(found);
}

} // namespace tovarin
