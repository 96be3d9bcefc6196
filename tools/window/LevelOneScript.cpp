/*
 * Plays level 1 once on the headless game to learn what each step looks like in pixels and where
 * to click for it. Twin joins the game to the scripted player and converts stage places to pixels.
 * The order matters throughout: wait until something can be pressed, record it, then press, since
 * the press moves the game on. Failure is thrown, so a script that is returned has been followed
 * up to the level-up popup.
 */
#include "window/LevelOneScript.h"

#include "player/WishBooks.h"
#include "runtime/display/Clip.h"

#include <stdexcept>

namespace tovarin {

namespace {

constexpr int LONGEST_WAIT = 500;
// The product is 10000 turns of the play loop in learnLevelOne.
constexpr int LONGEST_LEVEL = 25 * 400;

/// The game on the headless platform, with the scripted player: it can tell where a thing is in the
/// window's pixels and what the screen shows there.
class Twin {
public:
    explicit Twin(PixelSize screen) : game({}, screen), player(game) {}

    PixelPoint pixel(Point place) {
        // The casts cut off fractions, so 10.9 becomes pixel 10.
        const Point onScreen = game.stage().toScreen() * place;
        return {static_cast<int>(onScreen.x), static_cast<int>(onScreen.y)};
    }

    /// How the object looks now, within its bounds.
    Look look(std::string_view path) {
        // The object must exist, as the result of get is used unchecked. Parts outside the visible
        // stage are cut off.
        const Rect box = game.get(path)->bounds().within(game.stage().visibleArea());
        const PixelPoint from = pixel({box.x, box.y}), to = pixel({box.right(), box.bottom()});
        const Bitmap& screen = game.draw();
        Look look{
            PixelRect{from.x, from.y, to.x, to.y}.within({0, 0, screen.size().width, screen.size().height})};
        // Right and bottom are exclusive. The order of rows and the mask match
        // VirtualDisplay::grab, so the two lists can be compared pixel by pixel.
        for (int y = look.area.top; y < look.area.bottom; ++y)
            for (int x = look.area.left; x < look.area.right; ++x)
                look.pixels.push_back(screen.row(y)[x] & 0xffffff);
        return look;
    }

    Step button(std::string name, std::string_view path) {
        return {std::move(name), look(path), pixel(player.freePlace(path))};
    }

    void waitFor(std::string_view what, const std::function<bool()>& test) {
        if (!game.tickUntil(test, LONGEST_WAIT))
            throw std::runtime_error("The headless game never showed " + std::string(what));
    }

    // Declared before the player, which is built from it: members are constructed in order of
    // declaration.
    PlayableGame game;
    Player player;
};

} // namespace

LevelOneScript learnLevelOne(PixelSize screen) {
    Twin twin(screen);
    PlayableGame& game = twin.game;
    LevelOneScript script;

    twin.waitFor("the start button", [&] { return game.placeToTap("start2").has_value(); });
    // The look has to be taken before passPreloader, which goes on past this button.
    script.start = twin.button("start", "start2");
    game.passPreloader();
    twin.waitFor("the menu", [&] { return game.placeToTap("BtnPlay").has_value(); });
    game.tick(10);
    script.menu = twin.button("play", "BtnPlay");
    game.tap("BtnPlay");
    twin.waitFor("the card", [&] { return game.placeToTap("btnStart").has_value(); });
    game.tick(10);
    script.card = twin.button("card", "btnStart");
    game.tap("btnStart");

    const WishBook& book = homeWishes();
    // Just the first bubble of the book is watched and answered.
    const Bubble& bubble = book.bubbles.front();
    for (int tick = 0; tick < LONGEST_LEVEL; ++tick) {
        // get is asked first, so that clip is called just for a popup that is there. The test for
        // "end" waits until its opening has played.
        if (game.get("levelUp") && game.clip("levelUp").isAt("end")) {
            script.levelUp = twin.look("levelUp.btnNext");
            return script;
        }
        if (game.get("taskUp") && game.clip("taskUp").isAt("end")) {
            script.taskUp = twin.button("taskUp", "taskUp.btnNextTS");
            game.press(twin.player.freePlace("taskUp.btnNextTS"));
        }
        if (game.clip(bubble.name).isAt("canAct") && game.visible(bubble.name)) {
            const std::string picture = game.clip(bubble.name + ".hint").currentLabel();
            // A picture without an answer in the book is passed over, and the level ticks on.
            if (const auto answer = bubble.answers.find(picture); answer != bubble.answers.end()) {
                // Look and places are recorded before the player answers, while the hint is still
                // showing. Nothing filters repeats, so a picture that returns is recorded again.
                Step step{picture, twin.look(bubble.name + ".hint"),
                          twin.pixel(twin.player.freePlace(answer->second.tap))};
                // An empty drop means that one click serves the wish; the step then keeps no
                // second place.
                if (!answer->second.drop.empty())
                    step.drop = twin.pixel(twin.player.dropPlace(answer->second.drop));
                script.wishes.push_back(std::move(step));
                twin.player.answer(book, picture, bubble.name);
            }
        }
        game.tick();
    }
    throw std::runtime_error("The headless game never reached level 1's level-up popup");
}

} // namespace tovarin
