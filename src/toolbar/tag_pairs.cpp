/*
 * Turns toolbar button kinds into the literal HTML text they insert. tagName gives the upper-case
 * name, which tagPair wraps into an opening and a closing tag, and emptyTagPair joins that pair
 * into a single piece. singleTag, heading and horizontalLine build their text directly, passing
 * field text through unchanged.
 */
#include "toolbar/tag_pairs.h"

#include "text/integer.h"

namespace pagewick {

namespace {

std::string tagName(PairTag tag) {
    switch (tag) {
    case PairTag::Bold:
        return "B";
    case PairTag::Italic:
        return "I";
    case PairTag::Underlined:
        return "U";
    case PairTag::Typewriter:
        return "TT";
    case PairTag::Big:
        return "BIG";
    case PairTag::Small:
        return "SMALL";
    case PairTag::Blink:
        return "BLINK";
    case PairTag::Strong:
        return "STRONG";
    case PairTag::Emphasized:
        return "EM";
    case PairTag::Preformatted:
        return "PRE";
    case PairTag::Center:
        return "CENTER";
    case PairTag::Address:
        return "ADDRESS";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; tagPair then yields
    // "<>" and "</>".
    return {};
}

} // namespace

TagPair tagPair(PairTag tag) {
    const std::string name = tagName(tag);
    // For example, Typewriter gives "<TT>" and "</TT>".
    return {"<" + name + ">", "</" + name + ">"};
}

Pieces emptyTagPair(PairTag tag) {
    const TagPair pair = tagPair(tag);
    // Bold gives the single piece "<B></B>".
    return {pair.opening + pair.closing};
}

Pieces singleTag(SingleTag tag) {
    switch (tag) {
    case SingleTag::Paragraph:
        return {"<P>"};
    case SingleTag::LineBreak:
        return {"<BR>"};
    case SingleTag::PageEnd:
        return {"</BODY></HTML>"};
    }
    return {};
}

Pieces heading(const HeadingFields& fields) {
    const std::string level = formatInteger(fields.level);
    // The level is formatted as given, with no range check. Level 2 with text "Intro" gives three
    // pieces, "<H2>", "Intro" and "</H2>", so the text stays its own piece.
    return {"<H" + level + ">", fields.text, "</H" + level + ">"};
}

Pieces horizontalLine(const HorizontalLineFields& fields) {
    // Only two empty fields give the short form; one empty field is written as empty text.
    if (fields.size.empty() && fields.width.empty())
        return {fields.solid ? "<HR NOSHADE>" : "<HR>"};
    // Size "2", width "50%" and solid give "<HR SIZE =2 WIDTH =50% NOSHADE>" once the pieces are
    // joined.
    return {"<HR SIZE =", fields.size, " WIDTH =", fields.width, fields.solid ? " NOSHADE>" : ">"};
}

} // namespace pagewick
