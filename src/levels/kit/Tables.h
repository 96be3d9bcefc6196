#pragma once

#include <functional>
#include <string>

namespace tovarin {

class Clip;
class DisplayObject;
class RequestSide;

/// One step of the story that waits for a laughing or clapping character: the first row whose clip shows its
/// label, once the happy pause has lasted long enough, moves the story on.
struct HappyRow {
    Clip& clip;
    std::string label;
    std::function<void()> then;
};

/// A carried thing put down on the character who asked for it, or on the place it belongs.
struct Drop {
    std::string label;     ///< The proxy's label, or the key of a carried character.
    std::string key;       ///< The wish that it serves.
    RequestSide* side;     ///< Whose wish; its bubble must be open, unless the drop is a character's.
    Clip* pose;            ///< The heroine's pose that must be the driven one, if any.
    DisplayObject& target; ///< The pointer must lie in its box.
    std::function<void()> serve;
};

/// The hint that an open bubble gives for one wish: the hand's frame that points the way, or a hit area that
/// takes presses from now on, or both.
struct Hint {
    RequestSide* side;
    std::string key;
    int hand = 0;         ///< The pointing hand's frame; none at 0.
    Clip* area = nullptr; ///< The hit area that the wish switches on, if any.
};

/// A press with free hands on a thing of that name: any time, or only while its side's bubble shows the wish.
struct Pick {
    std::string name;
    RequestSide* side = nullptr; ///< None for a thing that can be picked whenever the hands are free.
    std::string key;
    std::function<void()> act;
    bool needsBubble = true; ///< Some wishes are shown by a hint alone, and open no bubble.
};

} // namespace tovarin
