#include "game/hud/Hud.h"

#include "game/LogoButton.h"
#include "platform/Platform.h"

namespace tovarin {

namespace {

std::vector<ClipScript> hudScripts(GameClip& level) {
    // An open popup's panel keeps presses from the scene behind it; a closed one lets them through.
    const auto rest = [&level](int frame, bool open) -> Cue {
        return at(frame).stop().run([&level, open](Clip& popup) {
            level.platform().showPointer(true);
            popup.takesPresses = open;
        });
    };
    const auto countStars = [](Clip& popup) { popup.child("scoreBox.mySmiley").gotoAndPlay(2); };
    const auto rated = [&level](int stars) { return [&level, stars] { return level.state.star == stars; }; };
    const auto leaveView = [](Clip& burst) { burst.x = -1000; };
    // A press anywhere on a Next button is the button's own, which is the name the level answers to.
    const auto whole = [](Clip& button) { button.childrenTakePresses = false; };

    // clang-format off
    return {
        {"mc_taskup_324",     {rest(1, false), rest(14, true)}},
        {"mc_Levelup_303",    {rest(1, false), rest(14, true).run(countStars)}},
        {"star_appe4_01_306", {at(1).stop(),
                               at(2).playSound(SOUND_STAR1),  at(5).when(rated(1)).stop(),
                               at(6).playSound(SOUND_STAR2),  at(10).when(rated(2)).stop(),
                               at(11).playSound(SOUND_STAR3), at(15).stop()}},
        {"click_star_4_328",  {at(1).stop(), at(14).stop().run(leaveView)}},
        {"Symbol8_327",       {at(1).stop().run(whole)}},
    };
    // clang-format on
}

} // namespace

Hud::Hud(GameClip& level)
    : scoreText(level.text("scoreText")), txtTime(level.text("txtTime")),
      starText(level.text("pointsBar.starText")), gameBar(level.child("gameBar")),
      pointsBar(level.child("pointsBar")), bigHand(level.child("bigHand")), hand1(level.child("hand1")),
      taskUp(level.child("taskUp")), levelUp(level.child("levelUp")), coinMc(level.child("coinMc")),
      starMc(level.child("starMc")) {
    level.addScripts(hudScripts(level));
    armLogoButton(level);
    starText.setNumber(level.state.taskupStar);
    gameBar.stop();
    hand1.stop();
}

} // namespace tovarin
