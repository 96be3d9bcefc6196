#pragma once

#include "runtime/display/Shape.h"

#include <string>
#include <string_view>

namespace tovarin {

/// The SVG that goes round a text field's words: its font, place and colours as the artist set them.
struct TextStyle {
    std::string before;
    std::string after;
};

/// A line of text that the game can rewrite. Writing the same words again costs nothing.
class TextField : public Shape {
public:
    TextField(Stage& stage, TextStyle style, std::string_view text);

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    void setNumber(int number) { setText(std::to_string(number)); }

private:
    void typeset();

    TextStyle _style;
    std::string _text;
};

} // namespace tovarin
