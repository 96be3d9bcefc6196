/*
 * Turns the command line of the sheet tool into a SheetRequest, or into nothing when an argument
 * cannot be used, in which case main prints the usage text. Numbers pass through one helper that
 * bounds them, and lists through one that cuts them at commas. A number left at 0 means "not
 * given", and drawing then picks its own value.
 */
#include "Request.h"

#include "runtime/art/Scanner.h"

#include <sstream>

namespace tovarin {

const char* const SheetRequest::USAGE = R"(usage: tovarin-sheet OUT.png CLIP... [options]
Draws clips ("levels/level1/home", "hud/popups#taskUp") at their labels, or over their frames if they have none.
  --child PATH         step this child instead, and draw the whole clip around it
  --labels A,B         only these labels
  --steps N            N pictures of each label, spread over its animation
  --ticks N            how long to let each one run (default: its length)
  --set PATH=FRAME,... first send children to labels or frame numbers; PATH=off hides one
  --box X,Y,W,H        the part to draw, in the clip's units (default: all that shows)
  --scale S            pixels to a unit
  --columns N
  --home DIR           take the art from DIR/assets (default: beside the program)
)";

namespace {

// Keeps empty pieces between commas but none after a last one: "a,,b" gives three pieces, "a,"
// gives one, and an empty text gives none.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, ',');)
        pieces.push_back(piece);
    return pieces;
}

// Text without a number counts as 0, the same as leaving the option out. The bounds keep the casts
// to int in range.
double numberIn(const std::string& text) {
    return std::clamp(Scanner(text).number().value_or(0), -1e4, 1e4);
}

} // namespace

std::optional<SheetRequest> SheetRequest::parse(std::span<char*> arguments) {
    SheetRequest request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string option = arguments[i];
        // The first plain argument is the output and each later one a clip; emplace_back runs only
        // when its branch is chosen.
        if (!option.starts_with("--")) {
            (request.output.empty() ? request.output : request.clips.emplace_back()) = option;
            continue;
        }
        // Each option takes the next argument as its value, even one that starts with dashes.
        if (++i == arguments.size())
            return std::nullopt;
        const std::string value = arguments[i];
        // A --box without exactly four values falls through to the last branch and is refused. A
        // second --set adds to the settings, while a second --labels replaces the first.
        const std::vector<std::string> values = split(value);
        if (option == "--child")
            request.child = value;
        else if (option == "--labels")
            request.labels = values;
        else if (option == "--steps")
            request.steps = static_cast<int>(numberIn(value));
        else if (option == "--ticks")
            request.ticks = static_cast<int>(numberIn(value));
        else if (option == "--columns")
            request.columns = static_cast<int>(numberIn(value));
        else if (option == "--home")
            request.home = value;
        else if (option == "--scale")
            request.scale = numberIn(value);
        else if (option == "--box" && values.size() == 4)
            request.box = {numberIn(values[0]), numberIn(values[1]), numberIn(values[2]),
                           numberIn(values[3])};
        else if (option == "--set")
            for (const std::string& setting : values)
                request.settings.push_back(
                    {setting.substr(0, setting.find('=')), setting.substr(setting.find('=') + 1)});
        else
            return std::nullopt;
    }
    // Clips are filled only once there is an output, so this one test covers both.
    return request.clips.empty() ? std::nullopt : std::optional(request);
}

} // namespace tovarin
