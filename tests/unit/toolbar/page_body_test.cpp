/*
 * Checks the page-start builders, which write the head and the opening body tag as pieces and
 * return the title to show afterwards. The title "Title Text" is written out as the generated-by
 * text. The generated-by text, if typed as the title, comes back as "Title Text" while still being
 * written out. Colours, margins and picture sizes are added according to the chosen kind or
 * fields.
 */
#include "toolbar/page_body.h"

#include <gtest/gtest.h>

namespace pagewick {
namespace {

// In order: background, text, link, visited link and active link.
const BodyColours kDefaultColours{"FFFF80", "8080FF", "FFFFFF", "0080C0", "0000A0"};
// The text that goes into TITLE in place of "Title Text".
const std::string kGenerated = "Created with Halvorn Software's Scrivly Ver.2";

// Each colour piece closes the previous attribute's quote and opens the next one, so the five
// values sit between fixed texts. The values go in unchecked: "#1" is joined after a "#" already
// written.
TEST(PageBody, BodyColourTagCarriesTheFiveColoursVerbatim) {
    struct Case {
        BodyColours colours;
        Pieces expected;
    };
    const Case cases[] = {
        {kDefaultColours,
         {"<BODY BGCOLOR=\"#", "FFFF80\"  TEXT=\"#", "8080FF\"  LINK=\"#", "FFFFFF\"  VLINK=\"#",
          "0080C0\"  ALINK=\"#", "0000A0\" >"}},
        {{"", "red", "#1", " ", "0008FF"},
         {"<BODY BGCOLOR=\"#", "\"  TEXT=\"#", "red\"  LINK=\"#", "#1\"  VLINK=\"#", " \"  ALINK=\"#",
          "0008FF\" >"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bodyColourTag(c.colours), c.expected) << c.colours.text;
    }
}

// The colour is written as given after COLOR, with no "#" added. An existing "#" stays, and no
// closing FONT tag is written.
TEST(PageBody, FontColourTagHasNoHashAndNoClosingTag) {
    const std::pair<std::string, Pieces> cases[] = {
        {"FFFF80", {"<FONT COLOR = \"", "FFFF80\">"}},
        {"", {"<FONT COLOR = \"", "\">"}},
        {"#0A0B0C", {"<FONT COLOR = \"", "#0A0B0C\">"}},
    };
    for (const auto& [hex, expected] : cases) {
        EXPECT_EQ(fontColourTag(hex), expected) << hex;
    }
}

// Colour kinds end with a separate " BGCOLOR=\"#" piece followed by the colour pieces from the
// body tag. Zero-margin kinds insert the four margin attributes before that piece. The placeholder
// swap is exact: "title text" or "Title Text " pass through, and an empty title stays empty.
TEST(PageBody, PageStartWritesTheHeadAndBodyAndSwapsThePlaceholderTitle) {
    const std::string margins = " LEFTMARGIN=\"0\" TOPMARGIN=\"0\" MARGINWIDTH=\"0\" MARGINHEIGHT=\"0\"";
    const Pieces colourRun = {"FFFF80\"  TEXT=\"#", "8080FF\"  LINK=\"#", "FFFFFF\"  VLINK=\"#",
                              "0080C0\"  ALINK=\"#", "0000A0\" >"};
    struct Case {
        PageStart kind;
        std::string title;
        Pieces expected;
        std::string titleAfter;
    };
    // Appends the five colour pieces to the pieces of a head that writes colours.
    const auto withColours = [&](Pieces pieces) {
        pieces.insert(pieces.end(), colourRun.begin(), colourRun.end());
        return pieces;
    };
    const Case cases[] = {
        {PageStart::CurrentColours, "Title Text",
         withColours({"<HTML><HEAD><TITLE>", kGenerated + "</TITLE></HEAD><BODY", " BGCOLOR=\"#"}),
         "Title Text"},
        {PageStart::ColoursZeroMargins, "My page",
         withColours({"<HTML><HEAD><TITLE>", "My page</TITLE></HEAD><BODY", margins, " BGCOLOR=\"#"}),
         "My page"},
        {PageStart::ZeroMarginsNoColours,
         "Title Text",
         {"<HTML><HEAD><TITLE>", kGenerated + "</TITLE></HEAD><BODY" + margins + ">"},
         "Title Text"},
        {PageStart::NoColoursNoMargins,
         "My page",
         {"<HTML><HEAD><TITLE>", "My page</TITLE></HEAD><BODY>"},
         "My page"},
        {PageStart::NoColoursNoMargins,
         kGenerated,
         {"<HTML><HEAD><TITLE>", kGenerated + "</TITLE></HEAD><BODY>"},
         "Title Text"},
        {PageStart::NoColoursNoMargins, "", {"<HTML><HEAD><TITLE>", "</TITLE></HEAD><BODY>"}, ""},
        {PageStart::NoColoursNoMargins,
         "Title Text ",
         {"<HTML><HEAD><TITLE>", "Title Text </TITLE></HEAD><BODY>"},
         "Title Text "},
        {PageStart::NoColoursNoMargins,
         "title text",
         {"<HTML><HEAD><TITLE>", "title text</TITLE></HEAD><BODY>"},
         "title text"},
    };
    for (const auto& c : cases) {
        const PageHead head = pageStart(c.kind, {c.title, kDefaultColours});
        EXPECT_EQ(head.pieces, c.expected) << c.title;
        EXPECT_EQ(head.title, c.titleAfter) << c.title;
    }

    // Joins the pieces to show the full head as one text, including the double spaces between
    // colour attributes.
    EXPECT_EQ(
        joined(pageStart(PageStart::CurrentColours, {"Title Text", kDefaultColours}).pieces),
        "<HTML><HEAD><TITLE>Created with Halvorn Software's Scrivly Ver.2</TITLE></HEAD><BODY "
        "BGCOLOR=\"#FFFF80\"  TEXT=\"#8080FF\"  LINK=\"#FFFFFF\"  VLINK=\"#0080C0\"  ALINK=\"#0000A0\" >");
}

// Fields are title, picture, height, width and a fixed flag. Sizes follow the same rule as the
// picture tag: left out only for a height of exactly "0", so "00" writes them. The fixed flag puts
// BGPROPERTIES before BACKGROUND, and the title swaps as in pageStart.
TEST(PageBody, BackgroundPictureWritesSizesOnlyWhenHeightIsNotZero) {
    struct Case {
        BackgroundPictureFields fields;
        Pieces expected;
        std::string titleAfter;
    };
    const std::string head = kGenerated + "</TITLE></HEAD>";
    const Case cases[] = {
        {{"Title Text", "some.gif", "0", "0", false},
         {"<HTML><HEAD><TITLE>", head, "<BODY", " BACKGROUND=\"", "some.gif", "\">"},
         "Title Text"},
        {{"Title Text", "some.gif", "0", "0", true},
         {"<HTML><HEAD><TITLE>", head, "<BODY", " BGPROPERTIES=\"FIXED\"", " BACKGROUND=\"", "some.gif",
          "\">"},
         "Title Text"},
        {{"Title Text", "some.gif", "300", "400", false},
         {"<HTML><HEAD><TITLE>", head, "<BODY", " BACKGROUND=\"", "some.gif",
          "\" WIDTH=", "400 HEIGHT=", "300", "\">"},
         "Title Text"},
        {{"Title Text", "some.gif", "0", "400", false},
         {"<HTML><HEAD><TITLE>", head, "<BODY", " BACKGROUND=\"", "some.gif", "\">"},
         "Title Text"},
        {{"Pics", "C:\\img\\bg.gif", "", "", true},
         {"<HTML><HEAD><TITLE>", "Pics</TITLE></HEAD>", "<BODY", " BGPROPERTIES=\"FIXED\"", " BACKGROUND=\"",
          "C:\\img\\bg.gif", "\" WIDTH=", " HEIGHT=", "", "\">"},
         "Pics"},
        {{kGenerated, "", "00", "0", false},
         {"<HTML><HEAD><TITLE>", head, "<BODY", " BACKGROUND=\"", "", "\" WIDTH=", "0 HEIGHT=", "00", "\">"},
         "Title Text"},
    };
    for (const auto& c : cases) {
        const PageHead result = backgroundPicture(c.fields);
        // A height of "0" with a width of "400" also leaves sizes out, so the width alone never
        // decides.
        EXPECT_EQ(result.pieces, c.expected) << c.fields.picture << " " << c.fields.height;
        EXPECT_EQ(result.title, c.titleAfter) << c.fields.title;
    }
}

} // namespace
} // namespace pagewick
