/*
 * Parses the options, then builds the platform, the stage and the host and runs them, ending with
 * 2 for options it cannot parse and 1 for an exception.
 */
#include "platform/desktop/DesktopPlatform.h"
#include "runtime/Stage.h"
#include "shell/MainClass.h"

#include <iostream>

using namespace tovarin;

int main(int argc, char** argv) try {
    const std::optional<Options> options = Options::parse({argv + 1, argv + argc});
    if (!options) {
        std::cerr << USAGE;
        return 2;
    }
    if (options->help || options->version) {
        std::cout << (options->help ? USAGE : "Tovarin " TOVARIN_VERSION "\n");
        return 0;
    }

    // The stage is built on the platform, so it must come second and is destroyed first.
    DesktopPlatform platform(*options);
    Stage stage(platform);
    stage.root().addChild(std::make_unique<MainClass>(stage));
    platform.run(stage);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
