// The find and replace dialog on the main text area: opening it, finding forward and backward with
// and without matching case and whole words, going round the text, replacing one occurrence or all.

#include "drive_harness.h"

#include <gtest/gtest.h>

namespace pagewick::e2e {
namespace {

// Fixture for the find and replace tests; gtest makes a new one, with its own working folder, for
// each test.
class FindReplace : public ::testing::Test {
protected:
    // Writes set.ini with the 640 x 480 layout before any drive, so each start opens in that
    // layout.
    FindReplace() { folder.write("set.ini", settingsWithLayout("640 x 480")); }

    WorkFolder folder;
};

// Positions in "one two\r\nTwo twos two": "two" at 4, "Two" at 8, "twos" at 12, "two" at 17.
const std::string kText = "set Memo1 \"one two\\r\\nTwo twos two\"\n";

// Positions count a line break as one character: "one two" is 7 characters, so "Two" after the
// break stands at 8.
TEST_F(FindReplace, FindsForwardAndBackwardAndSaysWhenItWentRound) {
    // From "two" at 4, Button301 finds forward and, without matching case, stops at "Two" at 8,
    // then at "twos" at 12 and at 17, then goes round to 4. Button302 goes backward round to 17.
    // With CheckBox301 checked, "Two" is passed over; with only CheckBox302, going backward from
    // 12 passes "twos" and lands at 8. A failed find keeps the selection.
    EXPECT_EQ(folder.drive("start\n" + kText + R"(show visible FindDialog1
select Memo1 4 3
click Find1
show visible FindDialog1
show caption FindDialog1
show text Edit301
click Button301
show selection Memo1
show caption Label303
click Button301
click Button301
show selection Memo1
click Button301
show selection Memo1
show caption Label303
click Button302
show selection Memo1
show caption Label303
check CheckBox301
click Button301
click Button301
show selection Memo1
check CheckBox302
uncheck CheckBox301
click Button302
show selection Memo1
set Edit301 three
click Button301
show selection Memo1
show caption Label303
set Edit301 ""
click Button301
show caption Label303
click Button305
show visible FindDialog1
show boxes
)"),
              printed(R"(visible FindDialog1 = false
visible FindDialog1 = true
caption FindDialog1 = "Find and Replace"
text Edit301 = "two"
selection Memo1 = 8 3
caption Label303 = ""
selection Memo1 = 17 3
selection Memo1 = 4 3
caption Label303 = "Passed the end of the text; went on from the start."
selection Memo1 = 17 3
caption Label303 = "Passed the start of the text; went on from the end."
selection Memo1 = 12 3
selection Memo1 = 8 3
selection Memo1 = 8 3
caption Label303 = "Cannot find \"three\"."
caption Label303 = ""
visible FindDialog1 = false
boxes =
)"));
}

// The first click on Button303 only selects "two" at 4. The second replaces it with "2" and
// selects "Two" at 6, since "one 2" is two characters shorter.
TEST_F(FindReplace, ReplacesOneOccurrenceThenTheNextAndAllInOneChange) {
    folder.write("page.htm", "one two\r\nTwo twos two");
    // Button304 with whole words replaces "Two" and the last "two" but not "twos", as one change
    // that Undo1 undoes whole. Answering cancel to New1's question keeps the text.
    EXPECT_EQ(folder.drive(R"(start
answer open page.htm
click Open1
click Replace1
set Edit301 two
set Edit302 2
click Button303
show selection Memo1
click Button303
show text Memo1
show selection Memo1
check CheckBox302
click Button304
show text Memo1
show caption Label303
click Undo1
show text Memo1
click Redo1
show text Memo1
click Button304
show caption Label303
set Edit301 o
uncheck CheckBox302
click Button304
show text Memo1
show caption Label303
answer ask cancel
click New1
show text Memo1
show boxes
)"),
              printed(R"(selection Memo1 = 4 3
text Memo1 = "one 2\r\nTwo twos two"
selection Memo1 = 6 3
text Memo1 = "one 2\r\n2 twos 2"
caption Label303 = "Replaced 2 occurrences."
text Memo1 = "one 2\r\nTwo twos two"
text Memo1 = "one 2\r\n2 twos 2"
caption Label303 = "Cannot find \"two\"."
text Memo1 = "2ne 2\r\n2 tw2s 2"
caption Label303 = "Replaced 2 occurrences."
text Memo1 = "2ne 2\r\n2 tw2s 2"
boxes =
)"));
}

} // namespace
} // namespace pagewick::e2e
