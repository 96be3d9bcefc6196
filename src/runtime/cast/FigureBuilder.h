#pragma once

#include "runtime/cast/FigureSymbol.h"

namespace tovarin {

class Cast;
class Choreography;
struct Look;

/// Turns a dressed and moving character into symbols: one for each bone that carries anything, within its
/// parent's and showing its parent's frame, so that every track runs on the figure's frames. A bone holds
/// the bones that lie behind it, then its part and whatever it holds, then its other bones. Seen from the
/// side, a part shows its side view where one is drawn, and the far arm lies behind its parent's part.
class FigureBuilder {
public:
    FigureBuilder(std::shared_ptr<Cast> cast, const Look& look, const Choreography& choreography, int length);

    /// Puts something at a bone, over its part.
    void hold(int bone, std::shared_ptr<const Symbol> what, const std::string& reference);

    /// `file` is where the figure was asked for.
    std::shared_ptr<const FigureSymbol> build(const std::string& file);

private:
    /// The frames on which a placement stands: all of them, or those seen from one view.
    enum class Seen { ALWAYS, FROM_FRONT, FROM_SIDE };

    std::shared_ptr<const Symbol> buildBone(int bone);
    void addPart(int bone, Symbol& symbol);
    void addExpressions(int bone, Symbol& symbol);
    void placeBone(int bone, Symbol& within, Seen seen = Seen::ALWAYS);
    void placeWhile(Seen seen, Placement placement, Symbol& within, int first = 1,
                    int last = FrameSet::END) const;
    Placement partPlacement(std::shared_ptr<const Symbol> part, const std::string& reference);
    std::shared_ptr<const Symbol> sideOf(const std::string& reference) const;
    std::shared_ptr<Symbol> newSymbol() const;

    std::shared_ptr<Cast> _cast;
    const Look& _look;
    const Choreography& _choreography;
    int _length;
    std::string _file;
    int _farArm; ///< The bone that goes behind the torso in the side view, or Bone::NONE.
    std::vector<std::vector<Placement>> _held;         ///< By bone.
    std::vector<std::shared_ptr<const Symbol>> _built; ///< By bone; null where it carries nothing.
};

} // namespace tovarin
