/*
 * These functions build the markup of the positioned-divisions tab as lists of text pieces.
 * divisionStyle and headingClassStyle wrap the same style body. That body writes its properties in
 * a fixed order, skips a combo with no selected entry, and skips a margin that holds exactly
 * kNoMargin. Both style functions return the picture field as kNoPicture alongside the pieces.
 * Separate helpers build the empty elements, the "Position" list and the "Font-Family" list.
 */
#include "blocks/divisions.h"

namespace pagewick {

namespace {

// One property of the style: its name with the colon, the value, and the "; " that ends it.
void appendProperty(Pieces& pieces, const char* name, const std::string& value) {
    pieces.push_back(name);
    pieces.push_back(value);
    pieces.push_back("; ");
}

void appendSelected(Pieces& pieces, const char* name, const std::optional<std::string>& entry) {
    if (entry)
        appendProperty(pieces, name, *entry);
}

void appendMargin(Pieces& pieces, const char* name, const std::string& margin) {
    if (margin != kNoMargin)
        appendProperty(pieces, name, margin);
}

// The properties shared by "Set" and "Style". The picture field decides between the background
// colour and the background picture, so exactly one of them is written.
void appendStyleBody(Pieces& pieces, const DivisionStyleFields& fields) {
    // The font colour is always written. For example, the default fields give "color:#FFFF80;
    // background-color:#8080FF; ". A picture field that differs from kNoPicture replaces the
    // background colour with "background:" and that text, written after the border.
    const bool noPicture = fields.picture == kNoPicture;
    appendProperty(pieces, "color:#", fields.fontHex);
    if (noPicture)
        appendProperty(pieces, "background-color:#", fields.backgroundHex);
    // The position entry already holds its own "left:…; top:…", so the written text reads like
    // "position:relative ;left:25; top:50; ".
    appendSelected(pieces, "position:relative ;", fields.position);
    appendSelected(pieces, "font-weight:", fields.fontWeight);
    appendSelected(pieces, "font-style:", fields.fontStyle);
    appendSelected(pieces, "font-size:", fields.fontSize);
    appendSelected(pieces, "font-family:", fields.fontFamily);
    appendSelected(pieces, "font-decoration:", fields.decoration);
    appendSelected(pieces, "border:", fields.border);
    if (!noPicture)
        appendProperty(pieces, "background:", fields.picture);
    appendMargin(pieces, "margin-left:", fields.marginLeft);
    appendMargin(pieces, "margin-right:", fields.marginRight);
    appendMargin(pieces, "margin-top:", fields.marginTop);
    appendMargin(pieces, "margin-bottom:", fields.marginBottom);
}

std::string headingName(HeadingLevel level) {
    // The level's place in the enum gives its number, so H1 becomes "H1" and H6 becomes "H6". This
    // holds only while the enumerators stay in that order.
    return "H" + std::to_string(static_cast<int>(level) + 1);
}

} // namespace

std::vector<std::string> positionEntries() {
    std::vector<std::string> entries;
    // There are 15 top values and 41 left values, giving 615 pairs. The empty entry then makes
    // 616.
    for (int top = 0; top <= 700; top += 50)
        for (int left = 0; left <= 1000; left += 25)
            entries.push_back("left:" + std::to_string(left) + "; top:" + std::to_string(top));
    entries.emplace_back();
    return entries;
}

StyleBlock divisionStyle(const DivisionStyleFields& fields) {
    Pieces pieces{"<STYLE>Div {"};
    appendStyleBody(pieces, fields);
    pieces.push_back("}</STYLE>");
    // The picture is reset whatever fields.picture held, so the next style starts with the
    // background colour again.
    return {pieces, std::string(kNoPicture)};
}

StyleBlock headingClassStyle(const HeadingClassFields& heading, const DivisionStyleFields& fields) {
    Pieces pieces{"<STYLE>", headingName(heading.level) + ".", heading.className, " {"};
    appendStyleBody(pieces, fields);
    pieces.push_back("}</STYLE>");
    return {pieces, std::string(kNoPicture)};
}

Pieces headingClassElement(const HeadingClassFields& heading) {
    const std::string name = headingName(heading.level);
    // For example, H2 with the class "StyleName" joins to <H2 CLASS="StyleName"></H2>.
    return {"<", name + " CLASS=\"", heading.className, "\"></" + name + ">"};
}

Pieces emptyDivision() {
    return {"<DIV></DIV>"};
}

FontFamilyList fontFamilyAfterDialog(const std::vector<std::string>& entries,
                                     const std::string& rememberedFont,
                                     const std::optional<std::string>& acceptedFont) {
    FontFamilyList list{entries, acceptedFont.value_or(rememberedFont)};
    // Only the first entry is replaced, and the rest are kept. For example, with the entries
    // {"Arial", "Courier"}, a remembered "Arial" and an accepted "Tahoma", the result is
    // {"Tahoma", "Courier"} with "Tahoma" remembered.
    if (list.entries.empty())
        list.entries.push_back(list.rememberedFont);
    else
        list.entries.front() = list.rememberedFont;
    return list;
}

} // namespace pagewick
