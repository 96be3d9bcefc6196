#include "runtime/art/Toml.h"
#include "support/ArtBench.h"

namespace tovarin {

using EveryCastMember = ArtBench;

/// Whoever is in the cast can wear anything in it and do every motion, with every expression drawn.
TEST_F(EveryCastMember, StandsInEveryOutfitAndMotion) {
    const auto namesIn = [&](const std::string& file) {
        std::vector<std::string> names;
        const Toml table = Toml::parse(file, platform.readAsset("cast/" + file).value_or(""));
        for (const Toml& entry : table.entries())
            names.push_back(entry.key());
        return names;
    };
    std::string poses;
    for (const std::string& outfit : namesIn("outfits.toml"))
        poses += "wearing_" + outfit + " = { wear = [\"" + outfit + "\"] }\n";
    for (const std::string& motion : namesIn("motions.toml"))
        poses += "doing_" + motion + " = { motion = \"" + motion + "\" }\n";
    for (const std::string& character : namesIn("characters.toml"))
        show("<g id='a'/>", "[a]\nfigure = \"" + character + "\"\n[a.poses]\nnormal = {}\n" + poses);
}

} // namespace tovarin
