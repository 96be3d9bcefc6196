#pragma once

#include "platform/headless/HeadlessPlatform.h"
#include "runtime/Stage.h"
#include "runtime/draw/Bitmap.h"

#include <functional>

namespace tovarin {

class MainClass;

/// The real host on the headless platform, worked from outside as a player would work it. It knows nothing of
/// the game, and draws only when a picture is asked for. Places are in stage units.
class Driver {
public:
    explicit Driver(HeadlessOptions options = {}, PixelSize screen = DEFAULT_SCREEN);
    virtual ~Driver() = default;

    HeadlessPlatform& platform() { return _platform; }
    Stage& stage() { return _stage; }
    MainClass& host() { return _host; }

    /// Once the program has exited, neither ticks nor input reach it. A bench overrides the ticks and the
    /// presses to time them.
    virtual void tick(int count = 1);
    void move(Point place);
    /// Moves, presses and releases.
    virtual void press(Point place);
    virtual void back();
    void deactivate();
    void activate();

    /// Waits for the preloader's start button, presses it and lets the module load.
    void passPreloader();

    /// In a path such as "bubbleH.hint", each name is the shallowest object of that name below the one before
    /// it, and the topmost of several that are equally shallow. Null if there is none.
    DisplayObject* get(std::string_view path);
    /// True if the object exists and neither it nor any of its parents is hidden.
    bool visible(std::string_view path);
    /// What a press there would reach, or null.
    DisplayObject* hit(Point place) { return _stage.pointer().targetAt(place); }

    /// Brings the screen up to date, repainting only what has changed since the last time.
    const Bitmap& draw();
    /// Writes the screen as a PNG. False if that fails.
    bool shot(const std::string& file);

    /// Told after every tick, whoever asked for it: for a watcher that looks at each moment of the game.
    std::function<void()> afterTick;

private:
    bool running() const { return !_platform.exited(); }

    HeadlessPlatform _platform;
    Stage _stage{_platform};
    MainClass& _host;
    std::optional<Bitmap> _screen;
};

} // namespace tovarin
