#pragma once

#include "game/screens/Screen.h"

namespace tovarin {

/// The card that opens an episode: a picture of what to tap and where it goes, and the start button. Its
/// frame is the level that the episode begins with.
class Tutorial_Tovarin final : public Screen {
public:
    Tutorial_Tovarin(const Game& game, Root& root);

    void init() override;
    void remove() {
        unlisten(EventType::Press);
        unlisten(EventType::Frame);
    }

private:
    void onClick(const Event& press);

    bool _waited = false; ///< A tick has gone by since the card came.
};

} // namespace tovarin
