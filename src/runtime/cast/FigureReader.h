#pragma once

#include "runtime/art/ArtFile.h"

namespace tovarin {

class Cast;
class Skeleton;
struct Segment;

/// Reads what a timeline table says about the figure that it shows: `figure` and `wear`, which a pose
/// takes from its pose clip unless it has its own, then `motion` or `motions`, `tracks`, `hold` and
/// `length`. docs/cast.md tells them.
class FigureReader {
public:
    explicit FigureReader(ArtFile& file) : _file(file) {}

    /// Null if the table names no figure. Its length is that of the figure.
    std::shared_ptr<const Symbol> read(const Toml& table, const Toml* poseClip);

private:
    std::vector<Segment> readSegments(const Toml& table, const Cast& cast, const Skeleton& skeleton) const;

    ArtFile& _file;
};

} // namespace tovarin
