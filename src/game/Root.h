#pragma once

#include "game/GameFlow.h"

namespace tovarin {

class URLHandler;

/// What the screens may ask of the root, beyond what a level may. Each call changes the screen at once: the
/// screen that asks may be gone when it returns.
class Root : public GameFlow {
public:
    virtual void createInstruction() = 0;
    virtual void removeInstructionScreen() = 0;
    virtual void createSetting() = 0;
    virtual void removeSettingScreen() = 0;
    virtual void createCreditScreen() = 0;
    virtual void removeCreditScreen() = 0;
    virtual void removeExitScreen() = 0;
    virtual void createTutorial() = 0;
    virtual void startGame() = 0;
    virtual void unpauseGame() = 0;
    /// The next `unpauseGame` leads to the menu.
    virtual void goHomeOnResume() = 0;
    /// Exits. `goingToClose` first keeps a pause that the leaving window may cause from showing anything.
    virtual void closeGame(bool goingToClose) = 0;

    virtual URLHandler& links() = 0;

protected:
    ~Root() = default;
};

} // namespace tovarin
