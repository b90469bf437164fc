#include "blocks/division_colours.h"

#include "settings/design_settings.h"
#include "text/colour.h"

#include <gtest/gtest.h>

#include <map>

namespace pagewick {
namespace {

TEST(DivisionColours, TheTabOpensWithTheColoursOfTheDeliveredSettings) {
    const DivisionColours defaults;
    EXPECT_EQ(defaults, (DivisionColours{"8080FF", "FFFF80", 16744576, 8454143}));
    EXPECT_EQ(hexColour(defaults.backgroundSwatch), defaults.backgroundHex);
    EXPECT_EQ(hexColour(defaults.fontSwatch), defaults.fontHex);
    const LineList design = designSettingsLines();
    EXPECT_EQ(restoredDivisionColours({"", "", 0, 0}, [&](int index) { return design.lines.at(index); }),
              defaults);
}

TEST(DivisionColours, ASwatchWritesItsHexTextAndColourNumberLines) {
    struct Case {
        DivisionSwatch swatch;
        DivisionColours colours;
        std::vector<SettingLine> expected;
    };
    const Case cases[] = {
        {DivisionSwatch::Background, {}, {{28, "8080FF"}, {30, "16744576"}}},
        {DivisionSwatch::Font, {}, {{29, "FFFF80"}, {31, "8454143"}}},
        {DivisionSwatch::Background, {"0008FF", "000000", 16713728, 0}, {{28, "0008FF"}, {30, "16713728"}}},
        {DivisionSwatch::Font, {"0008FF", "000000", 16713728, 0}, {{29, "000000"}, {31, "0"}}},
        {DivisionSwatch::Background, {"", " x ", -1, 255}, {{28, ""}, {30, "-1"}}},
        {DivisionSwatch::Font, {"", " x ", -1, 255}, {{29, " x "}, {31, "255"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(divisionSwatchLines(c.swatch, c.colours), c.expected) << c.colours.backgroundHex;
    }
}

TEST(DivisionColours, RestoreTakesEveryLineThatCanStandAndLeavesTheOthers) {
    const DivisionColours current{"111111", "222222", 3, 4};
    struct Case {
        std::map<int, std::string> lines; // a line not in the map is past the end of the file
        DivisionColours expected;
    };
    // A number line takes an optional plus sign but no spaces, fraction or out-of-range value. So
    // "+5" gives 5, while " 5", "12.5", "99999999999" and "16777216" all keep the current number.
    const Case cases[] = {
        {{{28, "0008FF"}, {29, "000000"}, {30, "16713728"}, {31, "0"}}, {"0008FF", "000000", 16713728, 0}},
        // A short file, and empty lines, leave everything.
        {{}, current},
        {{{27, "9"}, {28, ""}, {29, ""}, {30, ""}, {31, ""}, {32, "9"}}, current},
        // Hex texts are taken as they stand; swatch lines only as whole numbers.
        {{{28, "zz"}, {29, " #12 "}, {30, "abc"}, {31, "12.5"}}, {"zz", " #12 ", 3, 4}},
        {{{30, " 5"}, {31, "99999999999"}}, current},
        // Only the colour numbers a swatch can show: 0 to 16777215.
        {{{30, "+5"}, {31, "-1"}}, {"111111", "222222", 5, 4}},
        {{{30, "16777216"}, {31, "-2147483648"}}, current},
        {{{30, "0"}, {31, "16777215"}}, {"111111", "222222", 0, 16777215}},
        // Each line on its own.
        {{{28, "ABCDEF"}}, {"ABCDEF", "222222", 3, 4}},
        {{{29, "ABCDEF"}}, {"111111", "ABCDEF", 3, 4}},
        {{{30, "255"}}, {"111111", "222222", 255, 4}},
        {{{31, "255"}}, {"111111", "222222", 3, 255}},
    };
    for (const auto& c : cases) {
        // An index missing from the map reads as an empty string, which restore skips just like a
        // line past the end of the file.
        const auto line = [&](int index) {
            const auto found = c.lines.find(index);
            return found == c.lines.end() ? std::string() : found->second;
        };
        EXPECT_EQ(restoredDivisionColours(current, line), c.expected) << c.expected.backgroundHex;
    }
}

} // namespace
} // namespace pagewick
