/*
 * Turns one line of text into one action or query on a Driver and one line of JSON. The line is
 * trimmed and split into a command and its argument, which is then parsed as a count, a place, a
 * path or a file name. Helpers report bad input by throwing std::invalid_argument, and answer
 * turns that into an error object. Queries return their own JSON, while actions share one fixed
 * reply.
 */
#include "drive/Commands.h"

#include "drive/Driver.h"
#include "platform/system/Parse.h"
#include "runtime/display/TextField.h"

#include <nlohmann/json.hpp>

namespace tovarin {

namespace {

using Json = nlohmann::ordered_json;

const Json OK = {{"ok", true}};

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r";
    // For text that is all blanks find_first_not_of gives npos, which min cuts to the size,
    // leaving nothing. Below, npos + 1 wraps to 0, so the result is empty too.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

/// A text's first word, and the rest of it.
std::pair<std::string_view, std::string_view> splitOffWord(std::string_view text) {
    // Without a blank the whole text is the word and the rest is empty.
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), trimmed(text.substr(end))};
}

int countIn(std::string_view text) {
    // A missing, malformed or negative number all end as a value below 0, so one check covers
    // them; 0 is accepted.
    const int count = parseNumber<int>(text).value_or(-1);
    if (count < 0)
        throw std::invalid_argument("expected a number of ticks");
    return count;
}

Point placeIn(std::string_view text) {
    const auto [x, y] = splitOffWord(text);
    // Y gets everything after the first word, so a third number spoils it. NAN stands for a failed
    // parse, and the check below also refuses a typed nan or infinity.
    const Point place{parseNumber<double>(x).value_or(NAN), parseNumber<double>(y).value_or(NAN)};
    if (!std::isfinite(place.x) || !std::isfinite(place.y))
        throw std::invalid_argument("expected X and Y");
    return place;
}

/// Without the noise of binary fractions: 0.32, not 0.32000000000000006.
double tidy(double number) {
    return std::round(number * 1e6) / 1e6;
}

Json describe(Driver& driver, std::string_view path) {
    const DisplayObject* object = driver.get(path);
    // An unknown path isn't an error: the reply is a plain JSON null.
    if (!object)
        return nullptr;
    const auto* clip = dynamic_cast<const Clip*>(object);
    const auto* field = dynamic_cast<const TextField*>(object);
    const Rect box = object->bounds();
    // Objects that aren't clips report frame 1 and no label, so every reply has the same keys.
    return {{"frame", clip ? clip->currentFrame() : 1},
            {"label", clip ? clip->currentLabel() : ""},
            {"visible", driver.visible(path)},
            {"text", field ? field->text() : ""},
            {"bounds", {tidy(box.x), tidy(box.y), tidy(box.width), tidy(box.height)}}};
}

Json statusOf(const HeadlessPlatform& platform) {
    // Starting from an object makes silence read as {} and not as null.
    Json sounds = Json::object();
    for (const auto& [name, volume] : platform.playing())
        sounds[name] = tidy(volume);
    return {{"sounds", sounds},
            {"views", platform.views()},
            {"links", platform.links()},
            {"pointerShown", platform.pointerShown()},
            {"exited", platform.exited()}};
}

Json carryOut(Driver& driver, std::string_view line) {
    const auto [command, argument] = splitOffWord(line);
    // Commands without arguments are compared with the whole line, so "back 1" is refused. A "get"
    // without a path falls through to the error at the end.
    if (line == "status")
        return statusOf(driver.platform());
    if (command == "get" && !argument.empty())
        return describe(driver, argument);
    if (command == "hit") {
        const DisplayObject* target = driver.hit(placeIn(argument));
        return {{"name", target ? target->name : ""}};
    }

    if (command == "tick")
        driver.tick(countIn(argument));
    else if (command == "move")
        driver.move(placeIn(argument));
    else if (command == "press")
        driver.press(placeIn(argument));
    else if (line == "back")
        driver.back();
    else if (line == "deactivate")
        driver.deactivate();
    else if (line == "activate")
        driver.activate();
    else if (command != "shot")
        throw std::invalid_argument("not a command");
    else if (!driver.shot(std::string(argument)))
        throw std::invalid_argument("cannot write the file");
    return OK;
}

} // namespace

std::string answer(Driver& driver, const std::string& line) {
    Json result;
    try {
        result = carryOut(driver, trimmed(line));
    } catch (const std::invalid_argument& error) {
        // The line is quoted as it came, before trimming. Other kinds of exception pass through to
        // the caller.
        result = {{"error", error.what() + (": " + line)}};
    }
    // An indent of -1 keeps the reply on one line. The replace handler swaps invalid UTF-8 for a
    // substitute character; the default would throw here, outside the try block.
    return result.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tovarin
