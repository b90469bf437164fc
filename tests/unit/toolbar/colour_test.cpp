/*
 * Checks that a colour number becomes six upper-case hex digits, and that the colour set is
 * written to numbered setting lines and read back from them. The hex texts and the swatch numbers
 * are tested separately, and then checked against each other.
 */
#include "text/colour.h"
#include "toolbar/colour_set.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <tuple>

namespace pagewick {
namespace {

// The lowest byte is written first, then the second and third bytes, so 0xABCDEF gives "EFCDAB".
// Bits above the third byte are dropped: 0x7F80FFFF gives "FFFF80", the same as 8454143
// (0x80FFFF), and -1 gives "FFFFFF".
TEST(Colour, WritesRedGreenBlueAsSixUpperCaseHexDigits) {
    const std::pair<int, std::string> cases[] = {
        {8454143, "FFFF80"},
        {255, "FF0000"},
        {0x00FF00, "00FF00"},
        {0xFF0000, "0000FF"},
        {0, "000000"},
        {16777215, "FFFFFF"},
        {(255 << 16) | (8 << 8), "0008FF"},
        {0xABCDEF, "EFCDAB"},
        {0x0C0B0A, "0A0B0C"},
        {0x7F80FFFF, "FFFF80"},
        {-1, "FFFFFF"},
    };
    for (const auto& [number, hex] : cases) {
        EXPECT_EQ(hexColour(number), hex) << number;
    }
}

TEST(ColourSet, OkWritesHexTextsAndSwatchNumbersToTheirSettingLines) {
    const std::vector<SettingLine> defaults = {
        {15, "FFFF80"},   {16, "8080FF"},   {17, "FFFFFF"},   {18, "0080C0"},
        {19, "0000A0"},   {20, "FFFF80"},   {21, "8454143"},  {22, "16744576"},
        {23, "16777215"}, {24, "12615680"}, {25, "10485760"}, {26, "8454143"},
    };
    EXPECT_EQ(colourSetLines(defaultColourSet()), defaults);

    // Hex texts are written unchecked, so an empty text, "abc", "#12" and " 1 " all reach their
    // lines unchanged.
    const ColourSet chosen{{"", "abc", "#12", "0008FF", " 1 ", "000000"}, {0, 255, 65280, 16713728, 1, 0}};
    const std::vector<SettingLine> written = {
        {15, ""},  {16, "abc"}, {17, "#12"},   {18, "0008FF"},   {19, " 1 "}, {20, "000000"},
        {21, "0"}, {22, "255"}, {23, "65280"}, {24, "16713728"}, {25, "1"},   {26, "0"},
    };
    EXPECT_EQ(colourSetLines(chosen), written);
}

TEST(ColourSet, EachColourReadsItsHexAndSwatchLines) {
    const std::tuple<PageColour, int, int> cases[] = {
        {PageColour::Background, 15, 21},  {PageColour::Text, 16, 22},       {PageColour::Link, 17, 23},
        {PageColour::VisitedLink, 18, 24}, {PageColour::ActiveLink, 19, 25}, {PageColour::Font, 20, 26},
    };
    // Every colour's swatch line is six past its hex line, in the same order as the setting lines
    // above.
    for (const auto& [colour, hexLine, swatchLine] : cases) {
        EXPECT_EQ(colourHexLine(colour), hexLine);
        EXPECT_EQ(colourSwatchLine(colour), swatchLine);
    }
}

TEST(ColourSet, DefaultSwatchesAreTheDefaultHexTexts) {
    const ColourSet defaults = defaultColourSet();
    // Each default swatch number, run through hexColour, must equal the default hex text at the
    // same index, so the two halves of the defaults agree.
    for (std::size_t i = 0; i < defaults.hex.size(); ++i) {
        EXPECT_EQ(hexColour(defaults.swatch[i]), defaults.hex[i]) << i;
    }
}

} // namespace
} // namespace pagewick
