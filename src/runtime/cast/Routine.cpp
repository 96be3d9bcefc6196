/*
 * Reads one motion entry for one skeleton. The constructor takes the face, view and step, then
 * treats each remaining key as a rig or a bone, and lays the matching rig's tracks over the
 * general ones. The length is worked out last, when all tracks and expressions are known. Bones
 * are stored by index, so a routine only fits the skeleton it was read for.
 */
#include "runtime/cast/Routine.h"

#include "runtime/art/Scanner.h"
#include "runtime/art/Toml.h"
#include "runtime/cast/Cast.h"
#include "runtime/cast/Skeleton.h"

#include <algorithm>
#include <cctype>

namespace tovarin {

namespace {

bool isName(std::string_view text) {
    // The cast to unsigned char matters, as isalpha is undefined for negative values.
    return !text.empty() && std::ranges::all_of(text, [](char letter) {
        return std::isalpha(static_cast<unsigned char>(letter));
    });
}

/// "smile" for the whole motion, or "1:o, 9:smile" by frame.
std::vector<Expression> readExpressions(const Toml& value) {
    const std::string& text = value.text();
    if (isName(text))
        return {{1, text, &value}};
    std::vector<Expression> keys;
    Scanner scanner(text);
    // The loop runs at least once, so the list is never empty, which expressionAt and the length
    // rely on. After a trailing comma it goes round again and fails for want of a frame, and
    // leftover text is read as another entry, not ignored.
    do {
        const auto frame = scanner.number<int>();
        const std::string name(scanner.take(':') ? scanner.word() : "");
        // Frames must rise strictly, because expressionAt searches them by halves.
        if (!frame || *frame < 1 || name.empty() || (!keys.empty() && *frame <= keys.back().frame))
            value.fail("cannot read the expressions \"" + text +
                       "\": write them in order, as in \"1:o, 9:smile\"");
        keys.push_back({*frame, name, &value});
    } while (scanner.take(',') || !scanner.atEnd());
    return keys;
}

bool seenFromSide(const Toml& view) {
    if (view.text() != "front" && view.text() != "side")
        view.fail("\"view\" is \"front\" or \"side\"");
    return view.text() == "side";
}

} // namespace

Routine::Routine(const Toml& entry, const Skeleton& skeleton, const Cast& cast) {
    if (const Toml* face = entry.find("face"))
        for (const Toml& bone : face->entries()) {
            if (!showsExpressions(bone.key()))
                bone.fail("\"" + bone.key() +
                          "\" has no expressions: eyes, brows, mouth, nose and cheeks do");
            faces[skeleton.bone(bone)] = readExpressions(bone);
        }
    if (const Toml* view = entry.find("view"))
        side = seenFromSide(*view);
    if (const Toml* every = entry.find("step"); every && (step = every->integer()) < 1)
        every->fail("\"step\" must be 1 or more");
    const Toml* ownLength = entry.find("length");
    const Toml* ownRig = nullptr;
    for (const Toml& bone : entry.entries()) {
        if (bone.key() == "face" || bone.key() == "length" || bone.key() == "view" || bone.key() == "step")
            continue;
        // Rigs are tested before bones, so a key that names a rig is never taken for a bone.
        // Tables for other rigs are marked as read and passed over, since their bones need not
        // exist in this skeleton.
        if (cast.hasRig(bone.key())) {
            bone.markRead();
            if (bone.key() == skeleton.name())
                ownRig = &bone;
            continue;
        }
        bone.markRead();
        moves.emplace_back(skeleton.bone(bone), Motion(bone));
        bone.rejectUnread();
    }
    // This waits until the loop is done, so that the rig's tracks win wherever its table stands in
    // the entry. A bone's motion is replaced as a whole, not track by track, and a bone without a
    // general motion is added.
    if (ownRig)
        for (const auto& [bone, motion] : readMoves(*ownRig, skeleton)) {
            const auto same = std::ranges::find(moves, bone, &BoneMoves::value_type::first);
            (same == moves.end() ? moves.emplace_back(bone, Motion()) : *same).second = motion;
        }
    for (const auto& [bone, motion] : moves)
        length = std::max(length, motion.lastFrame());
    for (const auto& [bone, keys] : faces)
        length = std::max(length, keys.back().frame);
    // A written length replaces the computed one, even when it is shorter than the tracks.
    if (ownLength && (length = ownLength->integer()) < 1)
        ownLength->fail("\"length\" must be 1 or more");
}

const Expression& Routine::expressionAt(int bone, int frame) const {
    // Static, because the caller gets a reference.
    static const Expression normal;
    const auto face = faces.find(bone);
    if (face == faces.end() || face->second.front().frame > frame)
        return normal;
    // Finds the first key after the frame and steps back one: with keys on 1 and 9, frame 8 gives
    // the first and frame 9 the second. The check above ensures that there is a key to step back
    // to.
    return *std::prev(std::ranges::upper_bound(face->second, frame, {}, &Expression::frame));
}

BoneMoves readMoves(const Toml& table, const Skeleton& skeleton) {
    BoneMoves moves;
    for (const Toml& bone : table.entries()) {
        moves.emplace_back(skeleton.bone(bone), Motion(bone));
        bone.rejectUnread();
    }
    return moves;
}

} // namespace tovarin
