// Level 3's scene and rules: what can be picked, where each thing goes, the hints, the moods of three askers,
// and the laughs after which the story goes on. The story itself is in Story.cpp, the animations' frames in
// Clips.cpp.

#include "levels/level3/Step3_Tovarin.h"

#include "game/LevelArt.h"
#include "levels/level3/Clips.h"

#include <array>

namespace tovarin {

namespace {

// Maps the effect names used by playEffects and by the key entries in Clips.cpp to sounds. The
// third field turns a row into a stop: "talk" starts SOUND_TALK and "stopTalk" ends the same
// sound, so the two rows must name the same id.
constexpr std::array SOUND_KEYS = {
    SoundKey{"lWatch", SOUND_WATCHR},
    SoundKey{"lTense", SOUND_TENSEDR},
    SoundKey{"lSob", SOUND_SOBR},
    SoundKey{"laughL", SOUND_LAUGHR},
    SoundKey{"mWatch", SOUND_WATCHM},
    SoundKey{"mTense", SOUND_TENSEDM},
    SoundKey{"mSob", SOUND_SOBM},
    SoundKey{"laughM", SOUND_LAUGHM},
    SoundKey{"cap", SOUND_CAP},
    SoundKey{"nock", SOUND_NOCK},
    SoundKey{"door", SOUND_SLIDE},
    SoundKey{"swish", SOUND_SWISH1},
    SoundKey{"walk", SOUND_WALK},
    SoundKey{"ok", SOUND_OK},
    SoundKey{"kiss", SOUND_KISS},
    SoundKey{"milk", SOUND_MILK},
    SoundKey{"sorry", SOUND_OHNO},
    SoundKey{"key", SOUND_KEY},
    SoundKey{"appear", SOUND_APPEAR},
    SoundKey{"surprise", SOUND_SURPRISE},
    SoundKey{"highlight", SOUND_HIGHLIGHT},
    SoundKey{"hello", SOUND_HELLO},
    SoundKey{"hello1", SOUND_HELLO1},
    SoundKey{"hello2", SOUND_HELLO2},
    SoundKey{"talk", SOUND_TALK},
    SoundKey{"mOk", SOUND_MOK},
    SoundKey{"rOk", SOUND_ROK},
    SoundKey{"stopTalk", SOUND_TALK, true},
    SoundKey{"capR", SOUND_CAPR},
    SoundKey{"splash", SOUND_SPLASH},
};

// The mood suffixes are the stages of Quilla's dressing: "normal" on arrival, "normal2" after the
// clothes, "normal3" after the jacket, "normal4" after the scarf and "normal5" after the
// sunglasses. The blank list leaves out ziruz1 and dez1, because those two are in the room from
// the start.
LevelRules roomRules() {
    return {
        .art = levelArt(3),
        .seconds = 240,
        .firstRequestAfter = 10,
        .barFill = {.window = 27},
        .grade = "greatjob",
        .starSlot = &GlobalState::star3,
        .soundKeys = SOUND_KEYS,
        .moodSuffixes = {"", "2", "3", "4", "5"},
        .blank = {"quilla1", "quilla2", "quilla3", "teacher", "ziruz2", "ziruz3", "dez2", "dez3"},
        .silentAreas = {"hitBag", "hitStuff", "hitPlace", "hitDoor", "hitPlace1", "hitPlace2"},
        .teardown = {"btnIcon", "quilla1", "quilla2", "quilla3", "teacher", "ziruz1", "ziruz2", "ziruz3",
                     "dez1", "dez2", "dez3", "knockMc"},
        .putAwayX = -700,
    };
}

// Counted in passes of levelTimers. KNOCK_LOOK must stay below KNOCK_TICKS: the knock ends at the
// latter, so a larger value would never be reached and the friends would not turn to the door.
constexpr int KNOCK_LOOK = 5, KNOCK_TICKS = 10, UPSET_TICKS = 20;

} // namespace

// Each clip reference is bound once by name, after the base has been built with the rules. No
// initializer reads another member, so it does not matter that members are initialised in the
// header's order, with quilla2 first.
Step3_Tovarin::Step3_Tovarin(const Game& game)
    : FriendsLevel(game, "step3", roomRules()), quilla2(child("quilla2")), quilla1(child("quilla1")),
      quilla3(child("quilla3")), ziruz1(child("ziruz1")), ziruz2(child("ziruz2")), ziruz3(child("ziruz3")),
      dez1(child("dez1")), dez2(child("dez2")), dez3(child("dez3")), teacher(child("teacher")),
      door(child("door")), knockMc(child("knockMc")), mcNext(child("mcNext")), bag(child("bag")),
      cap2(child("cap2")), mobile(child("mobile")), btnIcon(child("btnIcon")), hitBag(child("hitBag")),
      hitStuff(child("hitStuff")), hitPlace(child("hitPlace")), hitPlace1(child("hitPlace1")),
      hitPlace2(child("hitPlace2")), hitDoor(child("hitDoor")), Dquilla(child("Dquilla")),
      Djodi1(child("Djodi1")) {
    // What is in the bag appears only in serveBag, and cap2 only once the cap has been thrown, in
    // makeQuillaSad. cap1 is not in this list, since Dez wants it at the very beginning.
    for (const char* thing : {"cloths", "scarf", "cap", "cap2", "bag", "mobile", "gogs", "jacket"})
        child(thing).visible = false;
    addScripts(level3Clips());
    setTables();
}

void Step3_Tovarin::init() {
    Level::init();
    // Only the two friends get a pose here. Quilla gets hers when the knock ends in levelTimers.
    currentDez = &dez1;
    currentZiruz = &ziruz1;
}

// The action name links ask, pick and drop. For the friends' way out, dezComeDone asks "pickMe", a
// tap on ziruz1 starts the carrying, and Djodi1 dropped on hitDoor under "pickMe" runs
// serveFriendsOut. The way back uses "pickMe1" throughout, so the trips cannot be confused. A
// renamed action must change in all these places.
void Step3_Tovarin::setTables() {
    std::vector<Pick> story = glassPicks();
    story.insert(story.end(),
                 {
                     {"door", H, "openDoor", [this] { serveDoor(); }, false},
                     {"quilla1", H, "clickMe", [this] { serveWalkIn(); }},
                     {"quilla2", H, "pickMe", [this] { pickUpQuilla(quilla2, hitPlace, 5); }},
                     {"quilla3", H, "pickMe1", [this] { pickUpQuilla(quilla3, hitPlace2, 11); }},
                     {"ziruz1", L, "pickMe", [this] { pickUpFriends(ziruz1, dez1, 1, hitDoor, 7); }},
                     {"hitDoor", L, "pickMe1", [this] { pickUpFriends(ziruz2, dez2, 2, hitPlace1, 10); }},
                     {"hitBag", H, "dropBag", [this] { takeBag(); }},
                     {"btnIcon", H, "clickButton", [this] { closingTap(btnIcon, false); }, false},
                 });
    // The bag is not among the things to pick, because it is taken through the area hitBag, whose
    // row calls takeBag.
    setPicks({"cap1", "cloths", "jacket", "scarf", "cap", "cap2", "gogs", "mobile"}, std::move(story));

    // These figures are carried while the real poses are blank; Djodi1 stands for both friends at
    // once.
    setCharacterProxies({"Dquilla", "Djodi1"});
    // Characters come first, things second. The same fr_glass has three rows under "wantJuice",
    // told apart by who asks and by the pose it is dropped on.
    setDrops(
        {
            {"Dquilla", "pickMe", H, nullptr, hitPlace, [this] { serveApology(); }},
            {"Dquilla", "pickMe1", H, nullptr, hitPlace2, [this] { serveBackInside(); }},
            {"Djodi1", "pickMe", L, nullptr, hitDoor, [this] { serveFriendsOut(); }},
            {"Djodi1", "pickMe1", L, nullptr, hitPlace1, [this] { serveFriendsIn(); }},
        },
        {
            // The bag goes down where it is to be unpacked, wherever she stands.
            {"fr_bag", "dropBag", H, nullptr, hitStuff, [this] { serveBag(); }},
            {"fr_cap1", "wantCap", M, nullptr, dez1, [this] { serveDezCap(); }},
            {"fr_glass", "wantJuice", M, nullptr, dez1, [this] { serveJuice(dez1); }},
            {"fr_glass", "wantJuice", L, nullptr, ziruz1, [this] { serveJuice(ziruz1); }},
            {"fr_glass", "wantJuice", H, nullptr, quilla2, [this] { serveQuillaJuice(); }},
            {"fr_cloths", "wantCloths", H, nullptr, quilla2, [this] { serveCloths(); }},
            {"fr_jacket", "wantJacket", H, nullptr, quilla2, [this] { serveJacket(); }},
            {"fr_scarf", "wantScarf", H, nullptr, quilla2, [this] { serveScarf(); }},
            {"fr_cap", "wantCap", H, nullptr, quilla2, [this] { serveCap(); }},
            {"fr_gogs", "wantGogs", H, nullptr, quilla2, [this] { serveGogs(); }},
            {"fr_mobile", "wantMobile", H, nullptr, quilla2, [this] { serveMobile(); }},
        });

    // A row may name the area that takes the press, as hitBag and hitDoor do here and in the
    // picks. Ziruz's "pickMe" names none, so hintFor opens her clip itself.
    setHints({
        {H, "clickMe", 3},
        {H, "dropBag", 0, &hitBag},
        {L, "pickMe", 6},
        {L, "pickMe1", 9, &hitDoor},
    });

    // What follows a happy pause, found by Quilla's pose: serveBag sets "clap", serveJacket
    // "clap3" and ziruzFoolDone "laugh5" before they start the pause. A label changed there must
    // change here too, or the story stops after the pause.
    setHappyRows({
        {quilla2, "clap",
         [this] {
             sounds().stopSound(SOUND_CLAP);
             resetPera(*H);
             quilla2.gotoAndStop("fr_viewDez");
             dez1.gotoAndStop("readyDiag");
             ziruz1.gotoAndStop("fr_view1");
         }},
        {quilla2, "clap3",
         [this] {
             sounds().stopSound(SOUND_CLAP);
             resetPera(*H);
             quilla2.gotoAndStop("normal3");
             H->ask("wantScarf");
         }},
        {quilla2, "laugh5",
         [this] {
             // Nobody asks for anything after the laugh; the teacher's entrance carries the story
             // on by calling teacherCame.
             playEffects("stopLaugh");
             resetPera(*H);
             quilla2.gotoAndStop("normal5");
             ziruz3.gotoAndStop("normal");
             dez3.gotoAndStop("normal");
             teacher.gotoAndStop("comeAnim");
             playEffects("appear");
         }},
    });
}

// ---- the frame loop's own steps

// Dez asks first, for her cap.
void Step3_Tovarin::decideFirstAction() {
    resetPera(*M);
    M->ask("wantCap");
}

void Step3_Tovarin::firstSteps() {
    if (!isGlow)
        return;
    std::vector<DisplayObject*> targets;
    if (isGlow3)
        targets.push_back(btnIcon.find("mc"));
    pulse.setGlow(targets);
}

// The opening: a swish, then the school's picture slides away.
void Step3_Tovarin::introTick(int orderWait) {
    // Other values of orderWait do nothing, so the picture starts to move two counts after the
    // swish.
    if (orderWait == 2)
        playEffects("swish");
    else if (orderWait == 4)
        mcNext.gotoAndPlay(2);
}

// Two separate timers. The knock uses loopCnt: at 5 both friends look round, at 10 the count
// returns to 0 and Quilla stands at the door. The upset uses loopCntH, which advances only while
// isTense is set.
void Step3_Tovarin::levelTimers() {
    if (isKnock) {
        ++loopCnt;
        if (loopCnt == KNOCK_LOOK) {
            dez1.gotoAndStop("fr_view1");
            ziruz1.gotoAndStop("fr_view1");
        } else if (loopCnt == KNOCK_TICKS) {
            loopCnt = 0;
            isKnock = false;
            resetPera(*H);
            currentQuilla = &quilla1;
            quilla1.gotoAndStop("ExpNormalBag");
            door.childrenTakePresses = false;
            // Set directly and not through ask, so the hand points at the door in place of a wish.
            // serveDoor has to undo both.
            H->nextAction = "openDoor";
            hud.hand1.gotoAndStop(2);
        }
    }
    // The test is for equality, so the count must start from 0, as makeQuillaSad sees to. On the
    // 20th pass she calms down and asks to be carried to Ziruz.
    if (isTense && ++loopCntH == UPSET_TICKS) {
        quilla2.gotoAndStop("normal4");
        loopCntH = 0;
        isTense = false;
        quilla2.takePressesAsWhole();
        H->ask("pickMe");
    }
}

// Each friend's sounds last as long as her look; Dez stays tense while she looks at the mess.
void Step3_Tovarin::stopLoopSounds() {
    stopQuillaLoopSounds();
    const FriendVoice ziruz{SOUND_WATCHR, SOUND_SOBR, SOUND_TENSEDR},
        dez{SOUND_WATCHM, SOUND_SOBM, SOUND_TENSEDM, "fr_view2"};
    for (const auto& [pose, voice] : {std::pair{currentZiruz, ziruz}, std::pair{currentDez, dez}}) {
        // pickUpFriends has cleared both pose pointers by now, so no pose can tell which loop
        // belongs to it. All three sounds of each friend are stopped, and stopFriendSounds is then
        // given a null pose.
        if (carries("Djodi1"))
            for (const SoundId sound : {voice.watch, voice.sob, voice.tense})
                sounds().stopSound(sound);
        stopFriendSounds(sounds(), pose, voice);
    }
}

// Each asker has a ladder of her own, so one friend's waiting does not worsen another's mood. A
// pose pointer is null while its character is being carried.
void Step3_Tovarin::moods() {
    waitingMood(*H, currentQuilla, ladder);
    waitingMood(*M, currentDez, dezLadder);
    waitingMood(*L, currentZiruz, ziruzLadder);
}

// Ziruz is picked up by a press anywhere on her.
void Step3_Tovarin::hintFor(RequestSide& side) {
    Level::hintFor(side);
    if (&side == L && side.nextAction == "pickMe")
        ziruz1.takePressesAsWhole();
}

// A wrong drop costs everybody who waits.
void Step3_Tovarin::flyBackPenalty() {
    // These ladders are separate from the ones in moods, so wrong drops and plain waiting are
    // counted apart.
    penalizeWaiting(
        {{H, currentQuilla, &flyBackLadder}, {L, currentZiruz, &ziruzFlyBack}, {M, currentDez, &dezFlyBack}});
}

// The story resumes here after the task-up that quillaThinkDone called.
void Step3_Tovarin::afterTaskUp() {
    H->ask("wantMobile");
}

// The next friend to be given juice; once both have had theirs, Quilla dresses.
void Step3_Tovarin::decideRandom() {
    // quillaOkDone fills the list with both friends. If "dez" is drawn first, she asks and "ziruz"
    // remains; serveJuice calls again and Ziruz asks; after her juice the list is empty and Quilla
    // asks for her clothes.
    if (arr2.empty())
        return H->ask("wantCloths");
    const std::string who = takeAtRandom(arr2);
    (who == "dez" ? M : L)->ask("wantJuice");
}

void Step3_Tovarin::returnGlass() {
    // The search order is fixed and does not follow who drank: with g1 and g3 gone, the first call
    // shows g1 and the next g3. With none gone, nothing happens.
    for (const char* name : {"g1", "g2", "g3"})
        if (Clip& glass = child(name); !glass.visible) {
            glass.visible = true;
            glass.gotoAndStop("end");
            return;
        }
}

} // namespace tovarin
