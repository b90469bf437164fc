/*
 * Tests the division block. It covers the fixed combo lists and the 616-entry position list. It
 * checks that divisionStyle and headingClassStyle turn DivisionStyleFields into Pieces inside a
 * StyleBlock, that headingClassElement writes an empty heading of a class, and that
 * fontFamilyAfterDialog updates the font family list. Expected output is compared piece by piece,
 * so a value landing in the wrong piece fails even when the joined text would match. Every
 * expected StyleBlock carries "BGpic.jpg" as its second member, whatever picture was given.
 */
#include "blocks/divisions.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace pagewick {
namespace {

// Copies the string_views into owned strings so gtest can compare them with a vector literal; N is
// deduced from the array.
template <std::size_t N> std::vector<std::string> entries(const std::array<std::string_view, N>& list) {
    return {list.begin(), list.end()};
}

TEST(Divisions, ComboListsHoldTheirEntriesInOrder) {
    using List = std::vector<std::string>;
    EXPECT_EQ(entries(kFontWeights), (List{"bold", "normal", "lighter"}));
    EXPECT_EQ(entries(kFontStyles), (List{"italics", "normal"}));
    EXPECT_EQ(entries(kFontSizes),
              (List{"8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "32", "72"}));
    EXPECT_EQ(entries(kTextDecorations), (List{"underline", "italic", "line-through"}));
    EXPECT_EQ(entries(kBorders),
              (List{"2px blue solid", "5px blue solid", "2px red solid", "5px red solid", "2px black solid",
                    "5px black solid", "5px blue groove", "5px red groove", "5px black groove"}));
}

TEST(Divisions, PositionListRunsLeftWithinTopAndEndsWithAnEmptyEntry) {
    const std::vector<std::string> positions = positionEntries();
    // 15 tops, 0 to 700 in steps of 50, times 41 lefts, 0 to 1000 in steps of 25, gives 615
    // entries before the empty one.
    ASSERT_EQ(positions.size(), 616u); // 15 tops times 41 lefts, and the empty entry
    const std::pair<std::size_t, std::string> cases[] = {
        {0, "left:0; top:0"},       {1, "left:25; top:0"},       {39, "left:975; top:0"},
        {40, "left:1000; top:0"},   {41, "left:0; top:50"},      {42, "left:25; top:50"},
        {81, "left:1000; top:50"},  {82, "left:0; top:100"},     {574, "left:0; top:700"},
        {613, "left:975; top:700"}, {614, "left:1000; top:700"}, {615, ""},
    };
    for (const auto& [index, entry] : cases) {
        EXPECT_EQ(positions[index], entry) << index;
    }
    // Left runs fastest. For i = 42, 42 / 41 = 1 gives top 50 and 42 % 41 = 1 gives left 25,
    // matching the spot check above.
    for (std::size_t i = 0; i < 615; ++i) {
        const std::size_t top = i / 41 * 50;
        const std::size_t left = i % 41 * 25;
        EXPECT_EQ(positions[i], "left:" + std::to_string(left) + "; top:" + std::to_string(top)) << i;
    }
}

// color is always written. background-color is written only while the picture field is exactly the
// default, compared with case. Every other property is written only when its field differs from
// its default, in one fixed order.
TEST(Divisions, SetWritesTheDivStyleAndPutsThePictureFieldBack) {
    struct Case {
        DivisionStyleFields fields;
        Pieces expected;
    };
    const Case cases[] = {
        // All defaults: the background colour stands for the picture.
        {{}, {"<STYLE>Div {", "color:#", "FFFF80", "; ", "background-color:#", "8080FF", "; ", "}</STYLE>"}},
        // A picture replaces the background colour.
        {{.picture = "C:\\pics\\sky.jpg"},
         {"<STYLE>Div {", "color:#", "FFFF80", "; ", "background:", "C:\\pics\\sky.jpg", "; ", "}</STYLE>"}},
        // An empty picture field is a picture too; the comparison is case-sensitive.
        {{.picture = ""}, {"<STYLE>Div {", "color:#", "FFFF80", "; ", "background:", "", "; ", "}</STYLE>"}},
        {{.picture = "bgpic.jpg"},
         {"<STYLE>Div {", "color:#", "FFFF80", "; ", "background:", "bgpic.jpg", "; ", "}</STYLE>"}},
        // An emptied margin is written, "0%" is not, a near miss of "0%" is.
        {{.marginLeft = ""},
         {"<STYLE>Div {", "color:#", "FFFF80", "; ", "background-color:#", "8080FF", "; ", "margin-left:", "",
          "; ", "}</STYLE>"}},
        {{.marginBottom = "0 %"},
         {"<STYLE>Div {", "color:#", "FFFF80", "; ", "background-color:#", "8080FF", "; ",
          "margin-bottom:", "0 %", "; ", "}</STYLE>"}},
        // The empty last position entry selected.
        {{.position = ""},
         {"<STYLE>Div {", "color:#", "FFFF80", "; ", "background-color:#", "8080FF", "; ",
          "position:relative ;", "", "; ", "}</STYLE>"}},
        {{.position = positionEntries()[42], .fontSize = "12"},
         {"<STYLE>Div {", "color:#", "FFFF80", "; ", "background-color:#", "8080FF", "; ",
          "position:relative ;", "left:25; top:50", "; ", "font-size:", "12", "; ", "}</STYLE>"}},
        // Everything chosen: the properties keep their fixed order, values are written as they are.
        {{.fontHex = "\"0008FF\"",
          .backgroundHex = "000000",
          .position = "left:1000; top:700",
          .fontWeight = "lighter",
          .fontStyle = "italics",
          .fontSize = "72",
          .fontFamily = "MS Sans Serif",
          .decoration = "line-through",
          .border = "5px black groove",
          .picture = "a \"b\".gif",
          .marginLeft = "10px",
          .marginRight = "5%",
          .marginTop = "",
          .marginBottom = "1em"},
         // clang-format off
         {"<STYLE>Div {",
          "color:#", "\"0008FF\"", "; ",
          "position:relative ;", "left:1000; top:700", "; ",
          "font-weight:", "lighter", "; ",
          "font-style:", "italics", "; ",
          "font-size:", "72", "; ",
          "font-family:", "MS Sans Serif", "; ",
          "font-decoration:", "line-through", "; ",
          "border:", "5px black groove", "; ",
          "background:", "a \"b\".gif", "; ",
          "margin-left:", "10px", "; ",
          "margin-right:", "5%", "; ",
          "margin-top:", "", "; ",
          "margin-bottom:", "1em", "; ",
          "}</STYLE>"}},
        // clang-format on
        // Empty hex texts and an empty combo entry leave their values empty.
        {{.fontHex = "",
          .backgroundHex = "",
          .fontWeight = "normal",
          .decoration = "underline",
          .border = ""},
         {"<STYLE>Div {", "color:#", "", "; ", "background-color:#", "", "; ", "font-weight:", "normal", "; ",
          "font-decoration:", "underline", "; ", "border:", "", "; ", "}</STYLE>"}},
    };
    for (const auto& c : cases) {
        // Whatever picture the fields held, the block hands back "BGpic.jpg" as the picture
        // field's text.
        EXPECT_EQ(divisionStyle(c.fields), (StyleBlock{c.expected, "BGpic.jpg"})) << joined(c.expected);
    }
}

// Default fields give only color and background-color; the heading element holds no text.
TEST(Divisions, TheDefaultsWriteTheShortestStyles) {
    EXPECT_EQ(joined(divisionStyle({}).pieces),
              "<STYLE>Div {color:#FFFF80; background-color:#8080FF; }</STYLE>");
    EXPECT_EQ(joined(headingClassStyle({}, {}).pieces),
              "<STYLE>H1.StyleName {color:#FFFF80; background-color:#8080FF; }</STYLE>");
    EXPECT_EQ(joined(headingClassElement({})), "<H1 CLASS=\"StyleName\"></H1>");
    EXPECT_EQ(emptyDivision(), Pieces{"<DIV></DIV>"});
}

// The property pieces are the same as for Div. Only the opening differs: the level and the class
// name form separate pieces, and the name is written as given, even when empty or holding a quote.
TEST(Divisions, StyleWritesTheSameStyleForTheHeadingClass) {
    struct Case {
        HeadingClassFields heading;
        DivisionStyleFields fields;
        Pieces expected;
    };
    const Case cases[] = {
        {{},
         {},
         {"<STYLE>", "H1.", "StyleName", " {", "color:#", "FFFF80", "; ", "background-color:#", "8080FF",
          "; ", "}</STYLE>"}},
        {{HeadingLevel::H2, "a b"},
         {.border = "2px blue solid"},
         {"<STYLE>", "H2.", "a b", " {", "color:#", "FFFF80", "; ", "background-color:#", "8080FF", "; ",
          "border:", "2px blue solid", "; ", "}</STYLE>"}},
        {{HeadingLevel::H3, "menu"},
         {.picture = "C:\\pics\\sky.jpg", .marginTop = "2px"},
         {"<STYLE>", "H3.", "menu", " {", "color:#", "FFFF80", "; ", "background:", "C:\\pics\\sky.jpg", "; ",
          "margin-top:", "2px", "; ", "}</STYLE>"}},
        {{HeadingLevel::H4, ""},
         {.fontStyle = "normal"},
         {"<STYLE>", "H4.", "", " {", "color:#", "FFFF80", "; ", "background-color:#", "8080FF", "; ",
          "font-style:", "normal", "; ", "}</STYLE>"}},
        {{HeadingLevel::H5, "x\"y"},
         {.fontWeight = "bold", .marginRight = ""},
         {"<STYLE>", "H5.", "x\"y", " {", "color:#", "FFFF80", "; ", "background-color:#", "8080FF", "; ",
          "font-weight:", "bold", "; ", "margin-right:", "", "; ", "}</STYLE>"}},
        {{HeadingLevel::H6, "StyleName"},
         {.decoration = "italic"},
         {"<STYLE>", "H6.", "StyleName", " {", "color:#", "FFFF80", "; ", "background-color:#", "8080FF",
          "; ", "font-decoration:", "italic", "; ", "}</STYLE>"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(headingClassStyle(c.heading, c.fields), (StyleBlock{c.expected, "BGpic.jpg"}))
            << joined(c.expected);
    }
}

// The class name is placed between quotes unescaped, so a name with quotes or spaces appears as
// typed.
TEST(Divisions, WriteGivesAnEmptyHeadingOfTheClass) {
    const std::pair<HeadingClassFields, Pieces> cases[] = {
        {{}, {"<", "H1 CLASS=\"", "StyleName", "\"></H1>"}},
        {{HeadingLevel::H2, "a"}, {"<", "H2 CLASS=\"", "a", "\"></H2>"}},
        {{HeadingLevel::H3, "menu"}, {"<", "H3 CLASS=\"", "menu", "\"></H3>"}},
        {{HeadingLevel::H4, ""}, {"<", "H4 CLASS=\"", "", "\"></H4>"}},
        {{HeadingLevel::H5, "\"q\""}, {"<", "H5 CLASS=\"", "\"q\"", "\"></H5>"}},
        {{HeadingLevel::H6, " x "}, {"<", "H6 CLASS=\"", " x ", "\"></H6>"}},
    };
    for (const auto& [heading, expected] : cases) {
        EXPECT_EQ(headingClassElement(heading), expected) << joined(expected);
    }
}

// An accepted font replaces the first entry and becomes the remembered font. A cancelled dialog
// puts the remembered font in first place instead. Any entries after the first stay, as with
// Symbol. An empty list gains a single entry.
TEST(Divisions, FontFamilyListHoldsTheRememberedFontAsItsFirstEntry) {
    using List = std::vector<std::string>;
    struct Case {
        List entries;
        std::string remembered;
        std::optional<std::string> accepted; // nothing: the dialog was cancelled
        FontFamilyList expected;
    };
    const Case cases[] = {
        {{}, "MS Sans Serif", std::nullopt, {{"MS Sans Serif"}, "MS Sans Serif"}},
        {{}, "MS Sans Serif", "Arial", {{"Arial"}, "Arial"}},
        {{"Arial"}, "Arial", "Courier New", {{"Courier New"}, "Courier New"}},
        {{"Arial"}, "Courier New", std::nullopt, {{"Courier New"}, "Courier New"}},
        {{"Arial", "Symbol"}, "Arial", "Times New Roman", {{"Times New Roman", "Symbol"}, "Times New Roman"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fontFamilyAfterDialog(c.entries, c.remembered, c.accepted), c.expected) << c.remembered;
    }
}

// Opening the dialog a second time replaces the first font rather than adding to it, so the list
// keeps one entry. Cancelling after that changes nothing.
TEST(Divisions, FontFamilyListOpenedTwiceHoldsOnlyTheSecondFont) {
    EXPECT_EQ(kFirstRememberedFont, "MS Sans Serif");
    const FontFamilyList first = fontFamilyAfterDialog({}, std::string(kFirstRememberedFont), "Arial");
    const FontFamilyList second = fontFamilyAfterDialog(first.entries, first.rememberedFont, "Courier New");
    EXPECT_EQ(second, (FontFamilyList{{"Courier New"}, "Courier New"}));
    const FontFamilyList cancelled =
        fontFamilyAfterDialog(second.entries, second.rememberedFont, std::nullopt);
    EXPECT_EQ(cancelled, second);
}

} // namespace
} // namespace pagewick
