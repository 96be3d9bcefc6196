#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovarin {

class Audio;
class Module;

enum class PointerLook { Arrow, Hand };

/// The one boundary to the machine: everything that the program can ask of it. A window stands behind it for
/// players and a virtual clock for tests, and the game cannot tell which.
class Platform {
public:
    virtual ~Platform() = default;

    /// A steady clock that starts anywhere.
    virtual std::chrono::milliseconds now() const = 0;
    virtual std::chrono::milliseconds sinceEpoch() const = 0;

    /// From 0 up to, but never reaching, 1.
    virtual double random() = 0;

    virtual Audio& audio() = 0;

    virtual void showPointer(bool shown) = 0;
    virtual void setPointerLook(PointerLook look) = 0;
    virtual void keepAwake() = 0;
    virtual void exit() = 0;

    /// The bytes of a file under assets/, or nothing if it cannot be read.
    virtual std::optional<std::string> readAsset(const std::string& path) = 0;

    /// The paths of all files in and below a folder under assets/, sorted.
    virtual std::vector<std::string> listAssets(const std::string& folder) = 0;

    /// Loads a file of code from beside the program, and from nowhere else. Null if that fails.
    virtual std::unique_ptr<Module> loadModule(const std::string& file) = 0;

    /// "ARM" or "x86".
    virtual std::string processorArchitecture() const = 0;

    virtual void trackScreenView(std::string_view trackingId, const std::string& name) = 0;

    /// Opens a web address outside the game. False if that was refused.
    virtual bool openURL(const std::string& url) = 0;

    /// Lets the player choose where to keep a file. Returns at once, and nobody hears how it went.
    virtual void saveWithDialog(const std::string& suggestedName, std::vector<std::uint8_t> bytes) = 0;

    /// Keeps a file in a folder under the user's documents, without asking and without replacing another.
    virtual void saveToDocuments(const std::string& folder, const std::string& name,
                                 std::vector<std::uint8_t> bytes) = 0;

    /// Hands freed memory back to the system.
    virtual void collectMemory() = 0;

    /// One line about something that went wrong. The game goes on; a test fails.
    virtual void reportFault(std::string_view line) = 0;
};

} // namespace tovarin
