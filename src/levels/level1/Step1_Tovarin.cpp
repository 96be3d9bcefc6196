// Level 1's scene and rules: what can be picked, where each thing goes, the hints, and the laughs after which
// the story goes on. The story itself is in Story.cpp, the animations' frames in Clips.cpp.

#include "levels/level1/Step1_Tovarin.h"

#include "game/LevelArt.h"
#include "levels/level1/Clips.h"

#include <array>

namespace tovarin {

namespace {

// A row with `true` stops its sound instead of starting it. The array lives as long as the
// program, so a span over it stays valid. The clips' cues and the story name these keys as plain
// strings, so a renamed key has to be changed there too.
constexpr std::array SOUND_KEYS = {
    SoundKey{"walk", SOUND_WALK},
    SoundKey{"talk", SOUND_TALK},
    SoundKey{"stopTalk", SOUND_TALK, true},
    SoundKey{"thanks", SOUND_THANK},
    SoundKey{"yeh", SOUND_MYEH},
    SoundKey{"lolly", SOUND_LOLLY},
    SoundKey{"swish", SOUND_SWISH},
    SoundKey{"key", SOUND_KEY},
    SoundKey{"mLaugh", SOUND_MLAUGH},
    SoundKey{"dOpen", SOUND_DOPEN},
    SoundKey{"dClose", SOUND_DCLOSE},
    SoundKey{"dance", SOUND_DANCE},
    SoundKey{"appear", SOUND_APPEAR},
    SoundKey{"paint", SOUND_PAINT},
    SoundKey{"ring", SOUND_RING},
    SoundKey{"surprise", SOUND_SURPRISE},
    SoundKey{"yes", SOUND_YES},
    SoundKey{"wow", SOUND_WOW},
    SoundKey{"mom", SOUND_MOM},
    SoundKey{"bye", SOUND_BYE},
    SoundKey{"no", SOUND_NO},
    SoundKey{"rHello", SOUND_HELLO1},
};

LevelRules homeRules() {
    return {
        .art = levelArt(1),
        .seconds = 240,
        .firstRequestAfter = 5,
        .barFill = {.jump = 6},
        .grade = "good",
        .starSlot = &GlobalState::star1,
        .selectionOnNext = true,
        .soundKeys = SOUND_KEYS,
        .moodSuffixes = {"", "1", "2"},
        .blank = {"quilla2", "quilla3", "mom"},
        .silentAreas = {"hitPlace", "hitDress", "hitStuff"},
        .teardown = {"quilla1", "quilla2", "quilla3", "mom", "mobile", "door"},
        .steppingSources = {"lolly", "door"},
    };
}

/// Where the dress lands when it is put down wrong: in the open wardrobe.
constexpr Point DRESS_HOME{224, 148};
/// Ticks that the phone rings before Quilla looks up.
constexpr int RING_TICKS = 4;

} // namespace

Step1_Tovarin::Step1_Tovarin(const Game& game)
    : Level(game, "step1", homeRules()), quilla1(child("quilla1")), quilla2(child("quilla2")),
      quilla3(child("quilla3")), mom(child("mom")), table(child("table")), slate(child("slate")),
      pen(child("pen")), lolly(child("lolly")), headPhone(child("headPhone")), mobile(child("mobile")),
      door(child("door")), doorMc(child("doorMc")), hitDress(child("hitDress")), hitPlace(child("hitPlace")),
      hitStuff(child("hitStuff")), Dquilla(child("Dquilla")) {
    // The tables keep references to the clips bound above, and their callbacks capture `this`, so
    // the level must stay at one address while they are in use.
    addScripts(level1Clips());
    setTables();
}

void Step1_Tovarin::init() {
    Level::init();
    // Each pen serve takes one entry out. drawingDone tells the first drawing from the second by
    // whether one is left: the first leads to the wiping, the second to the clapping.
    arr2 = {"star", "abcd"};
    doorMc.visible = false;
}

// A carried wish stands in two tables under the same key: the pick starts the carrying and the
// drop serves it. For "wantMobile", a press on `mobile` picks it up, proxyLabel names it
// "fr_mobile", and the drop on the hit area of `quilla1` calls serveMobile. A key changed in one
// table must be changed in the other, and in the story's ask.
void Step1_Tovarin::setTables() {
    const auto take = [this] { attachDragObject(); };
    setPicks({"pen", "headPhone", "lolly"},
             {
                 {"mobile", H, "wantMobile", take},
                 {"mobile", H, "wantMobile1", take},
                 {"hitDress", H, "wantDress", [this] { takeDress(); }},
                 {"hit", H, "clickMe", [this] { serveSlate(); }},
                 {"hit", H, "pickMe", [this] { pickUpQuilla(quilla1, 1); }},
                 {"quilla3", H, "keepPhone", [this] { pickUpStuff(); }},
                 {"quilla3", H, "pickMe1", [this] { pickUpQuilla(quilla3, 2); }},
                 {"door", H, "openCupboard", [this] { serveCupboard(); }},
                 {"quilla2", H, "askMom", [this] { serveAskMom(); }},
             });

    DisplayObject& hit = quilla1.child("hit");
    setCharacterProxies({"Dquilla"});
    setDrops(
        {
            {"Dquilla", "pickMe", H, nullptr, hitPlace, [this] { servePlace(); }},
            {"Dquilla", "pickMe1", H, nullptr, hitPlace, [this] { servePlace(); }},
        },
        {
            {"fr_stuff", "keepPhone", H, nullptr, hitStuff, [this] { serveStuff(); }},
            {"fr_pen", "wantPen", H, &quilla1, hit, [this] { servePen(); }},
            {"fr_lolly", "wantLolly", H, &quilla1, hit, [this] { serveLolly(); }},
            {"fr_headPhone", "wantHeadphone", H, &quilla1, hit, [this] { serveHeadphone(); }},
            {"fr_mobile", "wantMobile", H, &quilla1, hit, [this] { serveMobile(); }},
            {"fr_mobile1", "wantMobile1", H, &quilla3, quilla3, [this] { serveRingingMobile(); }},
            {"fr_dress", "wantDress", H, &quilla2, quilla2, [this] { serveDress(); }},
        });

    // `hitDress` is listed among the silent areas and is switched on by the "wantDress" hint. Its
    // hand frame of 0 leaves the pointing hand as it is.
    setHints({
        {H, "keepPhone", 3},
        {H, "openCupboard", 4},
        {H, "askMom", 6},
        {H, "wantDress", 0, &hitDress},
    });

    setHappyRows({
        {quilla1, "clap",
         [this] {
             sounds().stopSound(SOUND_CLAP);
             resetPeraWhileOrder();
             quilla1.gotoAndStop("thinkAnim");
         }},
        {quilla1, "laugh",
         [this] {
             playEffects("stopLaugh");
             resetPeraWhileOrder();
             ask("wantLolly");
         }},
        {quilla3, "laugh1",
         [this] {
             playEffects("stopLaugh");
             resetPeraWhileOrder();
             quilla3.gotoAndStop("normal2");
             loopCntH = 0;
             sounds().stopSound(SOUND_DANCE);
             callTaskUp();
         }},
        {quilla2, "laugh",
         [this] {
             playEffects("stopLaugh");
             resetPeraWhileOrder();
             quilla2.gotoAndStop("normal");
             // The "askMom" pick is listed under the name of `quilla2` itself, not of a part
             // inside it.
             quilla2.takePressesAsWhole();
             ask("askMom");
         }},
        {quilla2, "endLaugh",
         [this] {
             playEffects("stopLaugh");
             endWithLevelUp();
         }},
    });
}

void Step1_Tovarin::decideFirstAction() {
    ask("wantPen");
    // Impatience stays off until the bubble has opened and startWaiting turns it on. The wish just
    // asked is not touched by this.
    H->stopWaiting();
}

// After the task-up's star the phone rings a moment before Quilla turns to it.
void Step1_Tovarin::levelTimers() {
    // Counting from 0, the first three ticks return here and the fourth goes on. The counter is
    // shared, and the "laugh1" row above clears it before the task-up.
    if (!isRing || ++loopCntH < RING_TICKS)
        return;
    loopCntH = 0;
    isRing = false;
    quilla3.gotoAndStop("lookAnim");
    currentQuilla = &quilla3;
    ask("wantMobile1");
}

void Step1_Tovarin::afterTaskUp() {
    playEffects("ring");
    // Frame 2 marks the phone as ringing, which proxyLabel reads when it is picked up. serveStuff
    // sets frame 1 again.
    mobile.gotoAndStop(2);
    isRing = true;
}

// takeDress carries the dress with `door` as its source, and the door's own position is not where
// the dress belongs.
Point Step1_Tovarin::homeOf(DisplayObject& source) const {
    return &source == &door ? DRESS_HOME : source.position();
}

// The phone that rings is carried ringing.
std::string Step1_Tovarin::proxyLabel(const std::string& name) const {
    // The two labels lead to different drops: "fr_mobile" goes to `quilla1` for "wantMobile",
    // "fr_mobile1" to `quilla3` for "wantMobile1". Other names just get the prefix, so "pen"
    // becomes "fr_pen".
    return name == "mobile" && mobile.currentFrame() == 2 ? "fr_mobile1" : "fr_" + name;
}

void Step1_Tovarin::resetPeraAfterServ() {
    served(*H);
}

// The next drawing, taken out of those not made yet.
std::optional<std::string> Step1_Tovarin::getAnim() {
    if (arr2.empty())
        return std::nullopt;
    // `randAct` outlives this call, because drawingDone and serveSlate build their labels from it:
    // "star" gives "fr_star" on the slate and then "fr_eraseAnimstar" for the wiping. With no
    // drawing left it keeps its last value.
    randAct = takeAtRandom(arr2);
    return randAct;
}

} // namespace tovarin
