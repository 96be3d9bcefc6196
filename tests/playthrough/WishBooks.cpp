#include "playthrough/WishBooks.h"

namespace tovarin {

const WishBook& homeWishes() {
    static const WishBook book{
        .level = "level1",
        .bubbles = {"bubbleH"},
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
    };
    return book;
}

} // namespace tovarin
