/*
 * Turns short scripts of SDL events into a line of words and compares it with what the application
 * should have been told. The small builders make one event each, and heardOf() feeds them in order
 * to a fresh Input whose Listener writes down every call but ticks, resizes, drawing and questions
 * about turning. Because the words keep their order, a missing, doubled or misplaced call shows up
 * as a different string. The last test leaves events aside and checks how the command line is
 * read.
 */
#include "platform/desktop/Input.h"
#include "platform/desktop/Options.h"

#include <gtest/gtest.h>

namespace tovarin {
namespace {

/// Writes down what it is told.
struct Listener final : Application {
    void tick() override {}
    void resize(PixelSize) override {}
    std::vector<PixelRect> draw(const Canvas&) override { return {}; }
    // The x is cut to a whole number, so a position that came out a hair too small would be
    // written as one less.
    void movePointer(double x, double) override { heard += std::to_string(static_cast<int>(x)) + " "; }
    void pressPointer() override { heard += "press "; }
    void releasePointer() override { heard += "release "; }
    void activate() override { heard += "activate "; }
    void deactivate() override { heard += "deactivate "; }
    bool allowsTurn(Orientation, Orientation) override { return true; }
    bool pressBack() override {
        heard += "back ";
        return true;
    }

    std::string heard;
};

constexpr PixelSize WINDOW{1024, 512};

std::string heardOf(std::initializer_list<SDL_Event> events) {
    Listener listener;
    Input input(listener);
    for (const SDL_Event& event : events)
        input.handle(event, WINDOW);
    return listener.heard;
}

// SDL gives a finger's place as a fraction of the window. The width of 1024 is a power of two, so
// 10 / 1024 is exact and multiplies back to exactly 10.
SDL_Event finger(Uint32 type, int id, float x) {
    SDL_Event event{.tfinger = {}};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x / WINDOW.width;
    return event;
}

SDL_Event mouse(Uint32 type, Uint8 button, int x, Uint32 device = 0) {
    SDL_Event event{.button = {}};
    event.type = type;
    event.button.which = device;
    event.button.button = button;
    event.button.x = x;
    return event;
}

SDL_Event key(SDL_Keycode code, bool repeat = false) {
    SDL_Event event{.key = {}};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.repeat = repeat;
    return event;
}

SDL_Event window(SDL_WindowEventID what) {
    SDL_Event event{.window = {}};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// The latest finger down owns the pointer. Finger 2 lands at 500 and takes over, so the moves of
// finger 1 to 12 and 14 are missing from the expected words, even the one after finger 2 has gone
// up.
TEST(Input, AFingerPressesBesideARestingPalmAndTakesThePointer) {
    EXPECT_EQ(heardOf({finger(SDL_FINGERDOWN, 1, 10), finger(SDL_FINGERDOWN, 2, 500),
                       finger(SDL_FINGERMOTION, 1, 12), finger(SDL_FINGERMOTION, 2, 510),
                       finger(SDL_FINGERUP, 2, 511), finger(SDL_FINGERMOTION, 1, 14),
                       finger(SDL_FINGERDOWN, 2, 700)}),
              "10 press 500 press 510 511 release 700 press ");
}

// SDL also makes mouse events out of touches and marks them with SDL_TOUCH_MOUSEID. The one at 1
// must be dropped, or a tap would count twice: once as a finger and once as a mouse.
TEST(Input, OnlyTheLeftButtonOfARealMousePresses) {
    EXPECT_EQ(heardOf({mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, SDL_TOUCH_MOUSEID),
                       mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 2),
                       mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3),
                       mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 4)}),
              "3 press 4 release ");
}

TEST(Input, AHeldBackKeyCountsOnce) {
    EXPECT_EQ(heardOf({key(SDLK_ESCAPE), key(SDLK_ESCAPE, true), key(SDLK_SPACE), key(SDLK_AC_BACK)}),
              "back back ");
}

// The application counts as active from the start, so the first gain of focus tells nothing.
// Losing focus and then being minimized is one departure, and being restored and then gaining
// focus is one return.
TEST(Input, GoingAwayAndComingBackAreEachToldOnce) {
    EXPECT_EQ(heardOf({window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_FOCUS_LOST),
                       window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED),
                       window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_MINIMIZED),
                       window(SDL_WINDOWEVENT_RESTORED)}),
              "deactivate activate deactivate activate ");
}

TEST(Options, TakeASizeAndRefuseNonsense) {
    // The vector parameter lets a braced list, even an empty one, stand for the command line.
    const auto parse = [](std::vector<const char*> arguments) { return Options::parse(arguments); };
    EXPECT_EQ(parse({})->size, (PixelSize{1280, 768}));
    EXPECT_EQ(parse({"--fullscreen", "--size", "1024x600"})->size, (PixelSize{1024, 600}));
    EXPECT_FALSE(parse({"--size"}));
    EXPECT_FALSE(parse({"--loud", "800x600"}));
    // A size must be two whole numbers above zero with nothing after them. The last two are well
    // formed but too large, and 99999999999 does not even fit into 32 bits.
    for (const char* size :
         {"800", "800x", "0x600", "-8x6", "800x600x2", "8.5x6", "99999x600", "99999999999x1"})
        EXPECT_FALSE(parse({"--size", size})) << size;
}

} // namespace
} // namespace tovarin
