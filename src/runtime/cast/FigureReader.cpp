/*
 * Builds the symbol of a figure from one timeline table. The look comes first, because its
 * skeleton turns the bone names in the motions, tracks and holds into indices. The segments and
 * the figure's own tracks then settle the length, and all of these make the choreography that the
 * builder follows. Anything unreadable on the way is reported at the table value that holds it.
 */
#include "runtime/cast/FigureReader.h"

#include "runtime/art/ArtLibrary.h"
#include "runtime/art/Scanner.h"
#include "runtime/cast/Cast.h"
#include "runtime/cast/Choreography.h"
#include "runtime/cast/FigureBuilder.h"
#include "runtime/cast/Look.h"

#include <algorithm>

namespace tovarin {

namespace {

/// The frames that the figure needs when nothing says how long it is: all of every motion and track.
int naturalLength(const Toml& table, std::span<const Segment> segments, const BoneMoves& tracks) {
    // The table's own motion counts along with its bones, and the floor of 1 gives a figure that
    // never moves a single frame.
    int last = std::max(1, Motion(table).lastFrame());
    for (const auto& [bone, motion] : tracks)
        last = std::max(last, motion.lastFrame());
    // An open-ended segment is given room for one run of its routine: from frame 21, a routine of
    // 30 frames ends on 21 + 30 - 1 = 50. A closed one ends where it says, however long its
    // routine is.
    for (const Segment& segment : segments)
        last = std::max(last, segment.last == FrameSet::END ? segment.first + segment.routine.length - 1
                                                            : segment.last);
    return last;
}

// Blank text gives an empty view. `first` is then the size, and npos + 1 wraps to 0, so the count
// wraps to a huge number that substr cuts off at the end of the text.
std::string_view trimmed(std::string_view text) {
    const auto first = std::min(text.find_first_not_of(' '), text.size());
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

} // namespace

std::shared_ptr<const Symbol> FigureReader::read(const Toml& table, const Toml* poseClip) {
    // The table's own value replaces the clip's as a whole; a `wear` of its own is not added to
    // the clip's list. Only `figure` and `wear` are looked up this way, while motions, tracks,
    // holds and length come from the table alone.
    const auto ownOrClips = [&](std::string_view key) {
        const Toml* own = table.find(key);
        return own || !poseClip ? own : poseClip->find(key);
    };
    const Toml* figure = ownOrClips("figure");
    if (!figure)
        return nullptr;
    const auto cast = _file.library().shared<Cast>();
    const Look look(*cast, *figure, ownOrClips("wear"));
    const Skeleton& skeleton = *look.skeleton;

    const std::vector<Segment> segments = readSegments(table, *cast, skeleton);
    const Toml* tracks = table.find("tracks");
    const BoneMoves ownMoves = tracks ? readMoves(*tracks, skeleton) : BoneMoves();
    const Toml* given = table.find("length");
    const int length = given ? given->integer() : naturalLength(table, segments, ownMoves);
    // `given` cannot be null here, since naturalLength returns at least 1 and only a written
    // length can be less.
    if (length < 1)
        given->fail("\"length\" must be 1 or more");

    const Choreography choreography(skeleton, segments, ownMoves, length);
    // The builder keeps references to the look and the choreography, so both must stay alive until
    // build has returned.
    FigureBuilder builder(cast, look, choreography, length);
    // Holding must come before build, which copies the held placements into the bones' symbols.
    // Each key names a bone and its text the thing held; things at the same bone lie over each
    // other in the order they were added.
    if (const Toml* hold = table.find("hold"))
        for (const Toml& held : hold->entries())
            builder.hold(skeleton.bone(held), _file.resolve(held), held.text());
    return builder.build("assets/" + _file.svg().file());
}

/// `motion = "idle"` lasts as long as the figure; `motions = "1-20 lick, 21- laugh"` gives each its frames,
/// and
/// `"1-40 walkToward from 9"` begins a motion at a frame of its own.
std::vector<Segment> FigureReader::readSegments(const Toml& table, const Cast& cast,
                                                const Skeleton& skeleton) const {
    const Toml* motion = table.find("motion");
    const Toml* motions = table.find("motions");
    if (motion && motions)
        motions->fail("a figure has either \"motion\" or \"motions\"");
    std::vector<Segment> segments;
    // One segment without an end covers the whole figure, so that without a written length the
    // routine's own length counts.
    if (motion)
        segments.push_back({Routine(cast.motion(motion->text(), *motion), skeleton, cast), 1, FrameSet::END});
    if (!motions)
        return segments;

    const std::string& text = motions->text();
    const auto unreadable = [&] {
        motions->fail("cannot read the motions \"" + text +
                      "\": give each its frames, in order, as in \"1-20 lick, 21- laugh\"");
    };
    // The `<=` lets a last, empty piece through after a trailing comma or for an empty text. It
    // has no space in it and so is refused below, not silently dropped.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        std::string_view piece = trimmed(std::string_view(text).substr(start, end - start));
        start = end + 1;
        int from = 1;
        // The start within the routine is cut off first, since the name is found by the last space
        // of what remains. A missing number becomes 0 and fails the same check as a start below 1.
        if (const auto word = piece.rfind(" from "); word != std::string_view::npos) {
            Scanner number(piece.substr(word + 6));
            from = number.number<int>().value_or(0);
            if (from < 1 || !number.atEnd())
                unreadable();
            piece = piece.substr(0, word);
        }
        // The last space parts the frames from the name: "1-20 lick" gives "1-20" and "lick".
        // Without a space the index equals the size of the piece, which the check below refuses.
        const auto space = std::min(piece.find_last_of(' '), piece.size());
        Scanner frames(piece.substr(0, space));
        const int first = frames.number<int>().value_or(0);
        // "1-20" gives 1 and 20, "21-" runs from 21 to the end, and a lone "5" is that one frame.
        const int last = frames.take('-') ? frames.number<int>().value_or(FrameSet::END) : first;
        // Segments may leave gaps but not overlap: after "1-20" the next may begin on 21 or 30,
        // not on 20. For the first segment the 0 refuses a frame below 1, and with it a number
        // that could not be read.
        const int after = segments.empty() ? 0 : segments.back().last;
        if (space == piece.size() || !frames.atEnd() || first <= after || last < first)
            unreadable();
        Routine routine(cast.motion(std::string(piece.substr(space + 1)), *motions), skeleton, cast);
        // The start must be a frame that the routine has: with 40 frames, "from 40" is the last
        // that passes.
        if (from > routine.length)
            unreadable();
        segments.push_back({std::move(routine), first, last, from});
    }
    return segments;
}

} // namespace tovarin
