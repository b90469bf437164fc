/*
 * Checks that the frame and sound tag builders return their markup as ordered pieces, with each
 * field's text in a piece of its own, and that joining those pieces gives the whole tag. Each test
 * lists its cases in a table. For every case it compares the piece list first, so a mismatch shows
 * which piece is wrong, and then the joined text.
 */
#include "tabs/frames_sound.h"

#include <gtest/gtest.h>

namespace pagewick {
namespace {

// Every case copies these values and changes only the fields it tests, so any difference in the
// output comes from those fields.
FrameFields frameDefaults() {
    return {"1st.html", "2nd.html", FrameSplit::Rows, "30", FrameScrolling::Yes, false, false};
}

// The optional attributes always come in the same order: the name, then NORESIZE, then SCROLLING.
// Because their pieces carry spaces on both sides, the joined text has doubled spaces, as in "main
// NORESIZE".
TEST(FramesSound, SecondFrameTagWritesSourceNameResizeAndScrolling) {
    struct Case {
        FrameFields fields;
        Pieces expected;
        std::string text;
    };
    // Sets every optional attribute at once, to check the order in which they appear.
    auto ticked = frameDefaults();
    ticked.noResize = true;
    ticked.namedMain = true;
    ticked.scrolling = FrameScrolling::No;
    auto named = frameDefaults();
    named.namedMain = true;
    named.scrolling = FrameScrolling::Auto;
    auto fixedSize = frameDefaults();
    fixedSize.noResize = true;
    // The quoted source passes through unchanged. The split, first source and first share changes
    // leave the rest of the tag the same as the default one.
    auto odd = frameDefaults();
    odd.secondSource = "a \"b\".html";
    odd.split = FrameSplit::Cols; // the first frame's settings do not reach the second frame's tag
    odd.firstSource = "x";
    odd.firstShare = "";
    // An empty source still gets its own piece, so "SRC =" runs straight into " SCROLLING".
    auto empty = frameDefaults();
    empty.secondSource = "";
    const Case cases[] = {
        {frameDefaults(),
         {"<FRAME SRC =", "2nd.html", " SCROLLING = YES", ">"},
         "<FRAME SRC =2nd.html SCROLLING = YES>"},
        {ticked,
         {"<FRAME SRC =", "2nd.html", " Name = main ", " NORESIZE ", " SCROLLING = NO", ">"},
         "<FRAME SRC =2nd.html Name = main  NORESIZE  SCROLLING = NO>"},
        {named,
         {"<FRAME SRC =", "2nd.html", " Name = main ", " SCROLLING = AUTO", ">"},
         "<FRAME SRC =2nd.html Name = main  SCROLLING = AUTO>"},
        {fixedSize,
         {"<FRAME SRC =", "2nd.html", " NORESIZE ", " SCROLLING = YES", ">"},
         "<FRAME SRC =2nd.html NORESIZE  SCROLLING = YES>"},
        {odd,
         {"<FRAME SRC =", "a \"b\".html", " SCROLLING = YES", ">"},
         "<FRAME SRC =a \"b\".html SCROLLING = YES>"},
        {empty, {"<FRAME SRC =", "", " SCROLLING = YES", ">"}, "<FRAME SRC = SCROLLING = YES>"},
    };
    // Comparing the pieces proves how the tag is split up, and comparing the joined text proves
    // what is finally written.
    for (const auto& c : cases) {
        const Pieces pieces = secondFrameTag(c.fields);
        EXPECT_EQ(pieces, c.expected) << c.text;
        EXPECT_EQ(joined(pieces), c.text);
    }
}

// Only the file, hidden and autostart fields vary. NAME is always written empty and MASTERSOUND
// always closes the tag. Each TRUE or FALSE piece carries its own trailing space, and backslashes
// and quotes in the file name are kept as they are.
TEST(FramesSound, SoundElementWritesFileHiddenAndAutostart) {
    struct Case {
        SoundFields fields;
        Pieces expected;
        std::string text;
    };
    const Case cases[] = {
        {{"Somesound.wav", true, true},
         {"<EMBED SRC = \"", "Somesound.wav", "\" HIDDEN=", "TRUE ", "AUTOSTART=", "TRUE ", "NAME=\"",
          "\" MASTERSOUND>"},
         "<EMBED SRC = \"Somesound.wav\" HIDDEN=TRUE AUTOSTART=TRUE NAME=\"\" MASTERSOUND>"},
        {{"Somesound.wav", false, true},
         {"<EMBED SRC = \"", "Somesound.wav", "\" HIDDEN=", "FALSE ", "AUTOSTART=", "TRUE ", "NAME=\"",
          "\" MASTERSOUND>"},
         "<EMBED SRC = \"Somesound.wav\" HIDDEN=FALSE AUTOSTART=TRUE NAME=\"\" MASTERSOUND>"},
        {{"C:\\My Sounds\\bell.wav", true, false},
         {"<EMBED SRC = \"", "C:\\My Sounds\\bell.wav", "\" HIDDEN=", "TRUE ", "AUTOSTART=", "FALSE ",
          "NAME=\"", "\" MASTERSOUND>"},
         "<EMBED SRC = \"C:\\My Sounds\\bell.wav\" HIDDEN=TRUE AUTOSTART=FALSE NAME=\"\" MASTERSOUND>"},
        {{"", false, false},
         {"<EMBED SRC = \"", "", "\" HIDDEN=", "FALSE ", "AUTOSTART=", "FALSE ", "NAME=\"",
          "\" MASTERSOUND>"},
         "<EMBED SRC = \"\" HIDDEN=FALSE AUTOSTART=FALSE NAME=\"\" MASTERSOUND>"},
        {{"a\"b.wav", true, true},
         {"<EMBED SRC = \"", "a\"b.wav", "\" HIDDEN=", "TRUE ", "AUTOSTART=", "TRUE ", "NAME=\"",
          "\" MASTERSOUND>"},
         "<EMBED SRC = \"a\"b.wav\" HIDDEN=TRUE AUTOSTART=TRUE NAME=\"\" MASTERSOUND>"},
    };
    for (const auto& c : cases) {
        const Pieces pieces = soundElement(c.fields);
        EXPECT_EQ(pieces, c.expected) << c.text;
        EXPECT_EQ(joined(pieces), c.text);
    }
}

} // namespace
} // namespace pagewick
