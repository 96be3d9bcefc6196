#include "support/ArtBench.h"

#include <filesystem>
#include <set>

namespace tovarin {

using EveryArtFile = ArtBench;

TEST_F(EveryArtFile, LoadsWithoutAFault) {
    std::set<std::string> paths;
    for (std::filesystem::path file : platform.listAssets(""))
        if (const std::string path = file; file.extension() == ".svg" || file.extension() == ".toml")
            // The cast has a reader and a test of its own.
            if (!path.starts_with("cast/") && !path.starts_with("sounds/"))
                paths.insert(file.replace_extension());
    for (const std::string& path : paths)
        stage.art().check(path);
}

} // namespace tovarin
