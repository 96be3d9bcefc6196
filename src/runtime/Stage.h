#pragma once

#include "platform/Application.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Pointer.h"
#include "runtime/draw/Renderer.h"

#include <functional>
#include <memory>
#include <vector>

namespace tovarin {

class Platform;
class Tween;

/// The top of the display tree, and the application that a platform drives. It turns ticks into moving clips,
/// presses into events and the tree into pixels. Whatever is removed during an event lives on until that
/// event is over, so a handler may tear down the very thing that it belongs to.
class Stage : public Application {
public:
    explicit Stage(Platform& platform);
    ~Stage() override;

    Platform& platform() const { return _platform; }
    ArtLibrary& art() { return _art; }
    Pointer& pointer() { return _pointer; }
    Renderer& renderer() { return _renderer; }
    Clip& root() { return *_root; }

    /// The stage units that are stretched over the whole screen.
    void setVisibleArea(double width, double height) { _area = {0, 0, width, height}; }
    Rect visibleArea() const { return _area; }
    PixelSize screenSize() const { return _screen; }
    Matrix toScreen() const;

    /// Listeners are called in the order in which they were added.
    std::vector<std::function<void()>> onActivate, onDeactivate, onResize;
    /// False from a deactivation to the next activation: the program is in the background.
    bool active() const { return _active; }
    std::function<void()> onBackKey;
    std::function<bool(Orientation from, Orientation to)> onTurn;

    void tick() override;
    void resize(PixelSize screen) override;
    std::vector<PixelRect> draw(const Canvas& canvas) override;
    void movePointer(double x, double y) override;
    void pressPointer() override;
    void releasePointer() override;
    bool pressBack() override;
    void activate() override;
    void deactivate() override;
    bool allowsTurn(Orientation from, Orientation to) override;

private:
    friend class Clip;
    friend class Tween;

    void notify(std::vector<std::function<void()>> listeners);
    void finishEvent();

    Platform& _platform;
    ArtLibrary _art;
    Renderer _renderer;
    Pointer _pointer;
    Rect _area{0, 0, 800, 480};
    PixelSize _screen{800, 480};
    bool _active = true;
    std::vector<Tween*> _tweens;
    std::vector<std::unique_ptr<DisplayObject>> _removed;
    std::unique_ptr<Clip> _root;
};

} // namespace tovarin
