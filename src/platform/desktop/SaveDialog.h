#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <sys/types.h>

namespace tovarin {

class Platform;

/// Asks where to keep a file, in another process, so that the game goes on meanwhile. Only the player's own
/// "cancel" gives the file up: if no dialog can be shown, or the game ends first, it is kept where suggested.
class SaveDialog {
public:
    SaveDialog(Platform& platform, std::filesystem::path suggested, std::vector<std::uint8_t> bytes);
    SaveDialog(const SaveDialog&) = delete;
    SaveDialog& operator=(const SaveDialog&) = delete;
    ~SaveDialog();

    /// Acts on the answer if it has come, and never waits for it. True once the dialog is over.
    bool poll();

private:
    std::string readAnswer() const;

    Platform& _platform;
    std::filesystem::path _suggested;
    std::vector<std::uint8_t> _bytes;
    pid_t _dialog = 0; ///< 0 unless it is open.
    int _answerPipe = -1;
};

} // namespace tovarin
