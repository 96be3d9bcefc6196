#pragma once

#include "sound/SoundIds.h"

#include <optional>
#include <span>
#include <string_view>

namespace tovarin {

class SoundController_Tovarin;

/// A short name by which a level and the clips of its story start or stop one sound. A key that a level
/// keeps silent has none.
struct SoundKey {
    std::string_view key;
    std::optional<SoundId> sound;
    bool stops = false;
};

/// Plays or stops the sound of a key from a level's table, or else from the keys that every level has. A key
/// that neither holds does nothing and gives false, and the level keeps every key quiet once it is over.
bool playKey(SoundController_Tovarin& sounds, std::span<const SoundKey> table, std::string_view key);

} // namespace tovarin
