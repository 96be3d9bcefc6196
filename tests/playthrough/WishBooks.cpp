/*
 * Holds the answers a player needs for the first two levels, as plain tables. A book names its
 * level and the bubbles in which wishes appear; under each bubble, a wish leads to the clips to
 * press, in order. An answer mostly names the thing first and then the one who gets it, or a
 * figure and then the place to go to. The playthrough tests hand these books to
 * Player::playLevel().
 */
#include "playthrough/WishBooks.h"

namespace tovarin {

// The book is built on the first call and shared by all later ones, so a test that wants to change
// it must take a copy. The table is looked up by wish and is not a script of the level: it has 12
// answers while 13 wishes are served, so at least one answer is used again.
const WishBook& homeWishes() {
    static const WishBook book{
        .level = "level1",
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
    return book;
}

// At the mall both Quilla and her mother ask, and some of their wishes look alike: each bubble is read
// on its own.
const WishBook& mallWishes() {
    // The same wish name can need different presses. "pickMe" in "bubbleH" means "quilla1" and
    // then "hitCapRack", but in "bubbleM" it means "mom1" and then "hitShelf", so the two lists
    // cannot be merged. Together they hold 24 + 5 = 29 answers, as many as the wishes that the
    // playthrough test expects to be served here.
    static const WishBook book{
        .level = "level2",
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

} // namespace tovarin
