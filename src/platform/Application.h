#pragma once

#include "platform/Screen.h"

#include <chrono>
#include <vector>

namespace tovarin {

constexpr std::chrono::milliseconds TICK_LENGTH{40};

enum class Orientation { Default, UpsideDown, RotatedLeft, RotatedRight };

/// The program as a platform sees it: everything that the machine can tell it or ask of it.
/// Positions are screen pixels.
class Application {
public:
    virtual ~Application() = default;

    virtual void tick() = 0;

    /// The screen has a new size, or has lost its picture: the next `draw` paints all of it.
    virtual void resize(PixelSize screen) = 0;

    /// Brings the canvas, which still holds the last picture, up to date and says which parts changed.
    virtual std::vector<PixelRect> draw(const Canvas& canvas) = 0;

    virtual void movePointer(double x, double y) = 0;
    virtual void pressPointer() = 0;
    virtual void releasePointer() = 0;

    /// False if nobody answered the key, which leaves it to the platform.
    virtual bool pressBack() = 0;

    virtual void activate() = 0;
    virtual void deactivate() = 0;

    /// False if the program refuses to follow the device round.
    virtual bool allowsTurn(Orientation from, Orientation to) = 0;
};

} // namespace tovarin
