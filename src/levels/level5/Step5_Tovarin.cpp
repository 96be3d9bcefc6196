// Level 5's scene and rules: what can be picked, where each thing goes, the hints, the moods of three askers,
// and the laughs after which the story goes on. The story is in Story.cpp, the close-up in CloseUp.cpp, the
// animations' frames in Clips.cpp.

#include "levels/level5/Step5_Tovarin.h"

#include "game/LevelArt.h"
#include "levels/level5/Clips.h"

#include <array>

namespace tovarin {

namespace {

// "swish" has no row: it is the close-up's, and silent.
constexpr std::array SOUND_KEYS = {
    SoundKey{"appear", SOUND_APPEAR},
    SoundKey{"highlight", SOUND_HIGHLIGHT},
    SoundKey{"wow", SOUND_WOW},
    SoundKey{"swish", std::nullopt}, // the face clip's, silent here
    SoundKey{"mOk", SOUND_MOK},
    SoundKey{"mWatch", SOUND_WATCHM},
    SoundKey{"mTense", SOUND_TENSEDM},
    SoundKey{"mSob", SOUND_SOBM},
    SoundKey{"laughM", SOUND_LAUGHM},
    SoundKey{"lWatch", SOUND_WATCHR},
    SoundKey{"lTense", SOUND_TENSEDR},
    SoundKey{"lSob", SOUND_SOBR},
    SoundKey{"laughL", SOUND_LAUGHR},
    SoundKey{"talk", SOUND_TALK},
    SoundKey{"stopTalk", SOUND_TALK, true},
    SoundKey{"mBeauty", SOUND_MBEAUTYFUL},
    SoundKey{"lBeauty", SOUND_JBEAUTYFUL},
    SoundKey{"milk", SOUND_MILK},
    SoundKey{"kiss", SOUND_KISS},
    SoundKey{"rOk", SOUND_ROK},
};

// The mood suffixes hold the three numbered looks and the make-up looks. L, E and B can each be on
// or off, which gives 2 x 2 x 2 = 8 looks with the bare "", and the letters keep the order L, E, B
// whatever the player puts on first. Another kind of make-up would need its combinations listed
// here too.
LevelRules dressingRules() {
    return {
        .art = levelArt(5),
        .seconds = 300,
        .firstRequestAfter = 10,
        .barFill = {.window = 24},
        .grade = "greatjob",
        .starSlot = &GlobalState::star4,
        .selectionOnTaskUp = true,
        .soundKeys = SOUND_KEYS,
        .moodSuffixes = {"", "1", "2", "3", "L", "E", "B", "LE", "LB", "EB", "LEB"},
        .blank = {"quilla1", "quilla2", "quilla3", "ziruz2", "dez2"},
        .silentAreas = {"hitPlace", "hitPlace1", "hitPlace2", "hitPlace3", "hitG", "hitR", "hitGL", "hitGR",
                        "hitRL", "hitRR"},
        .teardown = {"quilla1", "quilla2", "quilla3", "ziruz1", "ziruz2", "dez1", "dez2", "zoomMc",
                     "btnIcon"},
        .steppingSources = {"nailPaint"},
        .putAwayX = -700,
        .resetKeepsPasses = true,
    };
}

} // namespace

// The clips are looked up by name once and kept as references. The tables built at the end capture
// this and point at those clips, so setTables() must come after the references are bound, and the
// level must stay where it was constructed.
Step5_Tovarin::Step5_Tovarin(const Game& game)
    : FriendsLevel(game, "step5", dressingRules()), quilla3(child("quilla3")), liner(child("liner")),
      lipstick1(child("lipstick1")), quilla1(child("quilla1")), quilla2(child("quilla2")),
      ziruz1(child("ziruz1")), ziruz2(child("ziruz2")), dez1(child("dez1")), dez2(child("dez2")),
      nailPaint(child("nailPaint")), table1(child("table1")), lipstick(child("lipstick")),
      dress(child("dress")), bag(child("bag")), gogs(child("gogs")), brush(child("brush")),
      pallate(child("pallate")), box(child("box")), liner1(child("liner1")), zoomMc(child("zoomMc")),
      btnIcon(child("btnIcon")), hitPlace(child("hitPlace")), hitPlace1(child("hitPlace1")),
      hitPlace2(child("hitPlace2")), hitPlace3(child("hitPlace3")), hitG(child("hitG")), hitR(child("hitR")),
      hitGL(child("hitGL")), hitGR(child("hitGR")), hitRL(child("hitRL")), hitRR(child("hitRR")),
      Dquilla(child("Dquilla")) {
    addScripts(level5Clips());
    setTables();
}

void Step5_Tovarin::init() {
    Level::init();
    // Done in init() and not in the constructor, so the gogs are hidden again each time the level
    // is set up.
    gogs.visible = false;
}

// A carried thing needs matching rows in two tables. For the nail paint, the pick row takes
// "nailPaint" while L wants "wantPaint", and the drop row serves "fr_nailPaint" on ziruz1 for the
// same side and request. If the two disagree, the thing can be picked up but not served.
void Step5_Tovarin::setTables() {
    const auto take = [this] { attachDragObject(); };
    std::vector<Pick> story = glassPicks();
    // The box serves two requests, so the one H is waiting for decides which jewel is taken.
    // "wantTattoo" has no drop row below, since dropFirst() handles the face paint.
    story.insert(story.end(),
                 {
                     {"nailPaint", L, "wantPaint", take},
                     {"brush", H, "wantBrush", [this] { takeBrush(); }},
                     {"hitBox", H, "wantEars", [this] { takeJewel("ears"); }},
                     {"hitBox", H, "wantNeck", [this] { takeJewel("neck"); }},
                     {"liner1", H, "wantTattoo", [this] { openCloseUp(); }},
                     {"quilla1", H, "pickMe", [this] { pickUpQuilla(quilla1, 1, hitPlace, 3); }},
                     {"quilla2", H, "pickMe1", [this] { pickUpQuilla(quilla2, 2, hitPlace1, 4); }},
                     {"hitPlace2", H, "pickUs", [this] { takeThree(); }, false},
                     {"btnIcon", H, "clickButton", [this] { closingTap(btnIcon, true); }, false},
                 });
    // The names in the first list have no request beside them; what they are good for is tested by
    // their drop rows, such as "fr_capL" with "wantCap".
    setPicks({"capL", "capM", "lipstick", "lipstick1", "liner", "dress"}, std::move(story));

    // Lipstick, liner, ears and neck aim at this area inside quilla3, whereas the dress and her
    // juice are dropped on quilla2 as a whole.
    DisplayObject& hit = quilla3.child("hit");
    setCharacterProxies({"Dquilla"});
    setDrops(
        {
            {"Dquilla", "pickMe", H, nullptr, hitPlace, [this] { serveAtTable(); }},
            {"Dquilla", "pickMe1", H, nullptr, hitPlace1, [this] { serveAtMirror(); }},
            {"Dquilla", "pickUs", H, nullptr, hitPlace3, [this] { serveTogether(); }},
        },
        {
            // The blusher brush is dipped before it goes on her face.
            {"fr_brush", "wantBrush", H, nullptr, pallate, [this] { servePalette(); }},
            {"fr_capL", "wantCap", L, nullptr, ziruz1, [this] { serveCap(*L, ziruz1); }},
            {"fr_capM", "wantCap", M, nullptr, dez1, [this] { serveCap(*M, dez1); }},
            {"fr_glass", "wantJuice", M, nullptr, dez1, [this] { serveFriendJuice(*M, dez1); }},
            {"fr_glass", "wantJuice", L, nullptr, ziruz1, [this] { serveFriendJuice(*L, ziruz1); }},
            {"fr_glass", "wantJuice", H, nullptr, quilla2, [this] { serveQuillaJuice(); }},
            {"fr_lipstick", "wantLipstick", M, nullptr, dez1, [this] { serveLipstick(); }},
            {"fr_nailPaint", "wantPaint", L, nullptr, ziruz1, [this] { servePaint(); }},
            {"fr_dress", "wantDress", H, nullptr, quilla2, [this] { serveDress(); }},
            {"fr_lipstick1", "wantLipstick", H, nullptr, hit, [this] { serveMakeUp("lipstickAnim", 'L'); }},
            {"fr_liner", "wantLiner", H, nullptr, hit, [this] { serveMakeUp("linerAnim", 'E'); }},
            {"fr_ears", "wantEars", H, nullptr, hit, [this] { serveEars(); }},
            {"fr_neck", "wantNeck", H, nullptr, hit, [this] { serveNeck(); }},
        });

    // She laughs after the blusher with whatever else is on her face already.
    const auto afterBlusher = [this] {
        playEffects("stopLaugh");
        resetPera(*H);
        // B must be added before the label is built. If she wore only lipstick she laughed at
        // "laughL"; makeUp then becomes "LB" and she rests at "normalLB". That is why the four
        // rows that use this lambda name only looks without B.
        putOn('B');
        quilla3.gotoAndStop("normal" + makeUp);
        decideRandomAct();
    };
    setHints({
        {H, "pickMe", 2},
        {H, "pickUs", 0, &hitPlace2},
    });

    // The rows are told apart by clip and label, so quilla2 can laugh twice in the story and go on
    // differently: "laugh1" leads to a new request, "laugh2" to an animation.
    setHappyRows({
        {quilla2, "laugh1",
         [this] {
             playEffects("stopLaugh");
             resetPera(*H);
             quilla2.gotoAndStop("normal1");
             // quilla2 has to react to a press anywhere on her, since she is the source of the
             // "pickMe1" row that carries her to hitPlace1.
             quilla2.takePressesAsWhole();
             H->ask("pickMe1");
         }},
        {quilla2, "laugh2",
         [this] {
             playEffects("stopLaugh");
             resetPera(*H);
             ziruz2.gotoAndStop("fr_view1");
             dez2.gotoAndStop("fr_view1");
             // Nothing is asked here, so the story waits for the animation at "goDiag" to carry it
             // on.
             quilla2.gotoAndStop("goDiag");
         }},
        {quilla3, "laugh", afterBlusher},
        {quilla3, "laughL", afterBlusher},
        {quilla3, "laughE", afterBlusher},
        {quilla3, "laughLE", afterBlusher},
        {quilla3, "clap2",
         [this] {
             sounds().stopSound(SOUND_CLAP);
             resetPera(*H);
             // The bubble is filled by hand and not through ask(), because it only shows a thought
             // and there is nothing to serve. The story goes on from the thinking animation, whose
             // cue calls thinkDone().
             H->bubble.child("hint").gotoAndStop("fr_think1");
             H->bubble.gotoAndPlay(2);
             loopCntH = 0;
             quilla3.gotoAndStop("thinkAnim1");
         }},
    });
}

// ---- the frame loop's own steps

void Step5_Tovarin::decideFirstAction() {
    resetPera(*M);
    resetPera(*H);
    // Both friends are entered before the draw that follows.
    arr2 = {"dez", "ziruz"};
    decideRandom();
}

// The pots glow while a colour is to be chosen, and the closing button while it waits.
void Step5_Tovarin::afterClock() {
    // isGlow is the master switch: the three numbered flags do nothing without it. Returning here
    // also means that the pulse is not updated any more, so whoever switches the glow off must
    // clear the clips as well, as dropFirst() does with GlowPulse::clear().
    if (!isGlow)
        return;
    std::vector<DisplayObject*> targets;
    // The face is looked up only if the close-up holds one, since face() relies on it being there.
    // After green is done first, isGlow2 alone is set and just redMc pulses.
    if (zoomMc.find("mc")) {
        if (isGlow1)
            targets.push_back(face().find("greenMc"));
        if (isGlow2)
            targets.push_back(face().find("redMc"));
    }
    if (isGlow3)
        targets.push_back(btnIcon.find("mc"));
    pulse.setGlow(targets);
}

// Each friend has a separate set of watching, sobbing and tense sounds. They must match the rows
// in SOUND_KEYS, where the "l" keys of ziruz lead to sounds ending in R and the "m" keys of dez to
// those ending in M.
void Step5_Tovarin::stopLoopSounds() {
    stopQuillaLoopSounds();
    stopFriendSounds(sounds(), &ziruz1, {SOUND_WATCHR, SOUND_SOBR, SOUND_TENSEDR});
    stopFriendSounds(sounds(), &dez1, {SOUND_WATCHM, SOUND_SOBM, SOUND_TENSEDM});
}

void Step5_Tovarin::moods() {
    // Quilla is passed through currentQuilla because she appears as different clips in the course
    // of the story, while the friends wait as dez1 and ziruz1. Each asker has a ladder of their
    // own, so one can lose patience without moving the others.
    waitingMood(*H, currentQuilla, ladder);
    waitingMood(*M, &dez1, dezLadder);
    waitingMood(*L, &ziruz1, ziruzLadder);
}

// A wrong drop costs everybody who waits.
void Step5_Tovarin::flyBackPenalty() {
    // The wrong drops use ladders separate from those in moods(), so a mistake and a long wait are
    // counted apart.
    penalizeWaiting(
        {{H, currentQuilla, &flyBackLadder}, {M, &dez1, &dezFlyBack}, {L, &ziruz1, &ziruzFlyBack}});
}

void Step5_Tovarin::afterTaskUp() {
    // The answer is the "hitPlace2" row, where takeThree() picks them up, and the drop on
    // hitPlace3 then runs serveTogether().
    H->ask("pickUs");
}

} // namespace tovarin
