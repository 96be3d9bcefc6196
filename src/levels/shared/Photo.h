#pragma once

#include "game/ClipScript.h"
#include "levels/shared/GlowPulse.h"
#include "runtime/draw/Bitmap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovarin {

class Clip;
class DisplayObject;
class Level;
class Platform;
class Shape;
class Snapshot;

/// How a level keeps the photos that the player taps: it hands the JPEG and its name to the platform, and
/// never hears how that went.
using PhotoSaver =
    std::function<void(Platform& platform, const std::string& name, std::vector<std::uint8_t> jpeg)>;

/// The player chooses the place, or gives the photo up.
PhotoSaver saveThroughDialog();
/// Into a folder under the documents, made when it is missing, without asking.
PhotoSaver saveIntoDocuments(std::string folder);

/// The camera of the two shows. A tap on `btnSnap` freezes the scene under a still of it, hides most of the
/// HUD and flies the picture into the frame of `photoMc`; then play goes on with the photo on screen, the
/// first one of the level's run glowing. A tap on the picture (`mc2`) saves it and puts it away, and the
/// camera comes back, though it ignores taps for a few ticks.
///
/// The level owns one, hands its picks to `pick`, gives its frame loop `glowStep` and `coolDown`, adds
/// `script()` to its scripts, and sends `photoMc` back to frame 1 when it goes.
class Photo {
public:
    static constexpr PixelSize SIZE{700, 550};
    static constexpr int QUALITY = 80;
    static constexpr int COOL_DOWN = 10; ///< Ticks after a save in which the camera is deaf.

    /// `hidden` are the HUD parts that a photo hides, in that order; all but the camera come back when the
    /// picture has landed.
    Photo(Level& level, std::vector<std::string> hidden, PhotoSaver save);
    Photo(const Photo&) = delete;
    Photo& operator=(const Photo&) = delete;

    /// What a photo hides in a level with these request bubbles.
    static std::vector<std::string> hiddenWith(const std::vector<std::string>& bubbles);

    /// The photo clip's frames, which call back this photo.
    ClipScript script();

    /// A press with free hands: the camera's or the picture's, which it answers, or another, which it leaves.
    bool pick(const std::string& name);
    /// One step of the first photo's glow, where the level's frame loop puts it.
    void glowStep();
    /// One step of the camera's rest after a save.
    void coolDown();
    /// The level is over: the camera and the photo go, saved or not.
    void hide();

    // The steps, in the order of a photo's life.
    void setPera();
    void getImage();
    void photoSaved();
    void resetPera();
    void saveImage(const Snapshot& picture);

    Clip& btnSnap;
    Clip& photoMc;

    bool photoFlag = false;    ///< A photo is shown and not yet saved.
    bool isPhotoPause = false; ///< The cool-down runs.
    int photoCnt = 0;
    bool firstFlag = false; ///< The glow has been offered in this run.
    bool isGlow = false;
    bool isGlow1 = false; ///< The holder is what glows.
    GlowPulse glow;

private:
    void cameraTap();
    void saveTap();
    /// The photo clip, while the holder shows it.
    Clip* photoClip() const;

    Level& _level;
    std::vector<DisplayObject*> _hidden;
    PhotoSaver _save;
    Shape* _bmpHolder = nullptr;      ///< The still on display.
    std::shared_ptr<Snapshot> _jData; ///< The last photo taken, which is also the still.
};

} // namespace tovarin
