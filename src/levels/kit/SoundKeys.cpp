#include "levels/kit/SoundKeys.h"

#include "sound/SoundController_Tovarin.h"

#include <algorithm>

namespace tovarin {

void playKey(SoundController_Tovarin& sounds, std::span<const SoundKey> table, std::string_view key) {
    const auto row = std::ranges::find(table, key, &SoundKey::key);
    if (row == table.end())
        return;
    if (row->stops)
        sounds.stopSound(row->sound);
    else
        sounds.playSound(row->sound);
}

} // namespace tovarin
