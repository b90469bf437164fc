#pragma once

#include "text/pieces.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pagewick {

// The background picture field Edit56 holding exactly this text means "no picture": the style then
// carries the background colour instead.
inline constexpr std::string_view kNoPicture = "BGpic.jpg";
// A margin field holding exactly this text writes no margin.
inline constexpr std::string_view kNoMargin = "0%";

// The lists of the tab's drop-down combos, in their order. The "Font-Family" list ComboBox3 starts
// empty and is filled by fontFamilyAfterDialog; the "Position" list comes from positionEntries().
inline constexpr std::array<std::string_view, 3> kFontWeights = {"bold", "normal", "lighter"}; // ComboBox7
inline constexpr std::array<std::string_view, 2> kFontStyles = {"italics", "normal"};          // ComboBox6
inline constexpr std::array<std::string_view, 13> kFontSizes = {
    "8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "32", "72"}; // ComboBox2
inline constexpr std::array<std::string_view, 3> kTextDecorations = {"underline", "italic",
                                                                     "line-through"}; // ComboBox4
inline constexpr std::array<std::string_view, 9> kBorders = {
    "2px blue solid",  "5px blue solid",  "2px red solid",  "5px red solid",   "2px black solid",
    "5px black solid", "5px blue groove", "5px red groove", "5px black groove"}; // ComboBox5

// The "Position" list ComboBox11: for each top from 0 to 700 in steps of 50, each left from 0 to 1000
// in steps of 25 as "left:25; top:50", then one empty entry last (616 entries).
std::vector<std::string> positionEntries();

// The fields the style of "Set" and "Style" is built from. A combo is the text of its selected list
// entry, or nothing while no entry is selected (its caption and typed text are never written). The
// defaults are those the tab opens with.
struct DivisionStyleFields {
    std::string fontHex = "FFFF80";          // Edit52, under the "Font" swatch Panel24
    std::string backgroundHex = "8080FF";    // Edit53, under the "BG" swatch Panel25
    std::optional<std::string> position{};   // "Position" ComboBox11
    std::optional<std::string> fontWeight{}; // "Font-weight" ComboBox7
    std::optional<std::string> fontStyle{};  // "Font-style" ComboBox6
    std::optional<std::string> fontSize{};   // "Font-size" ComboBox2
    std::optional<std::string> fontFamily{}; // "Font-Family" ComboBox3
    std::optional<std::string> decoration{}; // "Text-deco" ComboBox4
    std::optional<std::string> border{};     // "Border" ComboBox5
    std::string picture{kNoPicture};         // background picture Edit56
    std::string marginLeft{kNoMargin};       // "Margin-left" Edit54
    std::string marginRight{kNoMargin};      // "Margin-right" Edit55
    std::string marginTop{kNoMargin};        // "Margin-top" Edit65
    std::string marginBottom{kNoMargin};     // "Margin-bottom" Edit67
};

// A written style block and the text the background picture field holds afterwards: writing a style
// always puts the field back to kNoPicture.
struct StyleBlock {
    Pieces pieces;
    std::string picture;

    bool operator==(const StyleBlock&) const = default;
};

// "Set" BitBtn19: the style block for the DIV element.
StyleBlock divisionStyle(const DivisionStyleFields& fields);

// The checked one of the heading radio buttons "H1" RadioButton49 to "H6" RadioButton54.
enum class HeadingLevel { H1, H2, H3, H4, H5, H6 };

struct HeadingClassFields {
    HeadingLevel level = HeadingLevel::H1;
    std::string className = "StyleName"; // Edit66
};

// "Style" Button74: the same style block for the heading class.
StyleBlock headingClassStyle(const HeadingClassFields& heading, const DivisionStyleFields& fields);

// "Write" Button75: an empty heading element of the class.
Pieces headingClassElement(const HeadingClassFields& heading);

// "<DIV>" Button61: an empty DIV element pair.
Pieces emptyDivision();

// The font name the "Font-Family" list offers before any font was accepted: the window's default font.
inline constexpr std::string_view kFirstRememberedFont = "MS Sans Serif";

// The "Font-Family" list and the remembered font name after the font dialog that its opening runs.
struct FontFamilyList {
    std::vector<std::string> entries;
    std::string rememberedFont;

    bool operator==(const FontFamilyList&) const = default;
};

// The accepted font's name becomes the remembered one; a cancelled dialog (no accepted font) keeps it.
// Either way the remembered name replaces the first entry, or becomes the only entry of an empty list.
FontFamilyList fontFamilyAfterDialog(const std::vector<std::string>& entries,
                                     const std::string& rememberedFont,
                                     const std::optional<std::string>& acceptedFont);

} // namespace pagewick
