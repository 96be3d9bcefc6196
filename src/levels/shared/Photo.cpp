/*
 * Takes a still of the level, shows it in the holder's frame and turns it into a JPEG when tapped.
 * `cameraTap` pauses the game and starts the flight, the clip's frame script calls `photoSaved` to
 * resume play, and `saveTap` empties the frame and passes the picture on. `photoFlag` spans the
 * time from the shot to the save, and `isPhotoPause` the rest that follows it.
 */
#include "levels/shared/Photo.h"

#include "levels/kit/Level.h"
#include "platform/Jpeg.h"
#include "platform/Platform.h"
#include "runtime/display/Shape.h"
#include "runtime/draw/Snapshot.h"

#include <algorithm>

namespace tovarin {

PhotoSaver saveThroughDialog() {
    return [](Platform& platform, const std::string& name, std::vector<std::uint8_t> jpeg) {
        platform.saveWithDialog(name, std::move(jpeg));
    };
}

PhotoSaver saveIntoDocuments(std::string folder) {
    return [folder = std::move(folder)](Platform& platform, const std::string& name,
                                        std::vector<std::uint8_t> jpeg) {
        platform.saveToDocuments(folder, name, std::move(jpeg));
    };
}

Photo::Photo(Level& level, std::vector<std::string> hidden, PhotoSaver save)
    : btnSnap(level.child("btnSnap")), photoMc(level.child("photoMc")), _level(level),
      _save(std::move(save)) {
    for (const std::string& name : hidden) {
        DisplayObject* part = level.find(name);
        _hidden.push_back(part ? part : &level.child(name));
    }
}

std::vector<std::string> Photo::hiddenWith(const std::vector<std::string>& bubbles) {
    std::vector<std::string> hidden{"hand1"};
    hidden.insert(hidden.end(), bubbles.begin(), bubbles.end());
    for (const char* part :
         {"btnSnap", "gameBar", "scoreBox", "timeBox", "txtTime", "scoreText", "circleLogo"})
        hidden.emplace_back(part);
    return hidden;
}

ClipScript Photo::script() {
    // Frame 14 marks the landing of the picture, not its saving: `photoSaved` only lets play go on
    // and offers the glow.
    return {"Mc_photo_1107",
            {at(1).stop(), at(14).hostInOwner().run([this](Clip&) { photoSaved(); }), at(15).stop()}};
}

bool Photo::pick(const std::string& name) {
    if (name == "btnSnap")
        cameraTap();
    else if (name == "mc2")
        saveTap();
    else
        return false;
    return true;
}

void Photo::cameraTap() {
    if (isPhotoPause)
        return;
    _level.playEffects("photo");
    _level.hud.bigHand.visible = false;
    _level.hud.bigHand.x = Level::HAND_PARKED_X;
    _level.showHand = false;
    _level.showMouse();
    // The HUD parts must be hidden before the snapshot, or they would be in the picture.
    setPera();

    // The still covers the live scene while the picture flies; it lies under the holder and under the one
    // thing just below it. Nothing that is left over it shows yet, so it is the photo too: one picture,
    // drawn once, as fine as the screen shows it.
    _jData = Snapshot::atScreenScale(_level, SIZE);
    // With the holder at index 5 the still goes in at 4, and what was there moves up to 5. The
    // `max` keeps an index of 0 at 0; without it the unsigned subtraction would wrap round.
    const std::size_t holderAt = _level.childIndex(photoMc);
    _bmpHolder = &_level.addChild(std::make_unique<Shape>(_level.stage(), _jData),
                                  std::max<std::size_t>(holderAt, 1) - 1);
    getImage();

    if (!_level.state.Paused) {
        _level.state.Paused = true;
        _level.showHand = true;
    }
}

void Photo::setPera() {
    for (DisplayObject* part : _hidden)
        part->visible = false;
}

void Photo::getImage() {
    btnSnap.visible = false;
    photoFlag = true;

    photoMc.gotoAndStop(2);
    // The clip is looked up only after the holder has gone to frame 2, since it may not be there
    // on frame 1.
    if (Clip* photo = photoClip()) {
        photo->child("mc1.mc2").addChild(std::make_unique<Shape>(_level.stage(), _jData));
        photo->gotoAndPlay(2);
    }
}

void Photo::photoSaved() {
    resetPera();
    if (!firstFlag)
        firstFlag = isGlow = isGlow1 = true;
}

void Photo::resetPera() {
    // A pause screen that opened meanwhile holds the game until its own resume.
    if (!_level.flow.showsPauseScreen())
        _level.state.Paused = false;
    if (_bmpHolder && _bmpHolder->parent() == &_level)
        _level.removeChild(*_bmpHolder);
    _bmpHolder = nullptr;
    _level.showHand = true;
    // The camera stays hidden until the save, because a second shot would replace `_jData` before
    // it was saved.
    for (DisplayObject* part : _hidden)
        if (part != &btnSnap)
            part->visible = true;
}

void Photo::saveTap() {
    // A tap counts only when the clip has reached "canAct" and the photo has not been saved yet,
    // so a second tap cannot save it twice.
    Clip* photo = photoClip();
    if (!photoFlag || !photo || !photo->isAt("canAct"))
        return;
    photoFlag = false;
    isGlow = isGlow1 = false;
    isPhotoPause = true;
    GlowPulse::clear(photoMc);
    btnSnap.visible = true;

    // The picture is taken out while the clip is still at hand, before the holder returns to frame
    // 1. `_jData` still holds the snapshot for the file.
    Clip& picture = photo->child("mc1.mc2");
    if (!picture.children().empty())
        picture.removeChild(*picture.children().front());
    photoMc.gotoAndStop(1);
    saveImage(*_jData);
}

void Photo::saveImage(const Snapshot& picture) {
    // JPEG has no transparency, so the picture is painted over white first.
    Bitmap flat(SIZE, WHITE);
    picture.paint(flat.canvas(), {});
    std::vector<std::uint8_t> jpeg = encodeJpeg(flat.canvas(), QUALITY);
    Platform& platform = _level.platform();
    if (jpeg.empty())
        return platform.reportFault("The photo could not be encoded, so it is not saved.");
    // The clock's count serves as the file name, which tells photos taken at different counts
    // apart.
    _save(platform, std::to_string(platform.sinceEpoch().count()) + ".jpg", std::move(jpeg));
}

void Photo::glowStep() {
    // With `isGlow1` off the target is null, which the pulse skips while its count still runs.
    if (isGlow)
        glow.setGlow({isGlow1 ? &photoMc : nullptr});
}

void Photo::coolDown() {
    // The count moves only during the rest, and the tenth call ends it and sets the count back for
    // the next save.
    if (isPhotoPause && ++photoCnt == COOL_DOWN) {
        photoCnt = 0;
        isPhotoPause = false;
    }
}

void Photo::hide() {
    btnSnap.visible = false;
    photoMc.visible = false;
}

Clip* Photo::photoClip() const {
    return dynamic_cast<Clip*>(photoMc.find("mc"));
}

} // namespace tovarin
