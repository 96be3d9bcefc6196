#pragma once

namespace tovarin {

/// Times the frames of level 1 from its first tick, while Quilla asks for her pen and waits for it.
int benchLevel();

} // namespace tovarin
