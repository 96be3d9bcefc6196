#pragma once

#include <map>
#include <memory>
#include <string>

namespace tovarin {

class Picture;
struct Symbol;

/// A wearer's colours, by the class that a part gives its shapes: {"skin", "#d99a6c"}.
using Colours = std::map<std::string, std::string, std::less<>>;

/// Paints parts in a wearer's colours. A picture that has shapes of those classes is copied under a style
/// sheet that sets their fill, and the symbols above it are copied with it; everything else is shared as
/// it is. Each picture is copied once for each set of colours that it actually uses, so that whoever looks
/// the same there shares its textures.
class Recolourer {
public:
    std::shared_ptr<const Symbol> apply(const std::shared_ptr<const Symbol>& part, const Colours& colours);

private:
    /// A copy, for as long as both it and what it was made from live. A new original may come to lie where
    /// a freed one was.
    template <class T>
    struct Copy {
        std::weak_ptr<const void> original;
        std::weak_ptr<const T> copy;

        std::shared_ptr<const T> of(const std::shared_ptr<const T>& wanted) const {
            return original.lock() == wanted ? copy.lock() : nullptr;
        }
    };

    std::shared_ptr<const Symbol> paint(const std::shared_ptr<const Symbol>& part, const Colours& colours);
    std::shared_ptr<const Picture> paint(const std::shared_ptr<const Picture>& picture,
                                         const Colours& colours);

    std::map<std::pair<const Symbol*, std::string>, Copy<Symbol>> _symbols;
    std::map<std::pair<const Picture*, std::string>, Copy<Picture>> _pictures;
};

} // namespace tovarin
