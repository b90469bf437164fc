/*
 * Checks the fixed-tag buttons: paired tags either inserted empty or split around a selection,
 * single tags, headings of a chosen level, and horizontal lines that shorten when their fields are
 * empty. Field texts are written between fixed pieces unchanged.
 */
#include "toolbar/tag_pairs.h"

#include <gtest/gtest.h>

namespace pagewick {
namespace {

// For each tag, the empty pair is the opening tag followed directly by the closing tag, given as
// one piece. The wrapping form gives the same two tags apart.
TEST(TagPairs, InsertTheEmptyPairOrWrapTheSelectionInItsTwoTags) {
    struct Case {
        PairTag tag;
        std::string emptyPair;
        std::string opening;
        std::string closing;
    };
    const Case cases[] = {
        {PairTag::Bold, "<B></B>", "<B>", "</B>"},
        {PairTag::Italic, "<I></I>", "<I>", "</I>"},
        {PairTag::Underlined, "<U></U>", "<U>", "</U>"},
        {PairTag::Typewriter, "<TT></TT>", "<TT>", "</TT>"},
        {PairTag::Big, "<BIG></BIG>", "<BIG>", "</BIG>"},
        {PairTag::Small, "<SMALL></SMALL>", "<SMALL>", "</SMALL>"},
        {PairTag::Blink, "<BLINK></BLINK>", "<BLINK>", "</BLINK>"},
        {PairTag::Strong, "<STRONG></STRONG>", "<STRONG>", "</STRONG>"},
        {PairTag::Emphasized, "<EM></EM>", "<EM>", "</EM>"},
        {PairTag::Preformatted, "<PRE></PRE>", "<PRE>", "</PRE>"},
        {PairTag::Center, "<CENTER></CENTER>", "<CENTER>", "</CENTER>"},
        {PairTag::Address, "<ADDRESS></ADDRESS>", "<ADDRESS>", "</ADDRESS>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(emptyTagPair(c.tag), Pieces{c.emptyPair}) << c.emptyPair;
        EXPECT_EQ(tagPair(c.tag), (TagPair{c.opening, c.closing})) << c.emptyPair;
    }
}

// The page end closes both BODY and HTML in one piece.
TEST(TagPairs, SingleTagButtonsWriteOneTag) {
    const std::pair<SingleTag, Pieces> cases[] = {
        {SingleTag::Paragraph, {"<P>"}},
        {SingleTag::LineBreak, {"<BR>"}},
        {SingleTag::PageEnd, {"</BODY></HTML>"}},
    };
    for (const auto& [tag, expected] : cases) {
        EXPECT_EQ(singleTag(tag), expected) << expected.front();
    }
}

// The level number becomes the digit in both tags. The text goes between them verbatim, keeping
// spaces and markup.
TEST(TagPairs, HeadingWritesTheTextBetweenTagsOfTheSelectedLevel) {
    struct Case {
        HeadingFields fields;
        Pieces expected;
    };
    const Case cases[] = {
        {{"", 3}, {"<H3>", "", "</H3>"}},
        {{"Welcome", 1}, {"<H1>", "Welcome", "</H1>"}},
        {{" two  words ", 2}, {"<H2>", " two  words ", "</H2>"}},
        {{"<i>x</i>", 4}, {"<H4>", "<i>x</i>", "</H4>"}},
        {{"Five", 5}, {"<H5>", "Five", "</H5>"}},
        {{"Six", 6}, {"<H6>", "Six", "</H6>"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(heading(c.fields), c.expected) << c.fields.text << " " << c.fields.level;
    }
}

// The short "<HR>" form is used only when both size and width are empty, and a single space counts
// as filled. With no shading, " NOSHADE" is added to the short tag or to the closing piece.
TEST(TagPairs, HorizontalLineUsesTheShortFormOnlyWhenBothFieldsAreEmpty) {
    struct Case {
        HorizontalLineFields fields;
        Pieces expected;
    };
    const Case cases[] = {
        {{"", "", false}, {"<HR>"}},
        {{"", "", true}, {"<HR NOSHADE>"}},
        {{"", "50", false}, {"<HR SIZE =", "", " WIDTH =", "50", ">"}},
        {{"3", "", false}, {"<HR SIZE =", "3", " WIDTH =", "", ">"}},
        {{"2", "80%", true}, {"<HR SIZE =", "2", " WIDTH =", "80%", " NOSHADE>"}},
        {{" ", "", true}, {"<HR SIZE =", " ", " WIDTH =", "", " NOSHADE>"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(horizontalLine(c.fields), c.expected) << c.fields.size << "|" << c.fields.width;
    }
}

} // namespace
} // namespace pagewick
