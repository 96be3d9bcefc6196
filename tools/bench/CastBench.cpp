// How long the cast takes to draw: six figures over a backdrop, frame after frame, as the game would tick and
// paint them in its window.

#include "CastBench.h"

#include "platform/headless/PlatformWithArt.h"
#include "platform/system/Parse.h"
#include "runtime/Stage.h"
#include "runtime/draw/Bitmap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace tovarin {

namespace {

/// Six figures in a row across the stage, at the size they have in a crowded scene.
void writeScene(PlatformWithArt& platform, const CastRequest& request) {
    std::ostringstream drawing, timelines;
    drawing << "<svg>";
    // The origins run from x = 90 to 90 + 5 * 124 = 710, and each group's id matches a section of
    // the timelines below.
    for (int i = 0; i < 6; ++i) {
        drawing << "<g id='figure" << i << "' transform='translate(" << 90 + i * 124
                << " 440) scale(0.75)'/>";
        // A short cast repeats: two names alternate over the six figures. The modulo needs at
        // least one name, which parseCastRequest ensures.
        timelines << "[figure" << i << "]\nfigure = \"" << request.cast[i % request.cast.size()]
                  << "\"\nmotion = \"" << request.motion << "\"\n";
    }
    drawing << "</svg>";
    platform.files["bench/cast.svg"] = drawing.str();
    platform.files["bench/cast.toml"] = timelines.str();
}

// The double representation keeps the fraction, so 1,500,000 ns gives 1.5 and not 1.
double milliseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

} // namespace

// Takes options in pairs of name and value, over the defaults of CastRequest. An unknown option or
// an unusable value refuses the whole request, and a repeated option overrides the earlier one.
std::optional<CastRequest> parseCastRequest(int argc, char** argv) {
    CastRequest request{.home = programFolder()};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i], value = argv[i + 1];
        if (option == "--motion")
            request.motion = value;
        else if (option == "--cast") {
            // The names given replace the default cast instead of joining it. An empty value
            // yields no names, which the check after the loop refuses.
            request.cast.clear();
            std::istringstream names{std::string(value)};
            for (std::string name; std::getline(names, name, ',');)
                request.cast.push_back(name);
        } else if (option == "--size" && parseScreenSize(value))
            request.size = *parseScreenSize(value);
        else if (option == "--home")
            request.home = value;
        else if (option == "--frames" && std::atoi(argv[i + 1]) > 0)
            request.frames = std::atoi(argv[i + 1]);
        else
            return std::nullopt;
    }
    // The program's name plus whole pairs makes an odd count. With argc 4 the loop reads arguments
    // 1 and 2 and stops, so the lone third one has to be caught here.
    if (argc % 2 == 0 || request.cast.empty())
        return std::nullopt;
    return request;
}

int benchCast(const CastRequest& request) {
    PlatformWithArt platform({.home = request.home});
    // The scene's files must be in place before the clip that names bench/cast is built.
    writeScene(platform, request);
    Stage stage(platform);
    stage.resize(request.size);
    stage.root().addChild(std::make_unique<Clip>(stage, "backdrop", "screens/preloader/theatre"));
    stage.root().addChild(std::make_unique<Clip>(stage, "cast", "bench/cast"));
    // Faults recorded while the scene was built end the run before anything is timed, so no
    // figures are printed for a broken scene.
    if (!platform.faults().empty()) {
        for (const std::string& fault : platform.faults())
            std::cerr << fault << '\n';
        return 1;
    }

    Bitmap screen(request.size);
    // The first second paints every part at each size at which it shows.
    for (int frame = 0; frame < 25; ++frame) {
        platform.tick(stage);
        stage.draw(screen.canvas());
    }
    std::vector<double> times;
    for (int frame = 0; frame < request.frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        platform.tick(stage);
        stage.draw(screen.canvas());
        // The clock is read before the vector grows, so storing the time isn't part of it.
        times.push_back(milliseconds(std::chrono::steady_clock::now() - start));
    }
    // Sorting turns the figures into look-ups: of 250 times, the median is at index 125, the 99th
    // percentile at 247 and the worst at 249. At least one frame is needed, and parseCastRequest
    // refuses a count below 1.
    std::ranges::sort(times);
    std::printf("%s at %dx%d, %d frames: median %.2f ms, 99th percentile %.2f ms, worst %.2f ms\n",
                request.motion.c_str(), request.size.width, request.size.height, request.frames,
                times[times.size() / 2], times[times.size() * 99 / 100], times.back());
    return 0;
}

} // namespace tovarin
