/*
 * Turns a short sound key into the start or stop of one sound. The first row with the key wins and
 * the level's own table is searched before the shared one, so a level can replace a shared key, or
 * mute it with a row that has no sound.
 */
#include "levels/kit/SoundKeys.h"

#include "sound/SoundController_Tovarin.h"

#include <algorithm>

namespace tovarin {

namespace {

/// The moods, the serves and the fly-back sound alike in every level.
constexpr SoundKey EVERY_LEVEL[] = {
    {"coins", SOUND_RAYS_APPEAR}, {"click", SOUND_CLICK},       {"drop", SOUND_DROP},
    {"watch", SOUND_WATCH},       {"tense", SOUND_TENSED},      {"sob", SOUND_SOB},
    {"stopSob", SOUND_SOB, true}, {"stopCry", SOUND_CRY, true}, {"laugh", SOUND_LAUGH},
    {"clap", SOUND_CLAP},         {"cry", SOUND_CRY},           {"stopLaugh", SOUND_LAUGH, true},
};

const SoundKey* find(std::span<const SoundKey> table, std::string_view key) {
    const auto row = std::ranges::find(table, key, &SoundKey::key);
    return row == table.end() ? nullptr : &*row;
}

} // namespace

bool playKey(SoundController_Tovarin& sounds, std::span<const SoundKey> table, std::string_view key) {
    const SoundKey* row = find(table, key);
    if (!row)
        row = find(EVERY_LEVEL, key);
    if (!row)
        return false;
    if (row->sound && row->stops)
        sounds.stopSound(*row->sound);
    else if (row->sound)
        sounds.playSound(*row->sound);
    // A muted key counts as found, so it gives true as well.
    return true;
}

} // namespace tovarin
