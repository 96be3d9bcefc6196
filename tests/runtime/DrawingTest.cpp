#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/draw/Damage.h"
#include "runtime/draw/Snapshot.h"
#include "support/ArtBench.h"

#include <random>

namespace tovarin {

class Drawing : public ArtBench {
protected:
    Drawing() { stage.resize(screen.size()); }

    std::vector<PixelRect> draw() { return stage.draw(screen.canvas()); }
    Pixel at(int x, int y) const { return screen.row(y)[x]; }

    static constexpr Pixel RED = 0xffff0000, BLUE = 0xff0000ff;
    Bitmap screen{{1000, 720}};
};

TEST_F(Drawing, AFrameRepaintedInPartsEqualsTheFramePaintedWhole) {
    Clip& scene = show(R"svg(<rect width="800" height="400" fill="#ffe0b0"/>
        <circle id="a" r="30" fill="#22b8ad" stroke="#000"/>
        <g id="b"><rect width="220" height="160" rx="30" fill="#ff6b6b99"/><text id="count" y="40">0</text></g>
        <g id="c" data-clip="-20 -20 50 30"><path id="_blade" d="M-40 0L40 -9V9Z" fill="#9b7ede"/></g>
        <g id="d"><circle r="30" fill="#ffd23f"/></g>)svg",
                       "[_blade]\nrotate = '1:0, 30:360 linear'");
    std::mt19937 dice(7);
    const auto roll = [&](double most) { return std::uniform_real_distribution(0.0, most)(dice); };
    const std::function<void(Clip&)> changes[] = {
        [&](Clip& clip) {
            clip.moveTo({roll(900) - 50, roll(580) - 50});
        },
        [&](Clip& clip) { clip.x += roll(1); },
        [&](Clip& clip) { clip.rotation = dice() % 2 * roll(360); },
        [&](Clip& clip) { clip.scaleX = dice() % 3   ? 1
                                        : dice() % 2 ? -1
                                                     : roll(2); },
        [&](Clip& clip) { clip.alpha = std::min(1.0, roll(2)); },
        [&](Clip& clip) { clip.visible = dice() % 4; },
        [&](Clip& clip) {
            clip.glow = Glow{0xffff00, 8, dice() % 2 * roll(4)};
        },
        [&](Clip& clip) { scene.setChildIndex(clip, 1 + dice() % 4); },
        [&](Clip&) { scene.text("b.count").setNumber(dice() % 1000); },
    };
    Renderer fresh;
    Bitmap whole(screen.size());
    for (int frame = 0; frame < 200; ++frame, tick()) {
        changes[dice() % std::size(changes)](scene.child(std::string(1, 'a' + dice() % 4)));
        draw();
        fresh.forgetPicture();
        fresh.draw(stage.root(), stage.toScreen(), whole.canvas());
        ASSERT_TRUE(screen == whole) << "frame " << frame;
    }
}

// Breathing and dancing come round to the same poses, which are then copied rather than turned anew: each
// must come out as it did the first time, also at another alpha, and also where the damage of another part
// cuts it.
TEST_F(Drawing, APoseThatComesRoundAgainLooksAsItDidTheFirstTime) {
    Clip& scene = show(R"svg(<rect width="800" height="400" fill="#ffe0b0"/>
        <g id="arm"><rect x="-10" width="20" height="120" rx="8" fill="#22b8ad" stroke="#000" stroke-width="3"/></g>
        <g id="head"><circle r="40" fill="#ff6b6b99" stroke="#000"/></g>)svg");
    Clip& arm = scene.child("arm");
    Clip& head = scene.child("head");
    arm.moveTo({300.3, 200});
    head.moveTo({330, 210});
    Bitmap whole(screen.size());
    for (int frame = 0; frame < 40; ++frame, tick()) {
        arm.rotation = std::array{0.0, 20.0, 40.0, 20.0}[frame % 4];
        head.scaleX = std::array{1.0, 1.1, 0.9}[frame % 3];
        head.x = 330 + frame % 5;
        arm.alpha = frame % 7 ? 1 : 0.5;
        draw();
        Renderer().draw(stage.root(), stage.toScreen(), whole.canvas());
        ASSERT_TRUE(screen == whole) << "frame " << frame;
    }
}

// What a solid part hides is not painted: the screen must come out as if it had been, round the part's edges
// too and wherever the damage cuts it, also over turned parts and where the part is half transparent.
TEST_F(Drawing, WhatASolidPartHidesLooksAsIfItHadBeenPainted) {
    Clip& scene = show(R"svg(<rect width="800" height="400" fill="#ffe0b0"/>
        <g id="a"><rect x="-10" width="20" height="120" rx="8" fill="#22b8ad" stroke="#000" stroke-width="3"/></g>
        <g id="b"><circle r="40" fill="#ff6b6b99" stroke="#000"/></g>
        <g id="c"><path d="M-40 0L40 -9V9Z" fill="#9b7ede"/></g>
        <g id="lid"><rect width="200" height="160" fill="#3355aa"/></g>)svg");
    Clip& lid = scene.child("lid");
    std::mt19937 dice(11);
    const auto roll = [&](double most) { return std::uniform_real_distribution(0.0, most)(dice); };
    Bitmap open(screen.size()), whole(screen.size());
    for (int frame = 0; frame < 60; ++frame, tick()) {
        if (frame % 6 == 0)
            lid.moveTo({roll(800) - 100, roll(480) - 80});
        lid.alpha = frame % 7 == 3 ? 0.5 : 1;
        // Turned, it is drawn as a stamp of its own, and only matched to a fresh drawing.
        lid.rotation = frame % 5 == 2 ? roll(360) : 0;
        lid.scaleX = frame % 5 == 4 ? 1.3 : 1;
        for (const char* name : {"a", "b", "c"}) {
            Clip& part = scene.child(name);
            part.moveTo({lid.x + roll(240) - 20, lid.y + roll(200) - 20});
            part.rotation = roll(360);
            part.scaleX = 0.5 + roll(1);
        }
        draw();
        lid.visible = false;
        Renderer().draw(stage.root(), stage.toScreen(), open.canvas());
        lid.visible = true;
        Renderer().draw(stage.root(), stage.toScreen(), whole.canvas());
        ASSERT_TRUE(screen == whole) << "frame " << frame;
        if (lid.alpha < 1 || lid.rotation != 0 || lid.scaleX != 1)
            continue;
        // The lid is drawn as it is, to the nearest pixel.
        const Matrix toScreen = stage.toScreen() * lid.toStage();
        const int left = std::lround(toScreen.tx), top = std::lround(toScreen.ty);
        const int right = left + std::lround(200 * toScreen.a), bottom = top + std::lround(160 * toScreen.d);
        for (int y = 0; y < screen.size().height; ++y)
            for (int x = 0; x < screen.size().width; ++x) {
                const bool under = left <= x && x < right && top <= y && y < bottom;
                ASSERT_EQ(at(x, y), under ? 0xff3355aa : open.row(y)[x])
                    << "frame " << frame << " at " << x << ", " << y;
            }
    }
}

// Where a turned or scaled part is said to be solid, every pixel must come out the same whatever lies under
// it: up to its soft edges and notch, at odd offsets, mirrored and at any turn.
TEST(SolidOnScreen, APartIsSolidOnlyWhereNothingUnderItShows) {
    Bitmap pixels({60, 40});
    for (int y = 1; y < 39; ++y)
        for (int x = 1; x < 59; ++x) {
            const int edge = std::min({x, y, 59 - x, 39 - y, y > 30 && x > 40 ? 0 : 9});
            pixels.canvas().row(y)[x] = edge >= 4 ? 0xff22b8ad : (edge * 60u) << 24 | (edge * 10u);
        }
    const auto texture = std::make_shared<const Texture>(std::move(pixels), Point{});
    for (const double turn : {0.0, 3.0, 30.0, 90.0, 151.0})
        for (const Point scale : {Point{3, 3}, Point{4.1, 2.7}, Point{-4.3, 4.3}}) {
            const Matrix toScreen = Matrix::translation({241.37, 247.61}) * Matrix::rotation(turn) *
                                    Matrix::scaling(scale.x, scale.y);
            const Stamp stamp{texture, toScreen, Stamp::OPAQUE, pixelsOf(toScreen * Rect{0, 0, 60, 40})};
            const PixelRect solid = solidOnScreen(stamp);
            Bitmap onClear({500, 500}), onDark({500, 500}, 0xff402010);
            stamp.draw(onClear.canvas(), {0, 0, 500, 500});
            stamp.draw(onDark.canvas(), {0, 0, 500, 500});
            int shown = 0;
            for (int y = 0; y < 500; ++y)
                for (int x = 0; x < 500; ++x) {
                    shown += onClear.row(y)[x] == onDark.row(y)[x];
                    if (solid.left <= x && x < solid.right && solid.top <= y && y < solid.bottom) {
                        ASSERT_EQ(onClear.row(y)[x], onDark.row(y)[x]) << turn << " at " << x << ", " << y;
                    }
                }
            // Not too careful either: a part that is hardly turned hides most of what it could.
            if (turn < 5) {
                EXPECT_GT(solid.width() * solid.height(), shown / 2) << turn;
            }
        }
}

TEST_F(Drawing, RepaintsOnlyWhatChanged) {
    Clip& dot = show(R"(<rect width="800" height="480" fill="red"/><circle id="dot" cx="99" cy="99" r="9"/>)")
                    .child("dot");
    draw();
    EXPECT_THAT(draw(), testing::IsEmpty());
    dot.x += 4;
    const auto damage = draw();
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_LE(damage[0].width() * damage[0].height(), 64 * 64);
}

// A straight stroke is measured from the origin of its drawing, however far from it it lies: only what it
// paints may be repainted when it moves.
TEST_F(Drawing, APictureThatClaimsMoreThanItPaintsRepaintsOnlyWhatItPaints) {
    Clip& line = show(R"(<rect width="800" height="480" fill="red"/>
        <g id="line"><path d="M700 400L710 380" stroke="#000" stroke-width="4"/></g>)")
                     .child("line");
    draw();
    line.x -= 4;
    const auto damage = draw();
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_LE(damage[0].width() * damage[0].height(), 64 * 64);
}

TEST_F(Drawing, EdgesAreSharpAtTheScreensOwnScaleAlsoMirroredAndClipped) {
    Clip& scene =
        show(R"(<rect width="800" height="480" fill="red"/><rect width="400" height="200" fill="blue"/>)");
    draw();
    EXPECT_THAT((std::array{at(499, 299), at(500, 299), at(499, 300), at(999, 719)}),
                testing::ElementsAre(BLUE, RED, RED, RED));
    scene.x = 800;
    scene.scaleX = -1;
    scene.clipRect = {0, 0, 800, 100};
    draw();
    EXPECT_THAT((std::array{at(499, 0), at(500, 149), at(500, 150)}), testing::ElementsAre(RED, BLUE, WHITE));
}

TEST_F(Drawing, AGlowLiesRoundTheShapeAndVanishesAtStrengthZero) {
    Clip& scene = show(R"(<rect x="80" y="80" width="80" height="80" fill="blue"/>)");
    scene.glow = Glow{0xffff00, 11, 4};
    draw();
    EXPECT_THAT((std::array{at(150, 180), at(98, 180), at(60, 180)}),
                testing::ElementsAre(BLUE, 0xffffff00, WHITE));
    scene.glow->strength = 0;
    draw();
    EXPECT_EQ(at(98, 180), WHITE);
}

TEST_F(Drawing, ASnapshotIsOneUnitToAPixelOnWhiteAndCanBeShown) {
    Clip& scene = show(R"(<rect x="600" y="400" width="200" height="120" fill="red"/>)");
    const auto still = std::make_shared<Snapshot>(scene, PixelSize{700, 550});
    const Canvas pixels = still->pixels();
    EXPECT_THAT((std::array{pixels.row(518)[699], pixels.row(521)[699], pixels.row(450)[598]}),
                testing::ElementsAre(RED, WHITE, WHITE));

    scene.visible = false;
    stage.root().addChild(std::make_unique<Shape>(stage, still));
    draw();
    EXPECT_THAT((std::array{at(874, 700), at(876, 700)}), testing::ElementsAre(RED, WHITE));
}

namespace {

/// Paints nothing, but notes whether a texture had gone by the time it was painted.
class Probe final : public Image {
public:
    explicit Probe(std::weak_ptr<const Texture> watched) : _watched(std::move(watched)) {}

    Rect bounds() const override { return {0, 0, 40, 40}; }
    bool covers(Point) const override { return false; }
    void paint(const Canvas&, const Matrix&) const override { watchedHadGone = _watched.expired(); }

    mutable std::optional<bool> watchedHadGone;

private:
    std::weak_ptr<const Texture> _watched;
};

} // namespace

// A still at the screen's own scale is shown from its own pixels, not from a second copy; and once it has
// gone, its pixels are let go before the next picture is painted, so that an old screen and a new one never
// add up.
TEST_F(Drawing, AStillIsShownFromItsOwnPixelsWhichGoBeforeTheNextPictureIsPainted) {
    Clip& scene = show(R"(<rect x="600" y="400" width="200" height="80" fill="red"/>)");
    draw();
    const Bitmap before = screen;
    auto still = Snapshot::atScreenScale(scene, {800, 480});
    const std::weak_ptr<const Texture> pixels = still->texture({stage.toScreen().a, stage.toScreen().d});
    ASSERT_FALSE(pixels.expired());
    scene.visible = false;
    auto& shown = stage.root().addChild(std::make_unique<Shape>(stage, std::move(still)));
    draw();
    EXPECT_TRUE(screen == before);
    EXPECT_EQ(pixels.use_count(), 2); // The still's own and the screen's.

    stage.root().takeChild(shown).reset();
    const auto probe = std::make_shared<Probe>(pixels);
    stage.root().addChild(std::make_unique<Shape>(stage, probe));
    draw();
    EXPECT_EQ(probe->watchedHadGone, true);
}

} // namespace tovarin
