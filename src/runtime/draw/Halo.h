#pragma once

#include "runtime/draw/Glow.h"
#include "runtime/draw/Texture.h"

#include <span>

namespace tovarin {

/// The stamp that lays `glow` behind some others. `scale` is the screen's pixels to a stage unit.
Stamp makeHalo(std::span<const Stamp> stamps, const Glow& glow, double scale);

} // namespace tovarin
