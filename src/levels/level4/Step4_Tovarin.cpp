// Level 4's scene and rules: the story's taps and drops, the hints, the moods of the heroine and the teacher,
// and the laughs after which the show goes on. The story itself is in Story.cpp, the animations' frames in
// Clips.cpp.

#include "levels/level4/Step4_Tovarin.h"

#include "game/LevelArt.h"
#include "levels/level4/Clips.h"

#include <array>

namespace tovarin {

namespace {

constexpr std::array SOUND_KEYS = {
    SoundKey{"laughL", SOUND_LAUGHL}, SoundKey{"laughJ", SOUND_LAUGHJ}, SoundKey{"gClap", SOUND_GCLAP},
    SoundKey{"cclap", SOUND_CCLAP},   SoundKey{"crowd", SOUND_CROWD},   SoundKey{"camera", SOUND_PHOTOC},
    SoundKey{"photo", SOUND_PHOTO},   SoundKey{"walk", SOUND_WALK},     SoundKey{"kiss", SOUND_KISS},
    SoundKey{"spacs", SOUND_CAPR},    SoundKey{"appear", SOUND_APPEAR}, SoundKey{"eveng", SOUND_GE},
};

// The name lists grow from one cast: five copies each of rozi and dado and three each of quilla,
// dez and ziruz, 10 + 9 = 19 names. Blanking adds teacher2 and makes 20; teardown adds both
// teachers and photoMc and makes 22. A new numbered copy has to enter the loops to reach both
// lists.
LevelRules showRules() {
    std::vector<std::string> cast;
    for (const char* who : {"rozi", "dado"})
        for (const char* place : {"1", "2", "3", "4", "5"})
            cast.push_back(std::string(who) + place);
    for (const char* who : {"quilla", "dez", "ziruz"})
        for (const char* place : {"1", "2", "3"})
            cast.push_back(std::string(who) + place);
    std::vector<std::string> blank = cast;
    blank.insert(blank.begin(), "teacher2");
    std::vector<std::string> teardown = cast;
    teardown.insert(teardown.begin(), {"teacher1", "teacher2"});
    teardown.push_back("photoMc");
    return {
        .art = levelArt(4),
        .firstRequestAfter = 10,
        .barFill = {.window = 27},
        .grade = "greatjob",
        .starSlot = &GlobalState::star3,
        .soundKeys = SOUND_KEYS,
        .moodSuffixes = {""},
        .blank = blank,
        .silentAreas = {"hitPlace", "hitRozi", "hitDado", "hitPlace1", "hitPlace2"},
        .teardown = teardown,
        .ambience = std::nullopt,
        .putAwayX = -700,
        .goesOn = true,
    };
}

// On the stage Quilla only glances about while she waits, and the teacher grows tense once, quietly.
ShowRules firstShow() {
    return {
        .teacherPatience = 70,
        .track = MUSIC_INGAME4,
        .musicVolume = 90,
        .entrance = "quilla3",
        .lineBubble = {404.6, 223},
        .glanceSuffixes = {""},
        .save = saveThroughDialog(),
    };
}

} // namespace

Step4_Tovarin::Step4_Tovarin(const Game& game)
    : ShowLevel(game, "step4", showRules(), firstShow()), quilla2(child("quilla2")), dado5(child("dado5")),
      rozi5(child("rozi5")) {
    // R has to be set before setTables(), which copies the pointer into the pick and drop rows;
    // rows built earlier would hold null.
    R = &addSide("bubbleR");
    photo.btnSnap.visible = false;
    addScripts(level4Clips());
    setTables();
}

void Step4_Tovarin::setTables() {
    std::vector<Pick> picks = openingPicks();
    // The rows answer requests that the story steps ask: startShow() asks H for "pickMe",
    // afterPairs() for "clickMe", allWent() for "clickMe1". Three sides use the name "pickMe", so
    // only side and name together identify a request.
    picks.insert(picks.end(), {
                                  {"hitPlace2", H, "pickMe", [this] { pickUpFive(); }},
                                  {"quilla1", H, "clickMe", [this] { walkQuilla(); }},
                                  {"quilla2", H, "clickMe1", [this] { pose(); }},
                                  {"ziruz2", R, "pickMe", [this] { pickUpGirls(); }},
                                  {"rozi2", J, "pickMe", [this] { pickUpLastWalk(); }},
                              });
    setPicks(std::move(picks));
    setCharacterProxies({"Dteacher", "Djodi"});
    // The Djodi rows share one proxy and one request name. J and H even share hitPlace1, so the
    // side alone separates the last walk from the line-up.
    setDrops(
        {
            teacherOff(),
            {"Djodi", "pickMe", J, nullptr, hitPlace1, [this] { serveLastWalk(); }},
            {"Djodi", "pickMe", H, nullptr, hitPlace1, [this] { serveLine(); }},
            {"Djodi", "pickMe", R, nullptr, hitPlace2, [this] { serveGirlsOut(); }},
        },
        {});

    std::vector<Hint> hints = openingHints();
    hints.push_back({H, "pickMe", 0, &hitPlace2});
    setHints(std::move(hints));

    // The labels must match those the story sets just before it starts the laugh, such as "laugh1"
    // in kissDone() or "endLaugh" in endThisLevel().
    setHappyRows({
        {quilla1, "clap",
         [this] {
             sounds().stopSound(SOUND_GCLAP);
             H->stopWaiting();
             quilla1.gotoAndStop("normal");
             // Either pair may walk first, so the copies to calm are chosen by where each boy now
             // stands. If only rozi has walked, currentRozi is &rozi2 but currentDado is not
             // &dado2, so rozi2, ziruz2, dado1 and dez1 return to "normal".
             const bool roziOnRamp = currentRozi == &rozi2, dadoOnRamp = currentDado == &dado2;
             (roziOnRamp ? rozi2 : rozi1).gotoAndStop("normal");
             (roziOnRamp ? ziruz2 : ziruz1).gotoAndStop("normal");
             (dadoOnRamp ? dado2 : dado1).gotoAndStop("normal");
             (dadoOnRamp ? dez2 : dez1).gotoAndStop("normal");
             decideRandom();
         }},
        {quilla2, "laugh1",
         [this] {
             playEffects("stopLaugh");
             sounds().stopSound(SOUND_CLAP);
             H->stopWaiting();
             quilla2.gotoAndStop("normal1");
             // No test of places is needed here: Quilla walks alone only after both pairs have
             // walked, so all four stand at their second place.
             for (Clip* pose : {&ziruz2, &dez2, &rozi2, &dado2})
                 pose->gotoAndStop("normal");
             // J's bubble is placed now but used later, when dezWent() asks for "pickMe" after the
             // girls have been led off.
             setBubble(*J, 203.05, 263, -1);
             rozi2.takePressesAsWhole();
             ziruz2.takePressesAsWhole();
             R->ask("pickMe");
         }},
        {quilla2, "endLaugh",
         [this] {
             playEffects("stopLaugh");
             photo.hide();
             endWithLevelUp();
         }},
    });
}

// Both pairs have walked: Quilla's turn.
void Step4_Tovarin::afterPairs() {
    quilla1.takePressesAsWhole();
    H->ask("clickMe");
}

} // namespace tovarin
