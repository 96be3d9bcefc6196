#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace tovarin {

class Platform;

/// The user's XDG documents folder, else ~/Documents. An XDG one that is the home folder itself stands for
/// none.
std::filesystem::path userDocumentsFolder();

/// Writes the whole file, replacing any older one, or, reporting a fault, nothing at all: a file of that name
/// is then left as it was.
bool saveFile(Platform& platform, const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

/// The same, but it makes missing folders and never replaces a file: if "a.jpg" is taken, it writes
/// "a-2.jpg". Returns the path that it used.
std::optional<std::filesystem::path> saveNewFile(Platform& platform, const std::filesystem::path& wanted,
                                                 std::span<const std::uint8_t> bytes);

} // namespace tovarin
