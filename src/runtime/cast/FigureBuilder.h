#pragma once

#include "runtime/cast/FigureSymbol.h"

namespace tovarin {

class Cast;
class Choreography;
struct Look;

/// Turns a dressed and moving character into symbols: one for each bone that carries anything, within its
/// parent's and showing its parent's frame, so that every track runs on the figure's frames. A bone holds
/// the bones that lie behind it, then its part and whatever it holds, then its other bones.
class FigureBuilder {
public:
    FigureBuilder(std::shared_ptr<Cast> cast, const Look& look, const Choreography& choreography, int length);

    /// Puts something at a bone, over its part.
    void hold(int bone, std::shared_ptr<const Symbol> what, const std::string& reference);

    /// `file` is where the figure was asked for.
    std::shared_ptr<const FigureSymbol> build(const std::string& file);

private:
    std::shared_ptr<const Symbol> buildBone(int bone);
    void addPart(int bone, Symbol& symbol);
    void addExpressions(int bone, Symbol& symbol);
    void placeBone(int bone, Symbol& within);
    std::shared_ptr<Symbol> newSymbol() const;

    std::shared_ptr<Cast> _cast;
    const Look& _look;
    const Choreography& _choreography;
    int _length;
    std::string _file;
    std::vector<std::vector<Placement>> _held;         ///< By bone.
    std::vector<std::shared_ptr<const Symbol>> _built; ///< By bone; null where it carries nothing.
};

} // namespace tovarin
