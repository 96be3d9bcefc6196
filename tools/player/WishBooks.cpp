/*
 * Builds six constant tables, one for each level, that pair the wishes in a level's bubbles with
 * the things to press and the places to put them down. Each function fills a local static on its
 * first call and hands out the same book from then on. Storm finds the book whose level equals the
 * one being played, gives it to the player to answer wishes from, and walks through its drops
 * itself to free a full hand. The names are plain strings, so the compiler cannot tell when one no
 * longer matches the game.
 */
#include "player/WishBooks.h"

namespace tovarin {

// In an answer the first name is what to press, and the second, where there is one, is where it
// goes down: wantPen takes pen to quilla1.hit. askMom has one name, so its drop stays empty and
// Storm::putDown passes over it. That loop tries the drops in the order written here, so a new
// place helps it only as a second name.
const WishBook& homeWishes() {
    // A dot leads to a child inside another object. Here quilla1 is written with .hit, but quilla2
    // and quilla3 are not; in dressingWishes it is quilla3 that has it, so a name cannot be copied
    // from book to book unchecked. The digit that ends a wish keeps two tasks apart: wantMobile
    // takes mobile to quilla1.hit, wantMobile1 takes the same mobile to quilla3.
    static const WishBook book{
        .level = "level1",
        .step = "step1",
        .bubbles = {{
            .name = "bubbleH",
            .answers =
                {
                    {"wantPen", {"pen", "quilla1.hit"}},
                    {"clickMe", {"quilla1.hit"}},
                    {"wantLolly", {"lolly", "quilla1.hit"}},
                    {"wantHeadphone", {"headPhone", "quilla1.hit"}},
                    {"wantMobile", {"mobile", "quilla1.hit"}},
                    {"pickMe", {"quilla1.hit", "hitPlace"}},
                    {"wantMobile1", {"mobile", "quilla3"}},
                    {"keepPhone", {"quilla3", "hitStuff"}},
                    {"openCupboard", {"door"}},
                    {"pickMe1", {"quilla3", "hitPlace"}},
                    {"wantDress", {"hitDress", "quilla2"}},
                    {"askMom", {"quilla2"}},
                },
            .nothingToDo = {"thinkAnim1"},
        }},
    };
    // The reference stays good until the program ends. Storm counts on that, as allBooks keeps the
    // addresses of the six books in a static list.
    return book;
}

// At the mall both Quilla and her mother ask, and some of their wishes look alike: each bubble is read
// on its own.
const WishBook& mallWishes() {
    // Merging the two bubbles would mix up answers: pickMe2 takes quilla3 to hitDressRack in
    // bubbleH, but mom1 to hitShoes in bubbleM. The numbers need not run on without a gap, as
    // bubbleH goes from pickMe2 to pickMe4. Different wishes may also share an answer, as
    // wantNeck1, wantNeck2 and wantEars do.
    static const WishBook book{
        .level = "level2",
        .step = "step2",
        .bubbles =
            {
                {
                    .name = "bubbleH",
                    .answers =
                        {
                            {"pickMe", {"quilla1", "hitCapRack"}},
                            {"wantCap", {"cap", "quilla2"}},
                            {"wantScarf", {"scarf", "quilla2"}},
                            {"pickMe1", {"quilla2", "hitMirror"}},
                            {"wantGogs", {"gogs", "quilla3"}},
                            {"takeMobile", {"quilla3"}},
                            {"keepPhone", {"quilla3"}},
                            {"takeStuff", {"quilla3", "hitBag"}},
                            {"pickMe2", {"quilla3", "hitDressRack"}},
                            {"wantWhiteDress", {"wdress", "quilla4"}},
                            {"wantRedDress", {"rdress", "quilla4"}},
                            {"openRoom", {"hitRoom"}},
                            {"changeRed", {"quilla4", "hitRoomRed"}},
                            {"saeIt", {"quilla1"}},
                            {"wantGreenDress", {"gdress", "quilla1"}},
                            {"goQuilla1", {"quilla1"}},
                            {"goQuilla2", {"quilla1"}},
                            {"pickMe4", {"quilla1", "hitJwel1"}},
                            {"wantNeck1", {"hitNeck", "hitJwel1"}},
                            {"wantNeck2", {"hitNeck", "hitJwel1"}},
                            {"wantEars", {"hitNeck", "hitJwel1"}},
                            {"takeEars", {"hitEarings", "hitJwel1"}},
                            {"tryShoes", {"hitJwel1", "hitShoesTry"}},
                            {"wantShoeTrial", {"hitShoesN", "quilla1"}},
                        },
                },
                {
                    .name = "bubbleM",
                    .answers =
                        {
                            {"pickMe", {"mom1", "hitShelf"}},
                            {"pickMe1", {"mom2", "hitMom"}},
                            {"wantDress", {"pdress", "quilla1"}},
                            {"pickMe2", {"mom1", "hitShoes"}},
                            {"pickMe3", {"mom3", "hitMomN"}},
                        },
                },
            },
    };
    return book;
}

// In the friends' room three ask. The door is shown by the hint hand alone, and the closing button by its
// glow. A glass of juice is any glass that is still full.
const WishBook& roomWishes() {
    // One name for the three glasses, shared by the juice wishes of all three bubbles. It stands
    // before the book because the book's initializer reads it, and being static it lives at least
    // as long as the book does. It is used only as a first name: Storm::putDown hands a drop to
    // the game exactly as it is written.
    static const std::string FULL_GLASS = "g1|g2|g3";
    // Fields named with a dot must keep the order in which the struct declares them, so hints and
    // glowing come after bubbles; a book that leaves them out gets their defaults. In bubbleL one
    // answer ends where the next begins: pickMe puts ziruz1 down at hitDoor, and pickMe1 picks up
    // from hitDoor to go to hitPlace1.
    static const WishBook book{
        .level = "level3",
        .step = "step3",
        .bubbles =
            {
                {
                    .name = "bubbleH",
                    .answers =
                        {
                            {"clickMe", {"quilla1"}},
                            {"dropBag", {"hitBag", "hitStuff"}},
                            {"wantCloths", {"cloths", "quilla2"}},
                            {"wantJacket", {"jacket", "quilla2"}},
                            {"wantScarf", {"scarf", "quilla2"}},
                            {"wantCap", {"cap", "quilla2"}},
                            {"pickMe", {"quilla2", "hitPlace"}},
                            {"pickMe1", {"quilla3", "hitPlace2"}},
                            {"wantGogs", {"gogs", "quilla2"}},
                            {"wantJuice", {FULL_GLASS, "quilla2"}},
                            {"wantMobile", {"mobile", "quilla2"}},
                        },
                    .nothingToDo = {"fr_think1"},
                },
                {
                    .name = "bubbleM",
                    .answers =
                        {
                            {"wantCap", {"cap1", "dez1"}},
                            {"wantJuice", {FULL_GLASS, "dez1"}},
                        },
                },
                {
                    .name = "bubbleL",
                    .answers =
                        {
                            {"wantJuice", {FULL_GLASS, "ziruz1"}},
                            {"pickMe", {"ziruz1", "hitDoor"}},
                            {"pickMe1", {"hitDoor", "hitPlace1"}},
                        },
                },
            },
        .hints = {{2, {"door"}}},
        .glowing = {{"btnIcon.mc", "btnIcon"}},
    };
    return book;
}

// At the first show five ask: Quilla, the teacher, Dado, Rozi and the two girls together.
const WishBook& showWishes() {
    // The same pickMe has four answers here, one each in bubbleH, bubbleM, bubbleJ and bubbleR. If
    // something is still carried, Storm::putDown tries the drops from top to bottom: hitPlace1,
    // hitPlace, hitPlace1 again, then hitPlace2. It passes over the clickMe answers, which have no
    // drop.
    static const WishBook book{
        .level = "level4",
        .step = "step4",
        .bubbles =
            {
                {
                    .name = "bubbleH",
                    .answers =
                        {
                            {"pickMe", {"hitPlace2", "hitPlace1"}},
                            {"clickMe", {"quilla1"}},
                            {"clickMe1", {"quilla2"}},
                        },
                },
                {
                    .name = "bubbleM",
                    .answers =
                        {
                            {"clickMe", {"teacher1"}},
                            {"pickMe", {"teacher1", "hitPlace"}},
                        },
                },
                {.name = "bubbleL", .answers = {{"clickMe", {"hitDado"}}}},
                {
                    .name = "bubbleJ",
                    .answers =
                        {
                            {"clickMe", {"hitRozi"}},
                            {"pickMe", {"rozi2", "hitPlace1"}},
                        },
                },
                {.name = "bubbleR", .answers = {{"pickMe", {"ziruz2", "hitPlace2"}}}},
            },
    };
    return book;
}

// In the dressing room three ask again. The loaded blusher brush and the face paint are shown by the hint
// hand, the paint pots and the closing button by their glow.
const WishBook& dressingWishes() {
    // The same text as in roomWishes, but a separate constant: a change to the glasses of one
    // level does not reach the other.
    static const std::string FULL_GLASS = "g1|g2|g3";
    // Wishes with the same name ask for different objects here: wantLipstick is lipstick1 in
    // bubbleH and lipstick in bubbleM, and wantCap is capM or capL. A drop need not be a character
    // either, as wantBrush takes brush to pallate. In glowing, the two names of a pair are
    // different objects: for the closing button, the mc inside btnIcon and then btnIcon itself.
    static const WishBook book{
        .level = "level5",
        .step = "step5",
        .bubbles =
            {
                {
                    .name = "bubbleH",
                    .answers =
                        {
                            {"pickMe", {"quilla1", "hitPlace"}},
                            {"wantJuice", {FULL_GLASS, "quilla2"}},
                            {"wantDress", {"dress", "quilla2"}},
                            {"pickMe1", {"quilla2", "hitPlace1"}},
                            {"wantLipstick", {"lipstick1", "quilla3.hit"}},
                            {"wantLiner", {"liner", "quilla3.hit"}},
                            {"wantBrush", {"brush", "pallate"}},
                            {"wantEars", {"hitBox", "quilla3.hit"}},
                            {"wantNeck", {"hitBox", "quilla3.hit"}},
                            {"wantTattoo", {"liner1"}},
                            {"pickUs", {"hitPlace2", "hitPlace3"}},
                        },
                    .nothingToDo = {"fr_think1"},
                },
                {
                    .name = "bubbleM",
                    .answers =
                        {
                            {"wantCap", {"capM", "dez1"}},
                            {"wantJuice", {FULL_GLASS, "dez1"}},
                            {"wantLipstick", {"lipstick", "dez1"}},
                        },
                },
                {
                    .name = "bubbleL",
                    .answers =
                        {
                            {"wantCap", {"capL", "ziruz1"}},
                            {"wantJuice", {FULL_GLASS, "ziruz1"}},
                            {"wantPaint", {"nailPaint", "ziruz1"}},
                        },
                },
            },
        .hints = {{6, {"", "quilla3.hit"}}, {12, {"hitGL"}}, {13, {"hitRL"}}},
        .glowing = {{"zoomMc.mc.greenMc", "hitG"}, {"zoomMc.mc.redMc", "hitR"}, {"btnIcon.mc", "btnIcon"}},
    };
    return book;
}

// At the second show four ask: Quilla, the teacher, Dado and Rozi.
const WishBook& finaleWishes() {
    // The answers of bubbleM and bubbleL equal those in showWishes but are written out again, so a
    // change there must be made here too if it holds for both shows. hitPlace1 plays two parts: it
    // is the drop of pickMe and pickMe1, which start from hitPlace2 and hitPlace3, and the thing
    // to press for clickUs.
    static const WishBook book{
        .level = "level6",
        .step = "step6",
        .bubbles =
            {
                {
                    .name = "bubbleH",
                    .answers =
                        {
                            {"pickMe1", {"hitPlace3", "hitPlace1"}},
                            {"wantShoes", {"hitShoes", "quilla1"}},
                            {"clickMe1", {"quilla2"}},
                            {"pickMe", {"hitPlace2", "hitPlace1"}},
                        },
                },
                {
                    .name = "bubbleM",
                    .answers =
                        {
                            {"clickMe", {"teacher1"}},
                            {"pickMe", {"teacher1", "hitPlace"}},
                        },
                },
                {.name = "bubbleL", .answers = {{"clickMe", {"hitDado"}}}},
                {
                    .name = "bubbleJ",
                    .answers =
                        {
                            {"clickMe", {"hitRozi"}},
                            {"clickUs", {"hitPlace1"}},
                        },
                },
            },
    };
    return book;
}

} // namespace tovarin
