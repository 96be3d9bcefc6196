#pragma once

#include "runtime/art/ArtFile.h"

namespace tovarin {

/// Gives a symbol the timeline that a TOML table describes: its length, labels and stops, its poses, its
/// figure, and when and how each child shows. docs/art.md lists the keys.
class TimelineReader {
public:
    TimelineReader(ArtFile& file, Symbol& symbol) : _file(file), _symbol(symbol) {}

    /// `poseClip` is the table of the clip whose pose this is: a pose's figure starts from what that one
    /// says.
    void read(const Toml& table, const Toml* poseClip = nullptr);

private:
    void readPoses(const Toml& poseClip, const Toml& poses);
    std::shared_ptr<const Symbol> readPose(const Toml& poseClip, const Toml& pose);
    void readFigure(const Toml& table, const Toml* poseClip);
    void readChild(const Toml& table);
    void readLabels(const Toml& labels);
    Placement& addAtFigureMark(std::shared_ptr<const Blueprint> what);
    std::vector<Placement>::iterator findPlacement(std::string_view id);
    int lastFrameUsed() const;

    ArtFile& _file;
    Symbol& _symbol;
};

} // namespace tovarin
