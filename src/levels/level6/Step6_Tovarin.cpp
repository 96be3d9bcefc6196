// Level 6's scene and rules: the story's taps and drops, the hints, the moods of the heroine and the teacher,
// the ribbon shower and the laughs after which the show goes on. The story itself is in Story.cpp, the
// animations' frames in Clips.cpp.

#include "levels/level6/Step6_Tovarin.h"

#include "game/LevelArt.h"
#include "levels/level6/Clips.h"

#include <array>

namespace tovarin {

namespace {

constexpr std::array SOUND_KEYS = {
    SoundKey{"crowd", SOUND_CROWD},   SoundKey{"walk", SOUND_WALK},     SoundKey{"cclap", SOUND_CCLAP},
    SoundKey{"capR", SOUND_CAPR},     SoundKey{"appear", SOUND_APPEAR}, SoundKey{"camera", SOUND_PHOTOC},
    SoundKey{"photo", SOUND_PHOTO},   SoundKey{"shower", SOUND_SHOWER}, SoundKey{"laughL", SOUND_LAUGHL},
    SoundKey{"laughR", SOUND_LAUGHR}, SoundKey{"magic", SOUND_MAGIC},   SoundKey{"blast", SOUND_BLAST},
};

LevelRules finaleRules() {
    std::vector<std::string> cast = {"teacher2"};
    for (const char* who : {"rozi", "dado", "dez", "ziruz"})
        for (const char* place : {"1", "2", "3"})
            cast.push_back(std::string(who) + place);
    for (const char* place : {"1", "2", "3", "4"})
        cast.push_back(std::string("quilla") + place);
    std::vector<std::string> teardown = cast;
    teardown.insert(teardown.begin(), "teacher1");
    teardown.push_back("photoMc");
    return {
        .art = levelArt(6),
        .firstRequestAfter = 10,
        .barFill = {.window = 24},
        .grade = "greatjob",
        .starSlot = &GlobalState::star4,
        .selectionOnNext = true,
        .soundKeys = SOUND_KEYS,
        .moodSuffixes = {""},
        .blank = cast,
        .silentAreas = {"hitPlace", "hitRozi", "hitDado", "hitPlace1", "hitShoes", "hitPlace2", "hitPlace3"},
        .teardown = teardown,
        .putAwayX = -700,
        .goesOn = true,
        .carriedHeroine = "Djodi",
    };
}

// On the stage Quilla only glances about while she waits, in her own shoes and in the new ones; the teacher
// is patient for longer than at the first show.
ShowRules secondShow() {
    return {
        .teacherPatience = 150,
        .track = MUSIC_INGAME6,
        .musicVolume = 80,
        .entrance = "quilla4",
        .lineBubble = {401.55, 222},
        .glanceSuffixes = {"", "1"},
        .save = saveIntoDocuments("zoreQuillaGames"),
    };
}

/// Ticks that the ribbons fall.
constexpr int RIBBON_TICKS = 10;

} // namespace

Step6_Tovarin::Step6_Tovarin(const Game& game)
    : ShowLevel(game, "step6", finaleRules(), secondShow()), quilla2(child("quilla2")),
      quilla3(child("quilla3")), ribbons(child("ribbons")), Dshoes(child("Dshoes")),
      hitShoes(child("hitShoes")), hitPlace3(child("hitPlace3")) {
    addScripts(level6Clips());
    setTables();
}

void Step6_Tovarin::setTables() {
    std::vector<Pick> picks = openingPicks();
    picks.insert(picks.end(), {
                                  {"hitPlace3", H, "pickMe1", [this] { pickUpFive(); }},
                                  {"hitShoes", H, "wantShoes", [this] { takeShoes(); }},
                                  {"quilla2", H, "clickMe1", [this] { walkOn(); }},
                                  {"hitPlace2", H, "pickMe", [this] { pickUpAll(); }},
                                  {"hitPlace1", J, "clickUs", [this] { walkAllOut(); }},
                              });
    setPicks(std::move(picks));
    setCharacterProxies({"Dteacher", "Djodi"});
    setDrops(
        {
            teacherOff(),
            {"Djodi", "pickMe1", H, nullptr, hitPlace1, [this] { serveLine(); }},
            {"Djodi", "pickMe", H, nullptr, hitPlace1, [this] { serveLineAgain(); }},
        },
        {});

    std::vector<Hint> hints = openingHints();
    hints.insert(hints.end(), {
                                  {H, "pickMe1", 0, &hitPlace3},
                                  {H, "wantShoes", 0, &hitShoes},
                                  {H, "pickMe", 0, &hitPlace2},
                              });
    setHints(std::move(hints));

    setHappyRows({
        {quilla3, "clap",
         [this] {
             playEffects("stopLaugh");
             sounds().stopSound(SOUND_CLAP);
             H->stopWaiting();
             for (Clip* pose : {&quilla3, &ziruz2, &dez2, &rozi2, &dado2})
                 pose->gotoAndStop("normal");
             H->ask("pickMe");
         }},
        {quilla2, "laugh",
         [this] {
             playEffects("stopLaugh");
             H->stopWaiting();
             quilla2.gotoAndStop("normal");
             H->bubble.setScale(1, 1);
             H->bubble.moveTo({387.25, 240});
             currentQuilla = &quilla2;
             H->ask("clickMe1");
         }},
        {quilla3, "endLaugh",
         [this] {
             playEffects("stopLaugh");
             canPick = false;
             photo.hide();
             endWithLevelUp();
         }},
    });
}

void Step6_Tovarin::firstSteps() {
    photo.glowStep();
    photo.coolDown();
}

// After the ribbons have fallen for a while, all five stand on the ramp and Quilla wants them back in line.
void Step6_Tovarin::levelTimers() {
    if (!isRibbon || ++loopCntH < RIBBON_TICKS)
        return;
    loopCntH = 0;
    isRibbon = false;
    H->stopWaiting();
    sounds().stopSound(SOUND_SHOWER);
    sounds().stopSound(SOUND_LAUGH);
    ribbons.gotoAndStop(1);
    for (Clip* pose : {&quilla3, &ziruz2, &dez2, &rozi2, &dado2})
        pose->gotoAndStop("normal");
    H->bubble.moveTo({403.15, 271});
    currentQuilla = &quilla3;
    H->ask("pickMe");
}

// The new shoes go on to Quilla only while her bubble asks for them.
void Step6_Tovarin::dropFirst() {
    if (!carries("Dshoes") || H->nextAction != "wantShoes" || !opened(*H) || !pointerIn(quilla1))
        return;
    removeDragObject();
    quilla1.gotoAndStop("blank");
    quilla2.gotoAndStop("walkAnim");
    for (const char* key : {"walk", "cclap", "capR"})
        playEffects(key);
    H->resetAfterServe();
    hud.hand1.gotoAndStop(1);
    updateScoreBar();
    quilla2.takePressesAsWhole();
}

// Both pairs have walked: Quilla's new shoes.
void Step6_Tovarin::afterPairs() {
    quilla1.takePressesAsWhole();
    H->ask("wantShoes");
}

} // namespace tovarin
