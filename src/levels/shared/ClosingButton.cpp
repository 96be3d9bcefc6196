#include "levels/shared/ClosingButton.h"

#include "runtime/display/Clip.h"

namespace tovarin {

namespace {

ClosingLevel* levelOf(Clip& button) {
    return dynamic_cast<ClosingLevel*>(button.parent());
}

} // namespace

ClipScript closingButtonScript() {
    return {"batharrow1_932",
            {at(1).stop(), at(5).stop().run([](Clip& button) {
                 if (ClosingLevel* level = levelOf(button))
                     level->isGlow3 = level->isGlow = true;
             }),
             at(10).stop().run([](Clip& button) {
                 if (ClosingLevel* level = levelOf(button))
                     level->endThisLevel();
             })}};
}

void revealClosingButton(Clip& button) {
    button.childrenTakePresses = false;
    button.gotoAndPlay(2);
}

} // namespace tovarin
