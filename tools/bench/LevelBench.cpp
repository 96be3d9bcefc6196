#include "LevelBench.h"

#include "drive/Driver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace tovarin {

namespace {

/// Half a minute: the wish opens, and she grows impatient three times over.
constexpr int FRAMES = 750;

void tap(Driver& driver, const char* name) {
    for (int waited = 0; waited < 100 && !driver.get(name); ++waited)
        driver.tick();
    driver.tick(10);
    if (const DisplayObject* object = driver.get(name))
        driver.press(object->bounds().centre());
}

} // namespace

int benchLevel() {
    Driver driver;
    driver.passPreloader();
    tap(driver, "BtnPlay");
    tap(driver, "btnStart");
    if (!driver.get("container")) {
        std::fprintf(stderr, "The level did not start\n");
        return 1;
    }
    std::vector<double> times;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        driver.tick();
        driver.draw();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // The first frame paints the whole scene; the others only what moved.
    const double first = times.front();
    times.erase(times.begin());
    std::ranges::sort(times);
    std::printf("level 1, %d frames: the first %.2f ms, then median %.2f ms, 99th percentile %.2f ms, worst %.2f ms\n",
                FRAMES, first, times[times.size() / 2], times[times.size() * 99 / 100], times.back());
    return 0;
}

} // namespace tovarin
