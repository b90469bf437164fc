#pragma once

#include "text/pieces.h"

#include <string>

namespace pagewick {

// The twelve toolbar buttons that write an opening and a closing tag.
enum class PairTag {
    Bold,         // "Bold" Button12
    Italic,       // "Ital." Button13
    Underlined,   // "U" Button14
    Typewriter,   // "<TT>" Button15
    Big,          // "Big" Button16
    Small,        // "Small" Button17
    Blink,        // "Blink" Button18
    Strong,       // "Strong" Button19
    Emphasized,   // "<EM>" Button20
    Preformatted, // "Pre" Button21
    Center,       // "Center" Button24
    Address,      // "Addr." Button35
};

struct TagPair {
    std::string opening;
    std::string closing;

    bool operator==(const TagPair&) const = default;
};

// The two tags a pair button puts around the selection when "Cut and Paste for me" is checked: the
// window passes them to wrap selection.
TagPair tagPair(PairTag tag);

// What a pair button inserts when "Cut and Paste for me" is not checked: the empty pair, one piece.
Pieces emptyTagPair(PairTag tag);

// The toolbar buttons that write one tag whatever the wrap option says.
enum class SingleTag {
    Paragraph, // "Para" Button22
    LineBreak, // "Break" Button23
    PageEnd,   // "End <>" Button6
};

Pieces singleTag(SingleTag tag);

// The heading panel: its text field and the caption of its selected level button (1 to 6).
struct HeadingFields {
    std::string text;
    int level = 1;
};

Pieces heading(const HeadingFields& fields);

// The horizontal-line panel: "Size", "Width" and the "Solid" check box.
struct HorizontalLineFields {
    std::string size;
    std::string width;
    bool solid = false;
};

Pieces horizontalLine(const HorizontalLineFields& fields);

} // namespace pagewick
