#pragma once

#include "runtime/art/Symbol.h"

namespace tovarin {

class Cast;

/// The symbol of a whole figure, whose bones all show its frame. It keeps the cast alive, and with it the
/// coloured parts that later figures share.
struct FigureSymbol : Symbol {
    std::shared_ptr<Cast> cast;
};

} // namespace tovarin
