/*
 * Draws a field's words by building a new SVG picture whenever they change.
 */
#include "runtime/display/TextField.h"

#include "runtime/art/Picture.h"
#include "runtime/art/Xml.h"

namespace tovarin {

TextField::TextField(Stage& stage, TextStyle style, std::string_view text)
    : Shape(stage, nullptr), _style(std::move(style)), _text(text) {
    typeset();
}

void TextField::setText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    typeset();
}

void TextField::typeset() {
    // Only the words are escaped; the style's two halves are markup and must stay so.
    show(std::make_shared<Picture>(_style.before + escapeXml(_text) + _style.after));
}

} // namespace tovarin
