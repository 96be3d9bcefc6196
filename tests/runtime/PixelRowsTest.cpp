#include "runtime/draw/PixelRows.h"
#include "runtime/draw/Blend.h"

#include <gmock/gmock.h>

#include <random>

namespace tovarin {

namespace {

/// Premultiplied pixels as art has them: mostly clear or solid, some edges in between, some flat runs. Its
/// edges are painted too, so that a sample that reaches past them shows.
Bitmap randomArt(PixelSize size, std::mt19937& dice) {
    Bitmap art(size);
    const Canvas canvas = art.canvas();
    Pixel last = 0;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            if (dice() % 3) {
                const unsigned alpha = dice() % 3 == 0 ? 0 : dice() % 2 ? 255 : dice() % 256;
                const auto channel = [&] { return alpha == 0 ? 0u : dice() % (alpha + 1); };
                last = alpha << 24 | channel() << 16 | channel() << 8 | channel();
            }
            canvas.row(y)[x] = last;
        }
    return art;
}

/// Flat rectangles, solid and see-through, over clear ground: whole runs of pixels whose neighbours all
/// agree, as inside the shapes of real art.
Bitmap blockArt(PixelSize size, std::mt19937& dice) {
    Bitmap art(size);
    const Canvas canvas = art.canvas();
    for (int block = 0; block < 12; ++block) {
        const int left = dice() % size.width, top = dice() % size.height;
        const int right = std::min(size.width, left + 4 + int(dice() % 30));
        const int bottom = std::min(size.height, top + 4 + int(dice() % 20));
        const unsigned alpha = dice() % 4 ? 255 : 1 + dice() % 254;
        const Pixel colour = alpha << 24 | (dice() % (alpha + 1)) << 16 | (dice() % (alpha + 1)) << 8 | alpha;
        for (int y = top; y < bottom; ++y)
            std::fill(canvas.row(y) + left, canvas.row(y) + right, colour);
    }
    return art;
}

/// One pixel at a time, from the walk's own definition.
void layOneByOne(const Bitmap& art, const TexelWalk& walk, int count, unsigned alpha, Pixel* target) {
    for (int x = 0; x < count; ++x) {
        const TexelWalk at = walk.after(x);
        const std::int64_t column = at.u >> 16, line = at.v >> 16;
        if (column < 0 || line < 0 || column + 1 >= art.size().width || line + 1 >= art.size().height)
            continue;
        const auto texel = [&](int across, int down) { return art.row(line + down)[column + across]; };
        const unsigned sideways = at.u >> 8 & 255, downwards = at.v >> 8 & 255;
        lay(mix(mix(texel(0, 0), texel(1, 0), sideways), mix(texel(0, 1), texel(1, 1), sideways), downwards),
            alpha, target[x]);
    }
}

} // namespace

// Many rows of every length, turned and scaled every way, run partly off the art, at every alpha, over noisy
// art and over flat shapes: the row drawn at once, clipped to where it meets the art, must equal the pixels
// tried one by one.
TEST(PixelRows, ARowResampledAtOnceEqualsItsPixelsOneByOne) {
    std::mt19937 dice(11);
    for (const Bitmap& art : {randomArt({37, 23}, dice), blockArt({61, 41}, dice)}) {
        const auto fixed = [&](double most) {
            return static_cast<std::int64_t>(std::uniform_real_distribution(-most, most)(dice) * 65536);
        };
        for (int row = 0; row < 20000; ++row) {
            const int count = dice() % 60;
            const TexelWalk walk{fixed(45), fixed(30), row % 5 == 0 ? 0 : fixed(2),
                                 row % 7 == 0 ? 0 : fixed(2)};
            const unsigned alpha = dice() % 2 ? FULL_ALPHA : dice() % FULL_ALPHA;
            std::vector<Pixel> screen(count), expected(count);
            for (int x = 0; x < count; ++x)
                screen[x] = expected[x] = dice() % 2 ? WHITE : dice();
            const auto [first, end] = spanInside(walk, art.size(), count);
            resampleRow(art, walk.after(first), end - first, alpha, screen.data() + first);
            layOneByOne(art, walk, count, alpha, expected.data());
            ASSERT_EQ(screen, expected) << "row " << row;
        }
    }
}

TEST(PixelRows, ARowLaidAtOnceEqualsItsPixelsOneByOne) {
    std::mt19937 dice(5);
    const Bitmap art = randomArt({70, 40}, dice);
    for (int row = 0; row < 40; ++row)
        for (const unsigned alpha : {FULL_ALPHA, 255u, 128u, 1u, 0u}) {
            const int count = dice() % 69;
            std::vector<Pixel> screen(count, 0xff336699), expected = screen;
            layRow(art.row(row), count, alpha, screen.data());
            for (int x = 0; x < count; ++x)
                lay(art.row(row)[x], alpha, expected[x]);
            ASSERT_EQ(screen, expected) << "row " << row << ", alpha " << alpha;
        }
}

} // namespace tovarin
