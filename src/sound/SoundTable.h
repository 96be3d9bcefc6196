/*
 * Lists the tracks and effects as compile-time tables and turns a row into the file that the audio
 * loads. The controller walks each table once, pushing one CustomSound per row, and later uses the
 * id as an index into the result. Row order is therefore part of the contract, and a static_assert
 * stops the build when a row stands in the wrong place. The two row types differ only in their id,
 * which is what picks the folder and the streaming.
 */
#pragma once

#include "platform/Audio.h"
#include "sound/SoundIds.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace tovarin {

/// Binds an index to a sound of the library. The factor multiplies every volume at which it is played.
template <typename Id>
struct SoundRow {
    // Must equal the row's own position in its table, counted from 0, since the controller never
    // searches for an id.
    Id id;
    // The bare file name without folder or extension, capitals included. The view owns nothing,
    // which works here because the rows point at string literals that last as long as the program.
    std::string_view librarySound;
    // Applied on top of the controller's volume, and it may be above 1: at a volume of 60 a factor
    // of 0.5 starts the sound at 0.3, and a factor of 2 starts it at 1.2.
    double factor;
    // Settles two things in CustomSound: how often the sound repeats, and whether a second start
    // leaves a running one alone or begins it again.
    bool loops = false;
};

// Gives the last column a readable name; a row that leaves it out falls back to false and plays
// once.
constexpr bool LOOPS = true;

// clang-format off
inline constexpr auto MUSIC_TABLE = std::to_array<SoundRow<MusicId>>({
    {MUSIC_WELCOME,  "WelcomeSound_Tovarin", 0.4, LOOPS},
    {MUSIC_INGAME1,  "IngameSound1_Tovarin", 0.3, LOOPS},
    {MUSIC_INGAME2,  "IngameSound2_Tovarin", 0.5, LOOPS},
    {MUSIC_INGAME3,  "IngameSound3_Tovarin", 0.8, LOOPS},
    {MUSIC_INGAME4,  "IngameSound4_Tovarin", 0.7, LOOPS},
    {MUSIC_INGAME5,  "IngameSound5_Tovarin", 0.7, LOOPS},
    {MUSIC_INGAME6,  "IngameSound6_Tovarin", 1.3, LOOPS},
    {MUSIC_YOUWIN,   "WinSound_Tovarin",     0.5, LOOPS},
    {MUSIC_GAMEOVER, "LoseSound_Tovarin",    1.3, LOOPS},
});

// The array takes its size from the rows, so a new effect needs no count changed, only a row at
// the position that its id gives.
inline constexpr auto SOUND_TABLE = std::to_array<SoundRow<SoundId>>({
    {SOUND_WATCH,       "WatchSound",         2},
    {SOUND_TENSED,      "TensedSound",        2},
    {SOUND_CRY,         "CrySound",           2,   LOOPS},
    {SOUND_CLAP,        "ClapSound",          1,   LOOPS},
    {SOUND_LAUGH,       "LaughSound",         1,   LOOPS},
    {SOUND_SOB,         "sobbingSound",       2,   LOOPS},
    {SOUND_CLICK,       "ClickSound",         1},
    {SOUND_DROP,        "DropSound",          1},
    {SOUND_MOUSEOVER,   "MouseOver",          2},
    {SOUND_SELECTION,   "SelectionSound",     4},
    {SOUND_LEVELUP,     "LevelUp",            1},
    {SOUND_WALK,        "walkSound",          4,   LOOPS},
    {SOUND_TALK,        "TalkSound",          1,   LOOPS},
    {SOUND_THANK,       "ThanksSound",        2},
    {SOUND_LOLLY,       "LollipopSound",      1,   LOOPS},
    {SOUND_SWISH,       "SwishSound",         0.5},
    {SOUND_KEY,         "MobileKeyPress",     2},
    {SOUND_MLAUGH,      "MomLaugh",           1},
    {SOUND_DOPEN,       "DoorOpen",           0.8},
    {SOUND_DCLOSE,      "DoorClose",          0.8},
    {SOUND_DANCE,       "DanceSound",         1,   LOOPS},
    {SOUND_APPEAR,      "AppearSound",        1},
    {SOUND_PAINT,       "PaintSound",         2,   LOOPS},
    {SOUND_WOW,         "QuillaWow",          1},
    {SOUND_BYE,         "ByeSound",           1},
    {SOUND_RING,        "PhoneRing",          1,   LOOPS},
    {SOUND_SURPRISE,    "SurpriseSound",      1},
    {SOUND_YES,         "YesSound",           1},
    {SOUND_MOM,         "momSound",           1},
    {SOUND_NO,          "NoSound",            1},
    {SOUND_CHUTKI,      "ChutkiSound",        2},
    {SOUND_HAPPY,       "HappySound",         1},
    {SOUND_CLOCK,       "ClockSound",         3,   LOOPS},
    {SOUND_OK,          "OkSound",            2},
    {SOUND_KISS,        "KissSound",          1},
    {SOUND_GCLAP,       "GroupClapping",      1,   LOOPS},
    {SOUND_HIGHLIGHT,   "HighlightSound",     0.7},
    {SOUND_PHOTO,       "PhotoSound",         1},
    {SOUND_SLIDE,       "SlideDoorSound",     1},
    {SOUND_WATCHL,      "WatchDado",          0.8},
    {SOUND_TENSEDL,     "TenseDado",          1},
    {SOUND_SOBL,        "SobDado",            2},
    {SOUND_LAUGHL,      "LaughDado",          1},
    {SOUND_WATCHJ,      "WatchRozi",          0.5},
    {SOUND_TENSEDJ,     "TenseRozi",          2},
    {SOUND_SOBJ,        "SobRozi",            1},
    {SOUND_LAUGHJ,      "LaughRozi",          3},
    {SOUND_WATCHR,      "WatchRose",          1},
    {SOUND_TENSEDR,     "TenseRose",          1},
    {SOUND_SOBR,        "SobRose",            1},
    {SOUND_LAUGHR,      "LaughRose",          2},
    {SOUND_WATCHM,      "WatchDez",           3},
    {SOUND_TENSEDM,     "TenseDez",           1},
    {SOUND_SOBM,        "SobDez",             1},
    {SOUND_LAUGHM,      "LaughDez",           2},
    {SOUND_NOCK,        "nockSound",          2},
    {SOUND_HELLO1,      "HelloSound1",        0.7},
    {SOUND_HELLO2,      "HelloSound2",        0.7},
    {SOUND_HELLO,       "HelloSound",         1},
    {SOUND_CCLAP,       "CrowdClap",          4},
    {SOUND_PHOTOC,      "CameraSound",        3},
    {SOUND_CROWD,       "CrowdSound",         1.5, LOOPS},
    {SOUND_OHNO,        "OhNoSound",          1},
    {SOUND_SWISH1,      "SwishSound1",        5},
    {SOUND_MILK,        "MilkSound",          4,   LOOPS},
    {SOUND_MBEAUTYFUL,  "DezBeautiful",       2},
    {SOUND_JBEAUTYFUL,  "ZiruzBeautiful",     2},
    {SOUND_NEGATIVE,    "NegativeSound",      1},
    {SOUND_SUPERB,      "SuperbSound",        1},
    {SOUND_BLAST,       "BlastSound",         2},
    {SOUND_MAGIC,       "magicSound",         1},
    {SOUND_MOK,         "DezOk",              1},
    {SOUND_ROK,         "RoseOk",             1},
    {SOUND_GE,          "TeacherGoodEvening", 1},
    {SOUND_SHOWER,      "ShowerSound1",       2},
    {SOUND_CAP,         "CapSound",           1},
    {SOUND_CAPR,        "CapRotateSound",     0.7, LOOPS},
    {SOUND_SPLASH,      "WaterSplash",        2},
    {SOUND_MALL,        "MallAmbience",       1.5, LOOPS},
    {SOUND_MYEH,        "MomYehSound",        1.5},
    {SOUND_STAR1,       "StarSound1",         0.8},
    {SOUND_STAR2,       "StarSound2",         0.8},
    {SOUND_STAR3,       "StarSound3",         0.8},
    {SOUND_RAYS_APPEAR, "RaysAppear_Tovarin", 1},
});
// clang-format on

constexpr bool eachRowIsAtItsIndex(const auto& table) {
    // Compares addresses, not values: the row found at index id must be this very row. If the rows
    // of two ids were swapped, each would find the other one and fail, and of two rows with the
    // same id at least one fails. An id beyond the end makes at() throw, which is not allowed in a
    // constant expression and so breaks the build as well.
    return std::ranges::all_of(table, [&](const auto& row) { return &table.at(row.id) == &row; });
}
static_assert(eachRowIsAtItsIndex(MUSIC_TABLE) && eachRowIsAtItsIndex(SOUND_TABLE));

// Music is marked as streamed. MUSIC_WELCOME becomes "sounds/music/WelcomeSound_Tovarin.ogg".
inline SoundFile fileOf(const SoundRow<MusicId>& row) {
    // The view is copied into a string first, because a literal and a string_view cannot be joined
    // with +.
    return {.path = "sounds/music/" + std::string(row.librarySound) + ".ogg", .streamed = true};
}

// Chosen by the type of the id, so the same call in the controller serves both tables. Effects
// leave the streamed flag at its default; SOUND_CRY becomes "sounds/effects/CrySound.ogg".
inline SoundFile fileOf(const SoundRow<SoundId>& row) {
    return {.path = "sounds/effects/" + std::string(row.librarySound) + ".ogg"};
}

} // namespace tovarin
