/*
 * Checks the IMG element that applies a style filter to a picture. The filter index chooses a
 * fixed filter text, which ends with the quote and bracket that close the element.
 */
#include "tabs/scriptlets.h"

#include <gtest/gtest.h>

namespace pagewick {
namespace {

// Indexes 0 to 13 each choose one filter. kNoFilter and 14, which is one past the last filter,
// both give an empty last piece, so the element stays unclosed.
TEST(Scriptlets, FilterPictureEndsWithTheChosenFilter) {
    struct Case {
        FilterPictureFields fields;
        std::string filter; // the last piece
    };
    const Case cases[] = {
        {{"some.jpg", 0}, "wave(strength=4, freq=3, lightstrength=20, add=0, phase=90)\">"},
        {{"some.jpg", 1}, "alpha(opacity=50)\">"},
        {{"some.jpg", 2}, "blur(add=1, direction=145)\">"},
        {{"some.jpg", 3}, "Chroma(color=black)\">"},
        {{"some.jpg", 4}, "glow(color=red)\">"},
        {{"some.jpg", 5}, "gray\">"},
        {{"some.jpg", 6}, "invert\">"},
        {{"some.jpg", 7}, "light\">"},
        {{"some.jpg", 8}, "xray\">"},
        {{"some.jpg", 9}, "dropshadow(color=gray,offX=3,positive=1)\">"},
        {{"some.jpg", 10}, "fliph\">"},
        {{"some.jpg", 11}, "flipv\">"},
        {{"some.jpg", 12}, "mask(color=blue)\">"},
        {{"some.jpg", 13}, "shadow(color=gray,direction=145)\">"},
        // No entry chosen: the element stays open.
        {{"some.jpg", kNoFilter}, ""},
        {{"some.jpg", 14}, ""},
    };
    // The first three pieces never depend on the filter, so each case only needs to state the last
    // one.
    for (const auto& c : cases) {
        EXPECT_EQ(filterPicture(c.fields),
                  (Pieces{"<IMG SRC=\"", "some.jpg", "\" Style=\"filter:", c.filter}))
            << c.fields.filter;
    }
}

// The picture path is copied unchanged, whether it is empty or holds backslashes or quotes.
TEST(Scriptlets, FilterPictureWritesThePictureVerbatim) {
    struct Case {
        FilterPictureFields fields;
        Pieces expected;
    };
    const Case cases[] = {
        {{"some.jpg", 1}, {"<IMG SRC=\"", "some.jpg", "\" Style=\"filter:", "alpha(opacity=50)\">"}},
        {{"", 5}, {"<IMG SRC=\"", "", "\" Style=\"filter:", "gray\">"}},
        {{"C:\\a \"b\".jpg", 6}, {"<IMG SRC=\"", "C:\\a \"b\".jpg", "\" Style=\"filter:", "invert\">"}},
        {{"some.jpg", kNoFilter}, {"<IMG SRC=\"", "some.jpg", "\" Style=\"filter:", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filterPicture(c.fields), c.expected) << c.fields.picture;
    }
    // Joins the pieces by hand to check the final markup of one case.
    std::string text;
    for (const auto& piece : filterPicture({"some.jpg", 1}))
        text += piece;
    EXPECT_EQ(text, "<IMG SRC=\"some.jpg\" Style=\"filter:alpha(opacity=50)\">");
}

} // namespace
} // namespace pagewick
