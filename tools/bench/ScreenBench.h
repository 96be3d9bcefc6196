#pragma once

namespace tovarin {

/// Times every change of screen that a player can make, from the press to the new picture on the screen.
int benchScreens();

} // namespace tovarin
