/*
 * Drives one headless game by text commands and by name look-up, and checks the JSON that comes
 * back. The first test sends lines that must succeed, then lines that must fail, then queries, all
 * to the same game, so the ticks run early on shape the later answers.
 */
#include "drive/Commands.h"
#include "support/HeadlessGame.h"

namespace tovarin {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(Driver, AnswersEveryLineWithOneLineOfJson) {
    HeadlessGame game;
    const std::string shot = game.documents().path / "a shot.png";
    for (const std::string& line : {std::string(" tick  140\r"),
                                    {"move 1.5 -2"},
                                    {"press 5 5"},
                                    {"back"},
                                    {"deactivate"},
                                    {"activate"},
                                    "shot " + shot})
        EXPECT_EQ(answer(game, line), R"({"ok":true})") << line;
    EXPECT_THAT(contentsOf(shot), StartsWith("\x89PNG"));

    // Each of these fails by its own path: "press 1 2 3" leaves "2 3" as Y, "hit nan 1" parses but
    // isn't finite, and "back 1" has an argument where none is allowed. The last holds a byte that
    // isn't UTF-8, which the reply must survive.
    for (const char* line : {"", "jump", "tick", "tick -1", "tick 1 2", "press 1", "press 1 2 3", "hit nan 1",
                             "back 1", "get", "shot", "shot /nowhere/a.png", "\xff\"\\"})
        EXPECT_THAT(answer(game, line), StartsWith(R"({"error":")")) << line;

    EXPECT_EQ(answer(game, "hit 400 340"), R"({"name":"start2"})");
    EXPECT_THAT(answer(game, "get bar.bar"),
                StartsWith(R"({"frame":126,"label":"","visible":true,"text":"","bounds":[)"));
    EXPECT_EQ(answer(game, "get bar.nobody"), "null");
    EXPECT_EQ(answer(game, "status"),
              R"({"sounds":{},"views":["Tovarin"],"links":[],"pointerShown":true,"exited":false})");
}

TEST(Driver, FindsTheShallowestAndThenTheTopmost) {
    HeadlessGame game;
    const auto add = [&](Clip& parent, const char* name) -> Clip& {
        return parent.addChild(std::make_unique<Clip>(game.stage(), name));
    };
    Clip& lower = add(game.stage().root(), "lower");
    Clip& middle = add(game.stage().root(), "middle");
    Clip& upper = add(game.stage().root(), "upper");
    add(lower, "pen");
    Clip& pen = add(middle, "pen");
    Clip& deepPen = add(add(upper, "box"), "pen");

    // Two pens lie at the same depth, so the one in the parent added later wins over the one in
    // lower.
    EXPECT_EQ(game.get("pen"), &pen);
    // The path skips the box in between: a step may match a deeper descendant, not just a child.
    EXPECT_EQ(game.get("upper.pen"), &deepPen);
    // The pen's own flag stays untouched; hiding its ancestor is enough to report it as not
    // visible.
    upper.visible = false;
    EXPECT_THAT(answer(game, "get upper.pen"), HasSubstr(R"("visible":false)"));
}

} // namespace
} // namespace tovarin
