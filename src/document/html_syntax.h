#pragma once

// The parts of HTML source that the text area shows in colour, found one line at a time. A line is read
// from the state the line before it ended in, so that comments, tags, quoted values and script or style
// content can run over several lines; nothing but that state passes from one line to the next.

#include <optional>
#include <string_view>
#include <vector>

namespace pagewick {

enum class HtmlRole {
    Tag,            // "<", "</", the element name, ">" and "/>"
    AttributeName,  // within a tag
    AttributeValue, // quoted with its quotes, or unquoted
    Comment,        // "<!--" to "-->"
    Entity,         // "&amp;", "&#160;", "&#xA0;" in text
    Script,         // the content of a script element
    Style,          // the content of a style element
};

struct HtmlSpan {
    int start = 0;
    int length = 0;
    HtmlRole role = HtmlRole::Tag;

    bool operator==(const HtmlSpan&) const = default;
};

// The state before the first line of a text: outside any tag.
inline constexpr int kHtmlTextState = 0;

struct HtmlLine {
    std::vector<HtmlSpan> spans; // in order, none overlapping; plain text has none
    int endState = kHtmlTextState;
};

// The coloured parts of a line that starts in the given state, and the state it ends in.
HtmlLine htmlLine(std::u16string_view line, int startState);
// Only the state the line ends in: the same reading, without collecting its parts.
int htmlEndState(std::u16string_view line, int startState);

// A place in a text: its line and the character within the line, both counted from 0.
struct TextPlace {
    int line = 0;
    int column = 0;

    bool operator==(const TextPlace&) const = default;
};

// Where the start tag of the element named `name` (in any case of its ASCII letters) that is the
// `index`-th of that name in the text (counted from 0) begins: the place of its "<". The text is read
// as the colours read it, line by line, so that a tag within a comment, a quoted value or a script
// counts for nothing. Lines end at CR LF, CR, LF or U+2029. Nothing when there are not that many.
std::optional<TextPlace> startTagPlace(std::u16string_view text, std::u16string_view name, int index);

} // namespace pagewick
