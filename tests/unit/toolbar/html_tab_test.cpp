/*
 * Checks the HTML tab's tag builders, each of which turns text fields into pieces written in
 * order. Field texts go into the pieces as they are. Only the header-cell count is parsed, and a
 * bad or oversized count throws UserError instead of returning pieces.
 */
#include "toolbar/html_tab.h"

#include "text/user_error.h"

#include <gtest/gtest.h>

#include <optional>

namespace pagewick {
namespace {

// The second field is the height and the third is the width. Sizes are left out only when the
// height text is exactly "0". An empty height, or " 0", still writes WIDTH= and HEIGHT=, with the
// width placed first.
TEST(HtmlTab, PictureWritesSizesOnlyWhenHeightIsNotZero) {
    struct Case {
        PictureFields fields;
        Pieces expected;
    };
    const Case cases[] = {
        {{"some.jpg", "0", "0"}, {"<IMG SRC=\"some.jpg", "\">"}},
        {{"some.jpg", "0", "50"}, {"<IMG SRC=\"some.jpg", "\">"}},
        {{"some.jpg", "100", "50"}, {"<IMG SRC=\"some.jpg", "\" WIDTH=", "50 HEIGHT=", "100", "\">"}},
        {{"some.jpg", "", "0"}, {"<IMG SRC=\"some.jpg", "\" WIDTH=", "0 HEIGHT=", "", "\">"}},
        {{"", " 0", ""}, {"<IMG SRC=\"", "\" WIDTH=", " HEIGHT=", " 0", "\">"}},
        {{"C:\\pics\\a b.jpg", "0", ""}, {"<IMG SRC=\"C:\\pics\\a b.jpg", "\">"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pictureTag(c.fields), c.expected) << c.fields.height << "|" << c.fields.width;
    }
}

// The address and the link text go in verbatim, with no escaping, so a quote or markup passes
// straight through.
TEST(HtmlTab, LinkWritesAnAElement) {
    struct Case {
        LinkFields fields;
        Pieces expected;
    };
    const Case cases[] = {
        {{"page2.html", "Next"}, {"<A HREF=\"page2.html", "\">", "Next</A>"}},
        {{"", ""}, {"<A HREF=\"", "\">", "</A>"}},
        {{"a\"b", " <B>x</B> "}, {"<A HREF=\"a\"b", "\">", " <B>x</B> </A>"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(linkTag(c.fields), c.expected) << c.fields.address;
    }
}

// All three spacing texts go in as given; an empty text or "x y" is not checked.
TEST(HtmlTab, TableStartWritesTheThreeSpacingFields) {
    struct Case {
        TableSpacingFields fields;
        Pieces expected;
    };
    const Case cases[] = {
        {{"0", "0", "0"},
         {"<TABLE BORDER=\"", "0", "\" cellspacing =\"", "0", "\" cellpadding =\"", "0", "\">"}},
        {{"1", "", "x y"},
         {"<TABLE BORDER=\"", "1", "\" cellspacing =\"", "", "\" cellpadding =\"", "x y", "\">"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tableStart(c.fields), c.expected) << c.fields.border;
    }
}

// "<TR>" comes from tableRowStart. tableRowCells writes one "<TH></TH>" per cell and then "</TR>".
// A signed count such as "+2" is accepted. Zero or a negative count leaves only "</TR>". Spaces,
// decimals and empty text are refused with a UserError that quotes the text.
TEST(HtmlTab, TableRowWritesHeaderCellsAndStopsAfterTrOnABadCount) {
    struct Case {
        std::string count;
        std::optional<Pieces> cells; // nothing: the count is refused
    };
    const Case cases[] = {
        {"3", Pieces{"<TH></TH>", "<TH></TH>", "<TH></TH>", "</TR>"}},
        {"1", Pieces{"<TH></TH>", "</TR>"}},
        {"+2", Pieces{"<TH></TH>", "<TH></TH>", "</TR>"}},
        {"0", Pieces{"</TR>"}},
        {"-2", Pieces{"</TR>"}},
        {"x", std::nullopt},
        {"", std::nullopt},
        {" 3", std::nullopt},
        {"2.0", std::nullopt},
    };
    // The row start takes no count, so it is checked once, apart from the cases.
    EXPECT_EQ(tableRowStart(), Pieces{"<TR>"});
    for (const auto& c : cases) {
        if (c.cells) {
            EXPECT_EQ(tableRowCells(c.count), *c.cells) << c.count;
            continue;
        }
        try {
            tableRowCells(c.count);
            ADD_FAILURE() << "accepted '" << c.count << "'";
        } catch (const UserError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + c.count + "' is not a valid integer value");
        }
    }
}

// 10000 cells is the limit and gives 10001 pieces, counting the closing "</TR>". A larger count is
// refused before any pieces are made.
TEST(HtmlTab, TableRowRefusesMoreCellsThanMemoryShouldHold) {
    EXPECT_EQ(tableRowCells("10000").size(), 10001u);
    try {
        tableRowCells("2000000000");
        ADD_FAILURE() << "accepted two thousand million cells";
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(), "'2000000000' is more header cells than one row can hold (10000 at most)");
    }
}

// Alignment writes the quoted word as its own piece. Alt text is split into three pieces even when
// it is empty.
TEST(HtmlTab, FixedTextsAndAttributes) {
    const std::pair<Pieces, Pieces> cases[] = {
        {tableEnd(), {"</TABLE>"}},
        {alignAttribute(Alignment::Left), {"ALIGN=", "\"Left\""}},
        {alignAttribute(Alignment::Center), {"ALIGN=", "\"Center\""}},
        {alignAttribute(Alignment::Right), {"ALIGN=", "\"Right\""}},
        {altAttribute("Alt. text"), {"ALT=\"", "Alt. text", "\""}},
        {altAttribute(""), {"ALT=\"", "", "\""}},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected) << expected.back();
    }
}

} // namespace
} // namespace pagewick
