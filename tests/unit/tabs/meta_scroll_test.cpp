/*
 * Checks the META element and the MULTICOL open and close tags. The user's values are placed
 * verbatim between fixed pieces.
 */
#include "tabs/meta_scroll.h"

#include <gtest/gtest.h>

namespace pagewick {
namespace {

// The chosen MetaName decides the second piece, which also opens the CONTENT attribute. The
// content always stands alone in the third piece.
TEST(MetaScroll, MetaElementNamesDescriptionOrKeywords) {
    struct Case {
        MetaFields fields;
        Pieces expected;
    };
    const Case cases[] = {
        {{"Words, Words", MetaName::Description},
         {"<META NAME=\"", "description\" CONTENT=\"", "Words, Words", "\">"}},
        {{"Words, Words", MetaName::Keywords},
         {"<META NAME=\"", "keywords\" CONTENT=\"", "Words, Words", "\">"}},
        {{"", MetaName::Keywords}, {"<META NAME=\"", "keywords\" CONTENT=\"", "", "\">"}},
        // A quote in the content ends the attribute early: nothing is escaped.
        {{"say \"hi\"", MetaName::Description},
         {"<META NAME=\"", "description\" CONTENT=\"", "say \"hi\"", "\">"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(metaElement(c.fields), c.expected) << c.fields.content;
    }
}

TEST(MetaScroll, MulticolOpensWithColumnsAndGutterAndCloses) {
    // Columns and gutter are copied as typed. An empty gutter still writes GUTTER="", and a bare
    // quote as the column count is not altered.
    const std::pair<Pieces, Pieces> cases[] = {
        {multicolStart({"2", "20"}), {"<MULTICOL COLS=\"", "2", "\" GUTTER=\"", "20", "\">"}},
        {multicolStart({"3", ""}), {"<MULTICOL COLS=\"", "3", "\" GUTTER=\"", "", "\">"}},
        {multicolStart({"\"", "x y"}), {"<MULTICOL COLS=\"", "\"", "\" GUTTER=\"", "x y", "\">"}},
        {multicolEnd(), {"</MULTICOL>"}},
    };
    // The last expected piece labels each case.
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected) << expected.back();
    }
}

} // namespace
} // namespace pagewick
