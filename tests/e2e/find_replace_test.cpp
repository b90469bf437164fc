// The find and replace dialog on the main text area: opening it, finding forward and backward with
// and without matching case and whole words, going round the text, replacing one occurrence or all.

#include "drive_harness.h"

#include <gtest/gtest.h>

namespace pagewick::e2e {
namespace {

class FindReplace : public ::testing::Test {
protected:
    FindReplace() { folder.write("set.ini", settingsWithLayout("640 x 480")); }

    WorkFolder folder;
};

// Positions in "one two\r\nTwo twos two": "two" at 4, "Two" at 8, "twos" at 12, "two" at 17.
const std::string kText = "set Memo1 \"one two\\r\\nTwo twos two\"\n";

TEST_F(FindReplace, FindsForwardAndBackwardAndSaysWhenItWentRound) {
    EXPECT_EQ(folder.drive("start\n" + kText + R"(show visible FindDialog1
select Memo1 4 3
click Find1
show visible FindDialog1
show caption FindDialog1
show text Edit201
click Button201
show selection Memo1
show caption Label203
click Button201
click Button201
show selection Memo1
click Button201
show selection Memo1
show caption Label203
click Button202
show selection Memo1
show caption Label203
check CheckBox201
click Button201
click Button201
show selection Memo1
check CheckBox202
uncheck CheckBox201
click Button202
show selection Memo1
set Edit201 three
click Button201
show selection Memo1
show caption Label203
set Edit201 ""
click Button201
show caption Label203
click Button205
show visible FindDialog1
show boxes
)"),
              printed(R"(visible FindDialog1 = false
visible FindDialog1 = true
caption FindDialog1 = "Find and Replace"
text Edit201 = "two"
selection Memo1 = 8 3
caption Label203 = ""
selection Memo1 = 17 3
selection Memo1 = 4 3
caption Label203 = "Passed the end of the text; went on from the start."
selection Memo1 = 17 3
caption Label203 = "Passed the start of the text; went on from the end."
selection Memo1 = 12 3
selection Memo1 = 8 3
selection Memo1 = 8 3
caption Label203 = "Cannot find \"three\"."
caption Label203 = ""
visible FindDialog1 = false
boxes =
)"));
}

TEST_F(FindReplace, ReplacesOneOccurrenceThenTheNextAndAllInOneChange) {
    folder.write("page.htm", "one two\r\nTwo twos two");
    EXPECT_EQ(folder.drive(R"(start
answer open page.htm
click Open1
click Replace1
set Edit201 two
set Edit202 2
click Button203
show selection Memo1
click Button203
show text Memo1
show selection Memo1
check CheckBox202
click Button204
show text Memo1
show caption Label203
click Undo1
show text Memo1
click Undo1
show text Memo1
click Button204
show caption Label203
set Edit201 o
uncheck CheckBox202
click Button204
show text Memo1
show caption Label203
answer ask cancel
click New1
show text Memo1
show boxes
)"),
              printed(R"(selection Memo1 = 4 3
text Memo1 = "one 2\r\nTwo twos two"
selection Memo1 = 6 3
text Memo1 = "one 2\r\n2 twos 2"
caption Label203 = "Replaced 2 occurrences."
text Memo1 = "one 2\r\nTwo twos two"
text Memo1 = "one 2\r\n2 twos 2"
caption Label203 = "Cannot find \"two\"."
text Memo1 = "2ne 2\r\n2 tw2s 2"
caption Label203 = "Replaced 2 occurrences."
text Memo1 = "2ne 2\r\n2 tw2s 2"
boxes =
)"));
}

} // namespace
} // namespace pagewick::e2e
