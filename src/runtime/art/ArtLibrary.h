#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace tovarin {

class ArtFile;
class Platform;
struct Symbol;

/// Finds art by name: "hud/popups" is the whole of assets/hud/popups.svg with the timelines of popups.toml,
/// and "hud/popups#taskUp" one symbol in it. The library itself keeps nothing alive: art is shared while
/// anything shows it and freed with the last clip that does.
class ArtLibrary {
public:
    explicit ArtLibrary(Platform& platform);
    ~ArtLibrary();

    /// Art that cannot be read is reported as a fault and comes back empty.
    std::shared_ptr<const Symbol> symbol(const std::string& reference);

    /// Reads every symbol of a file, used or not, and reports the first fault.
    void check(const std::string& path);

    // For the readers of art files. These throw `ArtError`.

    Platform& platform() const { return _platform; }
    std::string read(const std::string& file) const;
    /// Null if the file has no such symbol.
    std::shared_ptr<const Symbol> load(const std::string& path, const std::string& id);

    /// Keeps a symbol that was read outside `load`, so that `load` finds it while anybody holds it. A symbol
    /// of that name that is still held stays the one, and is returned.
    std::shared_ptr<const Symbol> remember(const std::string& path, const std::string& id,
                                           std::shared_ptr<const Symbol> symbol);
    /// A file that is being read ahead of need: `load` goes on with what it has read, for as long as it
    /// lives.
    void readingAhead(const std::string& path, const std::shared_ptr<ArtFile>& file) {
        _filesAhead[path] = file;
    }
    /// Lets go of the files that a reading outside `load` has opened.
    void closeFiles() { _openFiles.clear(); }

    /// The one `T`, made from this library, for as long as anybody holds it.
    template <class T>
    std::shared_ptr<T> shared() {
        auto held = std::static_pointer_cast<T>(_shared[typeid(T)].lock());
        if (!held)
            _shared[typeid(T)] = held = std::make_shared<T>(*this);
        return held;
    }

private:
    ArtFile& open(const std::string& path);
    template <class Reading>
    void reportingFaults(Reading reading);

    Platform& _platform;
    std::map<std::string, std::weak_ptr<const Symbol>> _symbols;
    std::map<std::string, std::shared_ptr<ArtFile>> _openFiles; ///< Only while something is being loaded.
    std::map<std::string, std::weak_ptr<ArtFile>> _filesAhead;
    std::map<std::type_index, std::weak_ptr<void>> _shared;
};

} // namespace tovarin
