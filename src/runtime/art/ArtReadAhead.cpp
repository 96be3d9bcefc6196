#include "runtime/art/ArtReadAhead.h"

#include "runtime/art/ArtError.h"
#include "runtime/art/ArtFile.h"
#include "runtime/art/ArtLibrary.h"

namespace tovarin {

ArtReadAhead::ArtReadAhead(ArtLibrary& library, std::string path)
    : _library(library), _path(std::move(path)) {}

ArtReadAhead::~ArtReadAhead() {
    if (_file)
        _library.closeFiles();
}

bool ArtReadAhead::step() {
    if (_done)
        return false;
    try {
        if (!_file) {
            _file = std::make_shared<ArtFile>(_library, _path);
            _library.readingAhead(_path, _file);
            _ids = _file->parts();
            _ids.insert(_ids.begin(), "");
            return true;
        }
        const std::string id = std::move(_ids.back());
        _ids.pop_back();
        // The file keeps each part until the whole drawing, which holds what it uses, is read.
        const auto symbol = _file->symbol(id);
        if (!_ids.empty())
            return true;
        // The game looks up the symbols of its scripts by name, and the index of its names is made here too.
        _whole = _library.remember(_path, id, symbol);
        _whole->findWithin({});
    } catch (const ArtError&) {
        _whole.reset();
    }
    _file.reset();
    _library.closeFiles();
    _done = true;
    return false;
}

} // namespace tovarin
