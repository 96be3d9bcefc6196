// Level 2's scene and rules: what can be picked, where each thing goes, the hints, the moods of two askers,
// and the laughs after which the story goes on. The story itself is in Story.cpp, the animations' frames in
// Clips.cpp.

#include "levels/level2/Step2_Tovarin.h"

#include "game/LevelArt.h"
#include "levels/level2/Clips.h"

#include <array>

namespace tovarin {

namespace {

/// Her moods come once for each set of clothes that she waits in.
const std::vector<std::string> MOOD_SUFFIXES = {"", "1", "2", "3", "4", "5"};

// talk and stopTalk name the same sound and differ only in the third value, so that flag has to
// stay with its row.
constexpr std::array SOUND_KEYS = {
    SoundKey{"mLaugh", SOUND_MLAUGH},
    SoundKey{"happy", SOUND_HAPPY},
    SoundKey{"chutki", SOUND_CHUTKI},
    SoundKey{"superb", SOUND_SUPERB},
    SoundKey{"photo", SOUND_PHOTO},
    SoundKey{"neg", SOUND_NEGATIVE},
    SoundKey{"no", SOUND_NO},
    SoundKey{"yes", SOUND_YES},
    SoundKey{"ok", SOUND_OK},
    SoundKey{"wow", SOUND_WOW},
    SoundKey{"thank", SOUND_THANK},
    SoundKey{"talk", SOUND_TALK},
    SoundKey{"stopTalk", SOUND_TALK, true},
    SoundKey{"walk", SOUND_WALK},
    SoundKey{"slide", SOUND_SLIDE},
    SoundKey{"clock", SOUND_CLOCK},
    SoundKey{"appear", SOUND_APPEAR},
    SoundKey{"mall", SOUND_MALL},
};

LevelRules mallRules() {
    // Designated initializers must keep the order in which LevelRules declares its members. The
    // blank list leaves out mom1 and quilla1, the two poses that init() makes current, while the
    // teardown list has them, along with the room and the clock's hand clip.
    return {
        .art = levelArt(2),
        .seconds = 360,
        .firstRequestAfter = 10,
        .barFill = {.window = 26},
        .grade = "greatjob",
        .starSlot = &GlobalState::star2,
        .selectionOnNext = false,
        .soundKeys = SOUND_KEYS,
        .moodSuffixes = MOOD_SUFFIXES,
        .blank = {"mom2", "mom3", "mom4", "mom6", "quilla2", "quilla3", "quilla4", "quilla7", "quilla10",
                  "room.quilla5", "room.quilla9", "room.quilla11"},
        .silentAreas = {"hitShelf", "hitCapRack", "hitMirror", "hitBag", "hitDressRack", "hitRoom",
                        "hitRoomRed", "hitMom", "hitShoes", "hitJwel1", "hitNeck", "hitMomN", "hitShoesN",
                        "hitEarings", "hitShoesTry"},
        .teardown = {"mom1", "mom2", "mom3", "mom4", "mom6", "quilla1", "quilla2", "quilla3", "quilla4",
                     "quilla7", "quilla10", "room.quilla5", "room.quilla9", "room.quilla11", "room",
                     "clock.clock1"},
        .steppingSources = {"cap", "gogs"},
        .ambience = SOUND_MALL,
    };
}

// While her mother asks first, Quilla has nothing to wait for: she only glances up now and then, and back.
std::vector<MoodLadder::Rung> introRungs() {
    std::vector<MoodLadder::Rung> rungs;
    // Each set of clothes gets five rungs, from one label to the next. The third value stays
    // without the suffix, so all sets share the same words there.
    for (const std::string& suffix : MOOD_SUFFIXES) {
        rungs.push_back({"normal" + suffix, "watch" + suffix, "watch"});
        // The plain set closes its circle here: normal goes to watch and watch back to normal, so
        // from these two she never gets to tense. A numbered set does sink: normal1, watch1,
        // tense1, sobbing1, then back and forth between the last two.
        if (suffix.empty())
            rungs.push_back({"watch", "normal", ""});
        else
            rungs.push_back({"watch" + suffix, "tense" + suffix, "tense"});
        rungs.push_back({"tense" + suffix, "sobbing" + suffix, "sob"});
        rungs.push_back({"sobbing" + suffix, "tense" + suffix, "tense"});
        // No rung of this ladder leads into crying. A pose that is already there eases to sobbing
        // and then joins the swing with tense.
        rungs.push_back({"crying" + suffix, "sobbing" + suffix, "sob"});
    }
    return rungs;
}

// The mother keeps her patience better: she turns tense once and stays so, without a word.
std::vector<MoodLadder::Rung> momRungs() {
    // No rung starts at tense or tense1, which is what makes her stay there. mom1 and mom2 wait in
    // normal, mom3 in normal1; a pose that waits under another label needs its own rung.
    return {{"normal", "tense", ""}, {"normal1", "tense1", ""}};
}

/// The hint frame that points at each free item Quilla may ask for.
struct ItemHint {
    // The key is compared with Quilla's nextAction, the label with the frame that Dobject stands
    // at. Both view string literals, which live as long as the program.
    std::string_view key, label;
    int frame;
};
// Of the six free picks in setTables() these three have a row here; the white, red and green
// dresses have none.
constexpr std::array ITEM_HINTS = {
    ItemHint{"wantGogs", "fr_gogs", 22},
    ItemHint{"wantScarf", "fr_scarf", 23},
    ItemHint{"wantCap", "fr_cap", 26},
};

} // namespace

Step2_Tovarin::Step2_Tovarin(const Game& game)
    : Level(game, "step2", mallRules()), room(child("room")), quilla11(child("room.quilla11")),
      bottle1(child("bottle1")), bottle2(child("bottle2")), neckCnt2(child("neckCnt2")),
      introLadder(introRungs(), waitingFrameRungs(), {""}), momLadder(momRungs(), {}, {""}),
      quilla1(child("quilla1")), quilla2(child("quilla2")), quilla3(child("quilla3")),
      quilla4(child("quilla4")), quilla7(child("quilla7")), quilla10(child("quilla10")),
      quilla5(child("room.quilla5")), quilla9(child("room.quilla9")), mom1(child("mom1")),
      mom2(child("mom2")), mom3(child("mom3")), mom4(child("mom4")), mom6(child("mom6")),
      waitClock(child("clock")), clock1(child("clock.clock1")), wdress(child("wdress")),
      pdress(child("pdress")), shoe1(child("shoe1")), Dquilla(child("Dquilla")), Dmom(child("Dmom")),
      hitShelf(child("hitShelf")), hitCapRack(child("hitCapRack")), hitMirror(child("hitMirror")),
      hitBag(child("hitBag")), hitDressRack(child("hitDressRack")), hitRoom(child("hitRoom")),
      hitRoomRed(child("hitRoomRed")), hitMom(child("hitMom")), hitShoes(child("hitShoes")),
      hitJwel1(child("hitJwel1")), hitNeck(child("hitNeck")), hitMomN(child("hitMomN")),
      hitShoesN(child("hitShoesN")), hitEarings(child("hitEarings")), hitShoesTry(child("hitShoesTry")) {
    // M has to be set before setTables(), because the rows there copy the pointer as it is at that
    // moment.
    M = &addSide("bubbleM");
    addScripts(level2Clips(*this));
    // Every clip reference is bound by now, which the tables need, since they hold hit areas and
    // poses as targets.
    setTables();
}

void Step2_Tovarin::init() {
    Level::init();
    // currentMom and currentQuilla name the pose that each of them stands in. Picking one of them
    // up sets hers to null, and serving the drop names the new pose.
    currentMom = &mom1;
    currentQuilla = &quilla1;
    playEffects("mall");
    waitClock.visible = false;
    // Both items are still to be tried. serveCap() and serveScarf() read from this list whether
    // theirs was the first or the last, so it must be full before the cap wall is reached.
    arr2 = {"cap", "scarf"};
}

void Step2_Tovarin::setTables() {
    // The first list can be picked freely; a row below it answers when its side has that wish, so
    // one clip can serve several: quilla1 has five rows. Keys are unique per side only, as both
    // sides have a pickMe1. In the first row pickUpMom(mom1, 1, 2, hitShelf) blanks mom1 and
    // carries Dmom towards hitShelf with trip 1 and hint frame 2.
    setPicks({"cap", "scarf", "gogs", "wdress", "rdress", "gdress"},
             {
                 {"mom1", M, "pickMe", [this] { pickUpMom(mom1, 1, 2, hitShelf); }},
                 {"quilla1", H, "pickMe", [this] { pickUpQuilla(quilla1, 0, 3, hitCapRack); }},
                 {"quilla2", H, "pickMe1", [this] { pickUpQuilla(quilla2, 2, 4, hitMirror); }},
                 {"quilla3", H, "takeMobile", [this] { serveTakeMobile(); }},
                 {"quilla3", H, "keepPhone", [this] { serveKeepPhone(); }},
                 {"quilla3", H, "takeStuff", [this] { pickUpStuff(); }},
                 {"quilla3", H, "pickMe2", [this] { pickUpQuilla(quilla3, 1, 7, hitDressRack); }},
                 {"hitRoom", H, "openRoom", [this] { serveOpenRoom(); }},
                 {"quilla4", H, "changeRed", [this] { pickUpQuilla(quilla4, 8, 25, hitRoomRed); }},
                 {"quilla1", H, "saeIt", [this] { serveSaeIt(); }},
                 {"quilla1", H, "goQuilla1", [this] { serveGoQuilla1(); }},
                 {"mom2", M, "pickMe1", [this] { pickUpMom(mom2, 1, 9, hitMom); }},
                 {"pdress", M, "wantDress", [this] { takePartyDress(); }},
                 {"quilla1", H, "goQuilla2", [this] { serveGoQuilla2(); }},
                 {"mom1", M, "pickMe2", [this] { pickUpMom(mom1, 1, 10, hitShoes); }},
                 {"quilla1", H, "pickMe4", [this] { pickUpForJewels(); }},
                 {"hitNeck", H, "wantNeck1", [this] { takeJewel("fr_neck1", neckCnt2.currentFrame() + 1); }},
                 {"hitNeck", H, "wantNeck2", [this] { takeJewel("fr_neck2", 3); }},
                 {"hitNeck", H, "wantEars", [this] { takeJewel("fr_ears", 4); }},
                 {"hitEarings", H, "takeEars", [this] { takeEarrings(); }},
                 {"mom3", M, "pickMe3", [this] { pickUpMom(mom3, 2, 13, hitMomN); }},
                 {"hitJwel1", H, "tryShoes", [this] { pickUpForShoes(); }},
                 {"hitShoesN", H, "wantShoeTrial", [this] { takeShoes(); }},
             });

    // These are the clips that pickUpQuilla() and pickUpMom() carry in place of the blanked pose,
    // and the drop rows below refer to them by these names.
    setCharacterProxies({"Dquilla", "Dmom"});
    // In the first list, key and target must agree with the pick row that starts the trip: pickMe1
    // of the mother is carried towards hitMom and served at hitMom. In the second, the wish tells
    // two uses of one thing apart: fr_ears serves wantEars at the first try and takeEars when they
    // are put on properly. The party dress is the mother's wish, yet it is dropped on Quilla.
    setDrops(
        {
            {"Dmom", "pickMe", M, nullptr, hitShelf, [this] { serveShelf(); }},
            {"Dmom", "pickMe1", M, nullptr, hitMom, [this] { serveMomToQuilla(); }},
            {"Dmom", "pickMe2", M, nullptr, hitShoes, [this] { serveShoeShelf(); }},
            {"Dmom", "pickMe3", M, nullptr, hitMomN, [this] { serveMomAtCounter(); }},
            {"Dquilla", "pickMe", H, nullptr, hitCapRack, [this] { serveCapRack(); }},
            {"Dquilla", "pickMe1", H, nullptr, hitMirror, [this] { serveMirror(); }},
            {"Dquilla", "pickMe2", H, nullptr, hitDressRack, [this] { serveDressRack(); }},
            {"Dquilla", "changeRed", H, nullptr, hitRoomRed, [this] { serveChangeRed(); }},
            {"Dquilla", "pickMe4", H, nullptr, hitJwel1, [this] { serveJewelCounter(); }},
            {"Dquilla", "tryShoes", H, nullptr, hitShoesTry, [this] { serveShoeSeat(); }},
        },
        {
            // Her things go into the bag wherever she stands; everything else needs her at the right spot.
            {"fr_stuff", "takeStuff", H, nullptr, hitBag, [this] { serveStuff(); }},
            {"fr_cap", "wantCap", H, &quilla2, quilla2, [this] { serveCap(); }},
            {"fr_scarf", "wantScarf", H, &quilla2, quilla2, [this] { serveScarf(); }},
            {"fr_gogs", "wantGogs", H, &quilla3, quilla3, [this] { serveGogs(); }},
            {"fr_wdress", "wantWhiteDress", H, &quilla4, quilla4, [this] { serveWhiteDress(); }},
            {"fr_rdress", "wantRedDress", H, &quilla4, quilla4, [this] { serveRedDress(); }},
            {"fr_gdress", "wantGreenDress", H, &quilla1, quilla1, [this] { serveGreenDress(); }},
            {"fr_pdress", "wantDress", M, &quilla1, quilla1, [this] { servePartyDress(); }},
            {"fr_neck1", "wantNeck1", H, &quilla7, hitJwel1, [this] { serveNeck1(); }},
            {"fr_neck2", "wantNeck2", H, &quilla7, hitJwel1, [this] { serveNeck2(); }},
            {"fr_ears", "wantEars", H, &quilla7, hitJwel1, [this] { serveEars(); }},
            {"fr_ears", "takeEars", H, &quilla7, hitJwel1, [this] { serveTakeEars(); }},
            {"fr_shoes", "wantShoeTrial", H, &quilla1, quilla1, [this] { serveShoeTrial(); }},
        });

    // The wishes for cap, scarf and sunglasses are missing here because their hand depends on what
    // is being carried; hintFor() adds it from ITEM_HINTS. The areas named in three rows stop
    // taking presses once used, in serveOpenRoom(), takeEarrings() and takeShoes().
    setHints({
        {M, "wantDress", 24},
        {H, "takeMobile", 5},
        {H, "keepPhone", 5},
        {H, "takeStuff", 5},
        {H, "goQuilla1", 5},
        {H, "goQuilla2", 5},
        {H, "openRoom", 8, &hitRoom},
        {H, "takeEars", 19, &hitEarings},
        {H, "wantEars", 28},
        {H, "wantShoeTrial", 0, &hitShoesN},
    });

    // The pose and label that a story step sets before its pause choose the row, so a label
    // changed there must be changed here too. Each row silences its laugh or clap before the story
    // moves on.
    setHappyRows({
        {quilla2, "laugh2",
         [this] {
             // The cap came first, so arr2 still holds the scarf, and erasing the front is valid:
             // serveCap() chooses laugh2 only when the list is not empty. The list is empty
             // afterwards, which makes serveScarf() choose clap3.
             playEffects("stopLaugh");
             resetPera(*H);
             quilla2.gotoAndStop("normal2");
             arr2.erase(arr2.begin());
             ask("wantScarf");
         }},
        {quilla2, "laugh3",
         [this] {
             // Cap after scarf: arr2 is already empty, so nothing is erased and she asks to go on
             // to the mirror.
             playEffects("stopLaugh");
             resetPera(*H);
             quilla2.gotoAndStop("normal3");
             ask("pickMe1");
         }},
        {quilla2, "clap1",
         [this] {
             // The reverse order: the scarf came first, the cap is what arr2 still holds, and it
             // is asked for next.
             sounds().stopSound(SOUND_CLAP);
             resetPera(*H);
             quilla2.gotoAndStop("normal1");
             arr2.erase(arr2.begin());
             ask("wantCap");
         }},
        {quilla10, "clap",
         [this] {
             // No wish follows, as serveShoeTrial() has already ended picking; the mother's
             // animation takes over.
             sounds().stopSound(SOUND_CLAP);
             resetPera(*H);
             mom6.gotoAndStop("hurryDiag");
             quilla10.gotoAndStop("fr_view1");
         }},
        {quilla2, "clap3",
         [this] {
             sounds().stopSound(SOUND_CLAP);
             resetPera(*H);
             quilla2.gotoAndStop("normal3");
             ask("pickMe1");
         }},
        {quilla3, "laughPhone",
         [this] {
             playEffects("stopLaugh");
             resetPera(*H);
             quilla3.gotoAndStop("ExpNormalPhone");
             ask("keepPhone");
         }},
        {quilla1, "laugh4",
         [this] {
             // The mother goes back to normal, the label where her ladder starts, because
             // afterTaskUp() makes her the next asker and mom1 is still her current pose.
             playEffects("stopLaugh");
             resetPera(*H);
             quilla1.gotoAndStop("normal4");
             mom1.gotoAndStop("normal");
             callTaskUp();
         }},
        {quilla7, "laughMom",
         [this] {
             playEffects("stopLaugh");
             resetPera(*H);
             quilla7.gotoAndStop("fr_view1");
             mom4.gotoAndStop("shoesDiag");
         }},
        {quilla10, "endLaugh",
         [this] {
             playEffects("stopLaugh");
             endWithLevelUp();
         }},
    });
}

// The mother asks first; until she has been put at the shelf, Quilla only looks about.
void Step2_Tovarin::decideFirstAction() {
    // Until serveShelf() clears it, this flag makes moods() use introLadder for Quilla.
    isExpFlag = true;
    askMom("pickMe");
}

// Her reflection goes on even under the pause screen, so the mirror never shows a stale picture.
void Step2_Tovarin::alwaysTick() {
    // Comparing first means a jump only when the label changes, not on every tick. This reflection
    // has no switch: it follows quilla3 even to blank when she is picked up.
    if (const std::string& label = quilla3.currentLabel(); quilla5.currentLabel() != label)
        quilla5.gotoAndStop(label);
    // quilla9 copies only between afterPartyDress() and pickUpForJewels(). Without the flag it
    // would also show quilla1's later poses, such as normal5 at the shoe seat.
    if (const std::string& label = quilla1.currentLabel(); isMirror && quilla9.currentLabel() != label)
        quilla9.gotoAndStop(label);
}

void Step2_Tovarin::moods() {
    // While the mother's first wish is open, introLadder runs whether or not Quilla waits. After
    // that, ladder runs here only while she is not waiting.
    if (!H->isWaiting || isExpFlag)
        quillaReaction(isExpFlag ? introLadder : ladder);
    waitingMood(*M, currentMom, momLadder);
}

// No hand towards the item that she asks for when it is already in hand.
void Step2_Tovarin::hintFor(RequestSide& side) {
    // The base goes first, so that the item's frame set below is the one that stays on the hand.
    Level::hintFor(side);
    if (&side != H)
        return;
    // Only the wanted item holds the hand back: with wantCap open and the scarf carried, frame 26
    // still shows.
    for (const ItemHint& hint : ITEM_HINTS)
        if (side.nextAction == hint.key && !(carries("Dobject") && Dobject.isAt(hint.label)))
            hud.hand1.gotoAndStop(hint.frame);
}

// Picking up what she asks for makes its hint redundant.
void Step2_Tovarin::actProp() {
    // With the hint for wantScarf open, picking up the scarf sets the hand to frame 1, while
    // picking up the cap leaves it at 23.
    for (const ItemHint& hint : ITEM_HINTS)
        if (H->nextAction == hint.key && opened(*H) && Dobject.isAt(hint.label))
            hud.hand1.gotoAndStop(1);
}

// A wrong drop costs the asker's patience: the bar drops, and whoever waits shows it at once.
void Step2_Tovarin::flyBackPenalty() {
    // The mother falls by the same ladder as when she waits; Quilla has flyBackLadder for this,
    // not one of the two that moods() uses.
    penalizeWaiting({{M, currentMom, &momLadder}, {H, currentQuilla, &flyBackLadder}});
}

// The wanted item is back where it was: the hint points at it again.
void Step2_Tovarin::afterFlyBack() {
    // This undoes actProp() under the same test. After a wrong item comes back nothing changes,
    // since its pick never took the hint away.
    for (const ItemHint& hint : ITEM_HINTS)
        if (H->nextAction == hint.key && opened(*H) && Dobject.isAt(hint.label))
            hud.hand1.gotoAndStop(hint.frame);
}

void Step2_Tovarin::afterTaskUp() {
    // Runs after the callTaskUp() of the laugh4 row. This pickMe2 is the mother's, from mom1 to
    // hitShoes; Quilla's wish of the same name belongs to the dress rail.
    askMom("pickMe2");
}

// The next thing to try at the cap wall, taken out of those not tried yet.
void Step2_Tovarin::decideRandomOrder() {
    // If this takes the cap, arr2 is left with the scarf, and the laugh after the cap asks for it
    // directly, so the draw is made once per visit.
    const std::string item = takeAtRandom(arr2);
    quilla2.gotoAndStop(item == "cap" ? "lookCap" : "lookScarf");
}

} // namespace tovarin
