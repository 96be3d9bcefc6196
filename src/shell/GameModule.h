#pragma once

#include "runtime/display/Clip.h"

#include <memory>
#include <string>
#include <string_view>

// All that the host and the game module know of each other.

namespace tovarin {

/// The host, as the module sees it.
class Host {
public:
    enum class State { Menu, Play };

    /// `Play` from the moment the module has been started.
    virtual State GameState() const = 0;

    /// Records a view of the screen whose name is the module's followed by `screen`.
    virtual void trackScreen(const std::string& screen = "unknown") = 0;

protected:
    ~Host() = default;
};

/// The module's root, as the host sees it. The host creates it, adds it to the stage, sets its portal and
/// starts it, all within one event.
class GameModule : public Clip {
public:
    using Clip::Clip;

    virtual void setPortal(const std::string& portal) = 0;
    virtual void Main() = 0;
    virtual void pauseGame() = 0;
};

/// A module offers its class `X` by exporting a function `createX` of this type, with C linkage.
using ModuleClass = std::unique_ptr<GameModule>(Stage& stage, Host& host);
constexpr std::string_view MODULE_CLASS_PREFIX = "create";

} // namespace tovarin
