#include "ScreenBench.h"

#include "drive/Driver.h"

#include <chrono>
#include <cstdio>
#include <functional>

namespace tovarin {

namespace {

using Clock = std::chrono::steady_clock;

/// One step of the way through the screens: what the player does, and what shows when it has worked.
struct Change {
    const char* what;
    std::function<void(Driver&)> act;
    const char* shows;
    const char* gone = nullptr; ///< What has left the screen when it has worked, besides.
    int waitBefore = 0;         ///< Ticks for an entrance to end, which are not timed.
};

std::function<void(Driver&)> tap(const char* name) {
    return [name](Driver& driver) {
        if (const DisplayObject* object = driver.get(name))
            driver.press(object->bounds().centre());
    };
}

void back(Driver& driver) {
    driver.back();
}

} // namespace

int benchScreens() {
    Driver driver;
    driver.tick(150);
    driver.draw();

    // Each change runs its press, one tick and the drawing of the new picture.
    const Change changes[] = {
        {"start button to menu", tap("start2"), "welcome"},
        {"menu to instructions", tap("BtnInstruction"), "instruction"},
        {"instructions to menu", tap("BtnBack"), "welcome", "instruction"},
        {"menu to settings", tap("BtnSetting"), "setting"},
        {"settings to credits", tap("BtnCredit"), "creditScreen"},
        {"credits to settings", tap("BtnBack"), "setting", "creditScreen"},
        {"settings to menu", tap("BtnBack"), "welcome", "setting"},
        {"menu to exit question", back, "exitScreen"},
        {"exit question to menu", tap("btnNo"), "welcome", "exitScreen", 16},
        {"menu to card", tap("BtnPlay"), "tutorial"},
        {"card to level", tap("btnStart"), "container"},
        {"level to pause", back, "pauseScreen"},
        {"pause to level", tap("btnPlay"), "container", "pauseScreen"},
        {"level to pause", back, "pauseScreen"},
        {"pause to menu", tap("BtnHome"), "welcome"},
    };
    int failures = 0;
    for (const Change& change : changes) {
        driver.tick(change.waitBefore);
        const auto start = Clock::now();
        change.act(driver);
        driver.tick();
        driver.draw();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const bool shown = driver.get(change.shows) && !(change.gone && driver.get(change.gone));
        failures += !shown;
        std::printf("%-24s %7.1f ms%s\n", change.what, ms, shown ? "" : "   (did not show)");
    }
    return failures == 0 ? 0 : 1;
}

} // namespace tovarin
