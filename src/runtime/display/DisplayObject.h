#pragma once

#include "runtime/Geometry.h"
#include "runtime/display/Event.h"
#include "runtime/draw/Glow.h"
#include "runtime/draw/Image.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace tovarin {

class Clip;
class Stage;

/// Anything in the display tree. Its look is plain fields, set at will: the renderer finds out by itself what
/// changed. A leaf only has to name its sprites; drawing, bounds and presses all follow from those.
class DisplayObject {
public:
    explicit DisplayObject(Stage& stage, std::string name = {}) : name(std::move(name)), _stage(stage) {}
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    /// The instance name. An object without one is an inner part of the named clip that holds it.
    std::string name;

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; ///< Degrees, clockwise.
    double alpha = 1;
    bool visible = true;
    std::optional<Rect> clipRect; ///< In the object's own units.
    std::optional<Glow> glow;

    bool takesPresses = true;
    bool childrenTakePresses = true;
    bool buttonLook = false; ///< The system pointer turns into a hand over it.

    Stage& stage() const { return _stage; }
    Clip* parent() const { return _parent; }
    bool onStage() const;
    bool isWithin(const DisplayObject& ancestor) const;

    Point position() const { return {x, y}; }
    void moveTo(Point place);
    void setScale(double horizontal, double vertical);

    /// Any press on it is its own, whichever part it lands on.
    void takePressesAsWhole();
    /// Presses go through it and all its parts.
    void ignorePresses();

    /// From the object's own units to its parent's.
    virtual Matrix matrix() const;
    virtual double opacity() const { return alpha; }
    Matrix toStage() const;

    /// The box around what it shows now, in stage units. Transparent hit areas count, hidden parts do not.
    Rect bounds() const;

    /// An object has one listener for each type of event; a new one takes the old one's place.
    void listen(EventType type, Listener listener);
    void unlisten(EventType type) { listen(type, {}); }
    void hear(const Event& event) const;

    /// From the bottom to the top.
    virtual std::span<const std::unique_ptr<DisplayObject>> children() const { return {}; }
    virtual std::span<const Sprite> sprites() const { return {}; }

    /// One tick has passed.
    virtual void advance() {}
    /// The timeline that placed this object has come to a frame.
    virtual void showFrame(int /*parentFrame*/) {}
    /// This object was placed in the step in which `previous` left, and may pick up where that one was.
    virtual void succeed(const DisplayObject& /*previous*/) {}
    virtual void runPendingScript() {}
    virtual void dropPendingScripts() {}

private:
    friend class Clip;
    using Listeners = std::array<Listener, static_cast<std::size_t>(EventType::COUNT)>;

    Rect boundsUnder(const Matrix& toStage) const;

    Stage& _stage;
    Clip* _parent = nullptr;
    std::unique_ptr<Listeners> _listeners;
};

} // namespace tovarin
