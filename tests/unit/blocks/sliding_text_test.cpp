/*
 * Tests the sliding text block: its fixed bullet and heading lists, the precise speed entries, and
 * slidingMarquee. slidingMarquee turns MarqueeFields into the Pieces of a MARQUEE element that
 * slides once. Piece-by-piece cases fix where each field's value lands. The joined cases read the
 * finished text as a page would hold it.
 */
#include "blocks/sliding_text.h"

#include <gtest/gtest.h>

namespace pagewick {
namespace {

TEST(SlidingText, ComboListsHoldTheirEntriesInOrder) {
    using List = std::vector<std::string>;
    EXPECT_EQ((List{kMarqueeBullets.begin(), kMarqueeBullets.end()}), (List{"SQUARE", "DISC", "CIRCLE"}));
    EXPECT_EQ((List{kMarqueeHeadings.begin(), kMarqueeHeadings.end()}),
              (List{"H1", "H2", "H3", "H4", "H5", "H6"}));
    // The precise speeds run from "1" to "50", so index i holds the number i + 1, as speeds[6] ==
    // "7" shows.
    const List speeds = preciseSpeedEntries();
    ASSERT_EQ(speeds.size(), 50u);
    EXPECT_EQ(speeds.front(), "1");
    EXPECT_EQ(speeds[6], "7");
    EXPECT_EQ(speeds[9], "10");
    EXPECT_EQ(speeds.back(), "50");
}

TEST(SlidingText, TheDefaultsWriteAMediumMarqueeSlidingFromTheLeft) {
    EXPECT_EQ(joined(slidingMarquee({})), "<MARQUEE loop=1 SCROLLAMOUNT=20 SCROLLDELAY=20 behavior=slide "
                                          "direction=left><FONT COLOR = \"000000\">text</MARQUEE>");
}

TEST(SlidingText, MarqueeWritesSpeedDirectionColourListAndHeading) {
    using Speed = MarqueeSpeed;
    using Direction = MarqueeDirection;
    // Each speed button writes its number and the fixed rest of the tag as a single piece. A
    // precise speed instead writes its own piece, followed by the precise suffix.
    const std::string slow = "5 SCROLLDELAY=20 behavior=slide direction=";
    const std::string medium = "20 SCROLLDELAY=20 behavior=slide direction=";
    const std::string fast = "40 SCROLLDELAY=20 behavior=slide direction=";
    const std::string precise = " SCROLLDELAY=20 behavior=slide direction=";
    struct Case {
        MarqueeFields fields;
        Pieces expected;
    };
    // With both a bullet and a heading, the list opens before the heading and </UL> is written
    // before </H2>. An empty precise speed still replaces the buttons and leaves SCROLLAMOUNT=
    // with no number, unlike the default fields, which write the button speed.
    const Case cases[] = {
        {{},
         {"<MARQUEE loop=1 SCROLLAMOUNT=", medium, "left>", "<FONT COLOR = \"", "000000", "\">", "text",
          "</MARQUEE>"}},
        {{.speed = Speed::Slow, .direction = Direction::Right},
         {"<MARQUEE loop=1 SCROLLAMOUNT=", slow, "right>", "<FONT COLOR = \"", "000000", "\">", "text",
          "</MARQUEE>"}},
        {{.speed = Speed::Fast, .direction = Direction::Down, .fontHex = "FF0000"},
         {"<MARQUEE loop=1 SCROLLAMOUNT=", fast, "down>", "<FONT COLOR = \"", "FF0000", "\">", "text",
          "</MARQUEE>"}},
        // A precise speed overrides the speed buttons.
        {{.speed = Speed::Fast, .preciseSpeed = "7"},
         {"<MARQUEE loop=1 SCROLLAMOUNT=", "7", precise, "left>", "<FONT COLOR = \"", "000000", "\">", "text",
          "</MARQUEE>"}},
        {{.speed = Speed::Slow, .direction = Direction::Up, .preciseSpeed = "50"},
         {"<MARQUEE loop=1 SCROLLAMOUNT=", "50", precise, "up>", "<FONT COLOR = \"", "000000", "\">", "text",
          "</MARQUEE>"}},
        // With both, the list is closed before the heading.
        {{.direction = Direction::Up, .bullet = "DISC", .heading = "H2"},
         {"<MARQUEE loop=1 SCROLLAMOUNT=", medium, "up>", "<FONT COLOR = \"", "000000", "\">",
          "<UL TYPE = ", "DISC", "><LI>", "<", "H2", ">", "text", "</UL>", "</", "H2", ">", "</MARQUEE>"}},
        {{.bullet = "SQUARE"},
         {"<MARQUEE loop=1 SCROLLAMOUNT=", medium, "left>", "<FONT COLOR = \"", "000000", "\">",
          "<UL TYPE = ", "SQUARE", "><LI>", "text", "</UL>", "</MARQUEE>"}},
        {{.text = "say \"hi\"", .heading = "H6"},
         {"<MARQUEE loop=1 SCROLLAMOUNT=", medium, "left>", "<FONT COLOR = \"", "000000", "\">", "<", "H6",
          ">", "say \"hi\"", "</", "H6", ">", "</MARQUEE>"}},
        // Empty fields leave their places empty.
        {{.text = "", .bullet = "CIRCLE", .fontHex = ""},
         {"<MARQUEE loop=1 SCROLLAMOUNT=", medium, "left>", "<FONT COLOR = \"", "", "\">",
          "<UL TYPE = ", "CIRCLE", "><LI>", "", "</UL>", "</MARQUEE>"}},
        {{.text = "", .preciseSpeed = ""},
         {"<MARQUEE loop=1 SCROLLAMOUNT=", "", precise, "left>", "<FONT COLOR = \"", "000000", "\">", "",
          "</MARQUEE>"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slidingMarquee(c.fields), c.expected) << joined(c.expected);
    }
}

// Joining the pieces gives the whole text, which pins down the spacing between pieces that the
// split cases cannot show.
TEST(SlidingText, TheNamedExamplesReadWhole) {
    const std::pair<MarqueeFields, std::string> cases[] = {
        {{.speed = MarqueeSpeed::Fast, .preciseSpeed = "7"},
         "<MARQUEE loop=1 SCROLLAMOUNT=7 SCROLLDELAY=20 behavior=slide direction=left><FONT COLOR = "
         "\"000000\">text</MARQUEE>"},
        {{.direction = MarqueeDirection::Up, .bullet = "DISC", .heading = "H2"},
         "<MARQUEE loop=1 SCROLLAMOUNT=20 SCROLLDELAY=20 behavior=slide direction=up><FONT COLOR = "
         "\"000000\"><UL TYPE = DISC><LI><H2>text</UL></H2></MARQUEE>"},
        {{.text = ""},
         "<MARQUEE loop=1 SCROLLAMOUNT=20 SCROLLDELAY=20 behavior=slide direction=left><FONT COLOR = "
         "\"000000\"></MARQUEE>"},
    };
    for (const auto& [fields, expected] : cases) {
        EXPECT_EQ(joined(slidingMarquee(fields)), expected);
    }
}

} // namespace
} // namespace pagewick
