#include "levels/kit/HappyBar.h"
#include "support/ArtBench.h"

namespace tovarin {
namespace {

class HappyBars : public ArtBench {
protected:
    Clip& bar = show("<g id='gameBar'/>", "[gameBar]\nlength = 100\nstops = \"1-\"").child("gameBar");
};

TEST_F(HappyBars, JumpsByItsFramesAndStaysWithinTheBar) {
    HappyBar happy(bar, {.jump = 6});
    for (int serve = 0; serve < 13; ++serve)
        happy.serve();
    EXPECT_EQ(happy.frame(), 79) << "thirteen serves from empty";
    happy.lose(2);
    EXPECT_EQ(happy.frame(), 77);
    for (int serve = 0; serve < 10; ++serve)
        happy.serve();
    EXPECT_EQ(happy.frame(), 100);
    happy.lose(200);
    EXPECT_EQ(happy.frame(), 1);
}

// Each serve's window of 25 steps moves the bar when the phase, which runs on from serve to serve, comes
// round: four frames the first time, then three, and four again on every eighth serve.
TEST_F(HappyBars, RampsOverAWindowThatASecondServeDoesNotLengthen) {
    HappyBar happy(bar, {.window = 26});
    std::vector<int> moved;
    for (int serve = 0; serve < 9; ++serve) {
        const int before = happy.frame();
        happy.serve();
        for (int tick = 0; tick < 40; ++tick)
            happy.tick();
        moved.push_back(happy.frame() - before);
    }
    EXPECT_THAT(moved, testing::ElementsAre(4, 3, 3, 3, 3, 3, 3, 3, 4));

    const int before = happy.frame();
    happy.serve();
    for (int tick = 0; tick < 10; ++tick)
        happy.tick();
    happy.serve();
    for (int tick = 0; tick < 40; ++tick)
        happy.tick();
    EXPECT_EQ(happy.frame() - before, 3) << "two serves within one window share it";
}

} // namespace
} // namespace tovarin
