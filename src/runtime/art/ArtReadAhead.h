#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tovarin {

class ArtFile;
class ArtLibrary;
struct Symbol;

/// Reads a file's art before anybody asks for it, one piece a step, so that a screen waiting for a tap can
/// spread the reading of the next scene over its idle ticks. The file is parsed in the first step, each
/// symbol of it read in one of its own, and the whole drawing in the last; from then on the library hands out
/// what was read for as long as this lives. Art that cannot be read is left to be read, and its fault
/// reported, when it is asked for.
class ArtReadAhead {
public:
    ArtReadAhead(ArtLibrary& library, std::string path);
    ~ArtReadAhead();
    ArtReadAhead(const ArtReadAhead&) = delete;

    const std::string& path() const { return _path; }
    /// Reads the next piece; false once there is none left.
    bool step();

private:
    ArtLibrary& _library;
    std::string _path;
    std::shared_ptr<ArtFile> _file; ///< While it is being read.
    std::vector<std::string> _ids;  ///< Still to read, the next one last; the whole drawing is the empty id.
    std::shared_ptr<const Symbol> _whole;
    bool _done = false;
};

} // namespace tovarin
