#include "runtime/draw/PixelRows.h"

#include "runtime/draw/Blend.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TOVARIN_WIDE_ROWS 1
#define WIDE __attribute__((target("avx2")))
#define WIDE_PART __attribute__((target("avx2"), always_inline)) inline
#endif

namespace tovarin {

namespace {

std::int64_t floorDiv(std::int64_t n, std::int64_t d) {
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

/// The steps i, as [first, end), at which 0 <= start + i * step < limit.
std::pair<std::int64_t, std::int64_t> stepsWithin(std::int64_t start, std::int64_t step, std::int64_t limit) {
    constexpr std::int64_t ALL = std::int64_t(1) << 40;
    if (step == 0)
        return 0 <= start && start < limit ? std::pair{-ALL, ALL} : std::pair{ALL, ALL};
    if (step > 0)
        return {-floorDiv(start, step), -floorDiv(start - limit, step)};
    return {floorDiv(start - limit, -step) + 1, floorDiv(start, -step) + 1};
}

/// The four texels round (u, v), filtered. The art is mostly flat colour, so most samples have four equal
/// neighbours and need no arithmetic at all.
Pixel sample(const Pixel* texels, std::int64_t width, std::int64_t u, std::int64_t v) {
    const Pixel* upper = texels + (v >> 16) * width + (u >> 16);
    const Pixel* lower = upper + width;
    const Pixel source = upper[0];
    if (!((source ^ upper[1]) | (source ^ lower[0]) | (source ^ lower[1])))
        return source;
    const unsigned sideways = u >> 8 & 255;
    return mix(mix(source, upper[1], sideways), mix(lower[0], lower[1], sideways), v >> 8 & 255);
}

#ifdef TOVARIN_WIDE_ROWS

// Eight pixels at a time, with the same arithmetic and so the same results as one at a time: a flat sample
// mixes to itself and a transparent pixel lays nothing, so no pixel needs a branch of its own.

WIDE_PART __m256i each(std::int64_t value) {
    return _mm256_set1_epi32(static_cast<int>(value));
}

/// The lanes of the first `count` pixels of eight.
WIDE_PART __m256i firstLanes(int count) {
    return _mm256_cmpgt_epi32(each(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

/// A weight from 0 to 256 in the low half of each lane, copied to the high half.
WIDE_PART __m256i doubled(__m256i weight) {
    return _mm256_or_si256(weight, _mm256_slli_epi32(weight, 16));
}

/// `mix`, with the weights doubled.
WIDE_PART __m256i mixWide(__m256i from, __m256i to, __m256i weight) {
    const __m256i lanes = each(LANES);
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(256), weight);
    const __m256i redBlue = _mm256_add_epi32(_mm256_mullo_epi16(_mm256_and_si256(from, lanes), rest),
                                             _mm256_mullo_epi16(_mm256_and_si256(to, lanes), weight));
    const __m256i alphaGreen =
        _mm256_add_epi32(_mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(from, 8), lanes), rest),
                         _mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(to, 8), lanes), weight));
    return _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(redBlue, 8), lanes),
                           _mm256_andnot_si256(lanes, alphaGreen));
}

/// `lay`, over the first `count` pixels of eight at `target`.
template <bool ALL>
WIDE_PART void layEight(__m256i source, unsigned alpha, Pixel* target, int count = 8) {
    if (alpha != FULL_ALPHA)
        source = mixWide(_mm256_setzero_si256(), source, doubled(each(alpha)));
    int* place = reinterpret_cast<int*>(target);
    const __m256i mask = ALL ? __m256i{} : firstLanes(count);
    const __m256i cover = _mm256_srli_epi32(source, 24);
    const __m256i solid = _mm256_cmpeq_epi32(cover, each(255));
    __m256i laid = source;
    // Inside a shape every lane is solid, and what lies under it does not matter.
    if (_mm256_movemask_epi8(solid) != -1) {
        const __m256i under =
            ALL ? _mm256_loadu_si256(reinterpret_cast<__m256i*>(place)) : _mm256_maskload_epi32(place, mask);
        const __m256i over = _mm256_add_epi32(source, mixWide(under, _mm256_setzero_si256(), doubled(cover)));
        laid = _mm256_blendv_epi8(over, source, solid);
    }
    if constexpr (ALL)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(place), laid);
    else
        _mm256_maskstore_epi32(place, mask, laid);
}

WIDE_PART bool empty(__m256i pixels) {
    return _mm256_testz_si256(pixels, pixels);
}

/// The texel at each of four places and the one right of it, as four lefts then four rights. Plain loads:
/// gathering them takes longer.
WIDE_PART __m256i pairs(const Pixel* texels, const int* at) {
    const auto pair = [texels](int place) {
        long long both;
        std::memcpy(&both, texels + place, sizeof both);
        return both;
    };
    const __m256i both = _mm256_setr_epi64x(pair(at[0]), pair(at[1]), pair(at[2]), pair(at[3]));
    return _mm256_permutevar8x32_epi32(both, _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7));
}

/// The coordinates fit 32 bits, as every sample lies inside the bitmap.
WIDE void resampleWide(const Pixel* texels, std::int64_t width, const TexelWalk& walk, int count,
                       unsigned alpha, Pixel* target) {
    const __m256i along = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i u = _mm256_add_epi32(each(walk.u), _mm256_mullo_epi32(along, each(walk.stepU)));
    __m256i v = _mm256_add_epi32(each(walk.v), _mm256_mullo_epi32(along, each(walk.stepV)));
    const __m256i stepU = each(8 * walk.stepU), stepV = each(8 * walk.stepV);
    const __m256i rowWidth = each(width), fraction = each(255);
    for (int x = 0; x < count; x += 8, u = _mm256_add_epi32(u, stepU), v = _mm256_add_epi32(v, stepV)) {
        const __m256i mask = firstLanes(count - x);
        const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(v, 16), rowWidth),
                                            _mm256_srli_epi32(u, 16));
        // Lanes past the end read the first texels, which are there.
        alignas(32) int places[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(places), _mm256_and_si256(at, mask));
        const __m256i upperPairs[2] = {pairs(texels, places), pairs(texels, places + 4)};
        const __m256i lowerPairs[2] = {pairs(texels + width, places), pairs(texels + width, places + 4)};
        const __m256i upperLeft = _mm256_permute2x128_si256(upperPairs[0], upperPairs[1], 0x20);
        const __m256i upperRight = _mm256_permute2x128_si256(upperPairs[0], upperPairs[1], 0x31);
        const __m256i lowerLeft = _mm256_permute2x128_si256(lowerPairs[0], lowerPairs[1], 0x20);
        const __m256i lowerRight = _mm256_permute2x128_si256(lowerPairs[0], lowerPairs[1], 0x31);
        if (empty(_mm256_or_si256(_mm256_or_si256(upperLeft, upperRight),
                                  _mm256_or_si256(lowerLeft, lowerRight))))
            continue;
        // Flat colour, where all four neighbours of every lane agree, filters to itself.
        const __m256i flat = _mm256_and_si256(_mm256_cmpeq_epi32(upperLeft, upperRight),
                                              _mm256_and_si256(_mm256_cmpeq_epi32(upperLeft, lowerLeft),
                                                               _mm256_cmpeq_epi32(upperLeft, lowerRight)));
        __m256i source = upperLeft;
        if (_mm256_movemask_epi8(flat) != -1) {
            const __m256i sideways = doubled(_mm256_and_si256(_mm256_srli_epi32(u, 8), fraction));
            const __m256i downwards = doubled(_mm256_and_si256(_mm256_srli_epi32(v, 8), fraction));
            source = mixWide(mixWide(upperLeft, upperRight, sideways),
                             mixWide(lowerLeft, lowerRight, sideways), downwards);
        }
        if (x + 8 <= count)
            layEight<true>(source, alpha, target + x);
        else
            layEight<false>(source, alpha, target + x, count - x);
    }
}

WIDE void layWide(const Pixel* source, int count, unsigned alpha, Pixel* target) {
    int x = 0;
    for (; x + 8 <= count; x += 8)
        if (const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
            !empty(pixels))
            layEight<true>(pixels, alpha, target + x);
    if (x < count)
        if (const __m256i pixels =
                _mm256_maskload_epi32(reinterpret_cast<const int*>(source + x), firstLanes(count - x));
            !empty(pixels))
            layEight<false>(pixels, alpha, target + x, count - x);
}

const bool WIDE_ROWS = __builtin_cpu_supports("avx2");

#else

constexpr bool WIDE_ROWS = false;

#endif

} // namespace

std::pair<int, int> spanInside(const TexelWalk& walk, PixelSize size, int count) {
    const auto [firstU, endU] = stepsWithin(walk.u, walk.stepU, std::int64_t(size.width - 1) << 16);
    const auto [firstV, endV] = stepsWithin(walk.v, walk.stepV, std::int64_t(size.height - 1) << 16);
    const std::int64_t first = std::clamp<std::int64_t>(std::max(firstU, firstV), 0, count);
    return {static_cast<int>(first),
            static_cast<int>(std::clamp<std::int64_t>(std::min(endU, endV), first, count))};
}

void resampleRow(const Bitmap& bitmap, const TexelWalk& walk, int count, unsigned alpha, Pixel* target) {
    const Pixel* texels = bitmap.row(0);
    const std::int64_t width = bitmap.size().width;
#ifdef TOVARIN_WIDE_ROWS
    if (WIDE_ROWS && width < 32768 && bitmap.size().height < 32768)
        return resampleWide(texels, width, walk, count, alpha, target);
#endif
    TexelWalk at = walk;
    for (int x = 0; x < count; ++x, at.u += at.stepU, at.v += at.stepV)
        lay(sample(texels, width, at.u, at.v), alpha, target[x]);
}

void layRow(const Pixel* source, int count, unsigned alpha, Pixel* target) {
#ifdef TOVARIN_WIDE_ROWS
    if (WIDE_ROWS)
        return layWide(source, count, alpha, target);
#endif
    for (int x = 0; x < count; ++x)
        lay(source[x], alpha, target[x]);
}

} // namespace tovarin
