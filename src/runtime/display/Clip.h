#pragma once

#include "runtime/display/DisplayObject.h"

#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace tovarin {

struct Symbol;
class TextField;

/// A display object with children and a timeline. Its symbol says which children exist on which frame and how
/// they move; code steers it by frame number and label, and may add children of its own. Frames count from 1.
///
/// A jump is complete before it returns: the frame's children are there, and their scripts and the frame's
/// own have run. A name or label that the art lacks is reported as a fault and otherwise does no harm.
class Clip : public DisplayObject {
public:
    using FrameScript = std::function<void(Clip&)>;

    /// An empty clip of one frame.
    Clip(Stage& stage, std::string name);
    /// A clip from the art: "screens/menu" is a whole file, "hud/popups#taskUp" one symbol in it.
    Clip(Stage& stage, std::string name, const std::string& art);
    Clip(Stage& stage, std::shared_ptr<const Symbol> symbol);

    const Symbol& symbol() const { return *_symbol; }
    int currentFrame() const { return _frame; }
    int totalFrames() const;
    /// The last label at or before the current frame.
    const std::string& currentLabel() const;
    /// A label that the clip does not have is a fault in the art or the code.
    bool isAt(std::string_view label) const;
    bool playing() const { return _playing; }

    void play() { _playing = true; }
    void stop() { _playing = false; }
    void gotoAndPlay(int frame) { jump(frame, true); }
    void gotoAndStop(int frame) { jump(frame, false); }
    void gotoAndPlay(std::string_view label) { jump(label, true); }
    void gotoAndStop(std::string_view label) { jump(label, false); }
    void nextFrame() { gotoAndStop(_frame + 1); }
    void prevFrame() { gotoAndStop(_frame - 1); }

    /// The child of that name, seen through any unnamed parts, or null. Dots lead deeper: "scoreBox.btnNext".
    DisplayObject* find(std::string_view path) const;
    Clip& child(std::string_view path);
    TextField& text(std::string_view path);

    /// Puts an object on top, or at `index` counted from the bottom.
    template <class T>
    T& addChild(std::unique_ptr<T> object, std::size_t index = TOP) {
        T& added = *object;
        insert(std::move(object), index);
        added.runPendingScript();
        return added;
    }
    /// Takes a child off for good. It is destroyed when the present event is over.
    void removeChild(DisplayObject& object);
    /// Takes a child off and hands it over, to be shown again later.
    std::unique_ptr<DisplayObject> takeChild(DisplayObject& object);
    void setChildIndex(DisplayObject& object, std::size_t index);
    std::size_t childIndex(const DisplayObject& object) const;
    static constexpr std::size_t TOP = -1;

    /// Runs `script` whenever a clip of that symbol, this one or any below it, enters the frame. Clips that
    /// have just been built are still waiting with the script of their first frame: `runPendingScript` lets
    /// them go.
    void addScript(const std::string& symbolName, int frame, FrameScript script);

    Matrix matrix() const override;
    double opacity() const override;
    std::span<const std::unique_ptr<DisplayObject>> children() const override { return _children; }
    void advance() override;
    void showFrame(int parentFrame) override;
    void succeed(const DisplayObject& previous) override;
    void runPendingScript() override;
    void dropPendingScripts() override;

private:
    void jump(int frame, bool thenPlay);
    void jump(std::string_view label, bool thenPlay);
    void enter(int frame);
    void place(std::size_t slot);
    void insert(std::unique_ptr<DisplayObject> object, std::size_t index);
    void runOwnScript();
    void reportMissing(std::string_view kind, std::string_view what) const;
    template <class T, class... Args>
    T& findOrStandIn(std::string_view path, Args... args);

    std::shared_ptr<const Symbol> _symbol;
    int _frame = 0;
    bool _playing = true;
    bool _scriptPending = false;
    std::vector<std::unique_ptr<DisplayObject>> _children;
    std::vector<DisplayObject*> _placed; ///< The living object of each of the symbol's placements, or null.
    std::vector<std::unique_ptr<DisplayObject>> _standIns;
    std::map<std::string, std::multimap<int, FrameScript>, std::less<>> _scripts;
};

} // namespace tovarin
