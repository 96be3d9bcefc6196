#pragma once

#include "game/GameClip.h"

namespace tovarin {

/// Makes the `circleLogo` of a screen or level open the main site.
inline void armLogoButton(GameClip& screen) {
    screen.child("circleLogo").listen(EventType::Press, [&screen](const Event& press) {
        if (press.target.name == "btnLogo")
            screen.flow.openMainSiteURL();
    });
}

} // namespace tovarin
