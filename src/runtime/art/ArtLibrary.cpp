/*
 * Loads symbols on demand and shares them through weak pointers, so a later request finds one only
 * while somebody holds it. Files opened on the way stay open until the outer request ends, which
 * lets symbols that refer to each other use one parsed file.
 */
#include "runtime/art/ArtLibrary.h"

#include "platform/Platform.h"
#include "runtime/art/ArtError.h"
#include "runtime/art/ArtFile.h"

namespace tovarin {

ArtLibrary::ArtLibrary(Platform& platform) : _platform(platform) {}

ArtLibrary::~ArtLibrary() = default;

template <class Reading>
void ArtLibrary::reportingFaults(Reading reading) {
    try {
        reading();
    } catch (const ArtError& error) {
        _platform.reportFault(error.what());
    }
    // Reached after a fault too, so that the next request does not meet a half-read file with
    // symbols still marked as being read.
    _openFiles.clear();
}

std::shared_ptr<const Symbol> ArtLibrary::symbol(const std::string& reference) {
    const auto hash = std::min(reference.find('#'), reference.size());
    const std::string path = reference.substr(0, hash);
    const std::string id = reference.substr(std::min(hash + 1, reference.size()));

    std::shared_ptr<const Symbol> found;
    reportingFaults([&] {
        if (!(found = load(path, id)))
            throw ArtError(path + ".svg", 0, "there is no symbol \"" + id + "\"");
    });
    if (found)
        return found;
    auto empty = std::make_shared<Symbol>();
    empty->file = "assets/" + path + ".svg";
    return empty;
}

void ArtLibrary::check(const std::string& path) {
    reportingFaults([&] { open(path).readEverything(); });
}

std::string ArtLibrary::read(const std::string& file) const {
    auto bytes = _platform.readAsset(file);
    if (!bytes)
        throw ArtError(file, 0, "the file is missing or cannot be read");
    return std::move(*bytes);
}

std::shared_ptr<const Symbol> ArtLibrary::load(const std::string& path, const std::string& id) {
    // Reading a symbol may load others and add to this map. The reference survives that, because
    // inserting into a std::map moves no element.
    std::weak_ptr<const Symbol>& known = _symbols[path + "#" + id];
    auto symbol = known.lock();
    if (!symbol)
        known = symbol = open(path).symbol(id);
    return symbol;
}

std::shared_ptr<const Symbol> ArtLibrary::remember(const std::string& path, const std::string& id,
                                                   std::shared_ptr<const Symbol> symbol) {
    std::weak_ptr<const Symbol>& known = _symbols[path + "#" + id];
    if (auto held = known.lock())
        return held;
    known = symbol;
    return symbol;
}

ArtFile& ArtLibrary::open(const std::string& path) {
    std::shared_ptr<ArtFile>& file = _openFiles[path];
    // A file that is being read ahead is taken up with the symbols it already has; the shared
    // pointer then keeps it alive until the open files are cleared.
    if (const auto ahead = _filesAhead.find(path); !file && ahead != _filesAhead.end())
        file = ahead->second.lock();
    if (!file)
        file = std::make_shared<ArtFile>(*this, path);
    return *file;
}

} // namespace tovarin
