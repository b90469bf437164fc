// "Program" > "Check page": HTML Tidy's findings on the main text in the findings window, the jump to a
// finding, the options kept for the user, and a check that runs beside the user's typing, in a process
// whose end is not the editor's.

#include "drive_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pagewick::e2e {
namespace {

// A working folder after the setup has been done, so that start is a normal start.
class PageCheck : public ::testing::Test {
protected:
    PageCheck() { folder.write("set.ini", settingsWithLayout("640 x 480")); }

    WorkFolder folder;
};

// A page around the body's lines, which start on line 5.
std::string page(const std::string& body) {
    return "<!DOCTYPE html>\r\n<html>\r\n<head><title>Page</title></head>\r\n<body>\r\n" + body +
           "</body>\r\n</html>\r\n";
}

const std::string kThreeFaults = page("<p><img src=\"photo.jpg\"></p>\r\n"
                                      "<p colr=\"red\">A misspelt attribute</p>\r\n"
                                      "<p>An <b>unclosed tag</p>\r\n");
const std::string kThreeFindings =
    "items ListBox2 = \"line 5 column 4 - Warning: <img> lacks \\\"alt\\\" attribute\" "
    "\"line 6 column 1 - Warning: <p> proprietary attribute \\\"colr\\\"\" "
    "\"line 7 column 7 - Warning: missing </b> before </p>\"\n";

// Two faults, one of them Tidy's error: an element it does not know.
const std::string kUnknownElement = page("<p>Text <b>bold</p>\r\n<p>A <blinky>new</blinky> tag</p>\r\n");
const std::string kUnknownElementError = "\"line 6 column 6 - Error: <blinky> is not recognized!\"";
const std::string kUnknownElementWarnings = "\"line 5 column 9 - Warning: missing </b> before </p>\" "
                                            "\"line 6 column 4 - Warning: inserting implicit <b>\" "
                                            "\"line 6 column 6 - Warning: discarding unexpected <blinky>\" "
                                            "\"line 6 column 17 - Warning: discarding unexpected </blinky>\"";

// A page of the kind the editor writes, two lines repeated: 21000 times make about 4 MB. Tidy has three
// warnings on each repetition and one on the page.
std::string longPage(int repetitions) {
    const std::string lines =
        "<P ALIGN=center><FONT FACE=\"Arial\" COLOR=#FF0000>Some <B>bold</B> text and "
        "<A HREF=\"x.html\">a link</A></FONT></P>\r\n"
        "<TABLE BORDER=1><TR><TD>cell</TD><TD><IMG SRC=\"a.gif\"></TD></TR></TABLE>\r\n";
    std::string text = "<HTML><HEAD><TITLE>Long</TITLE></HEAD><BODY>\r\n";
    for (int i = 0; i < repetitions; ++i)
        text += lines;
    return text + "</BODY></HTML>\r\n";
}
constexpr int kLongPageRepetitions = 21'000;
const std::string kLongPageSummary =
    "caption Label201 = \"0 errors, " + std::to_string(3 * kLongPageRepetitions + 1) + " warnings\"\n";

TEST_F(PageCheck, ThreeFaultsAreListedWithTheirLinesAndTheTextStays) {
    EXPECT_EQ(folder.drive("start\nshow visible Form2\nset Memo1 " + scriptText(kThreeFaults) +
                           "\nselect Memo1 3 2\nclick Checkpage1\nwait check\nshow visible Form2\n"
                           "show caption Form2\nshow items ListBox2\nshow caption Label201\nshow text Memo1\n"
                           "show selection Memo1\nshow boxes\n"),
              printed("visible Form2 = false\nvisible Form2 = true\ncaption Form2 = \"Check page\"\n" +
                      kThreeFindings + "caption Label201 = \"0 errors, 3 warnings\"\ntext Memo1 = " +
                      scriptText(kThreeFaults) + "\nselection Memo1 = 3 2\nboxes =\n"));
}

TEST_F(PageCheck, ACleanPageHasNoProblems) {
    const std::string clean =
        page("<p>Some <b>bold</b> text.</p>\r\n<p><img src=\"a.gif\" alt=\"A\"></p>\r\n");
    EXPECT_EQ(
        folder.drive("start\nset Memo1 " + scriptText(clean) +
                     "\nclick Checkpage1\nwait check\nshow items ListBox2\nshow caption Label201\n"),
        printed("items ListBox2 = \"No problems found.\"\ncaption Label201 = \"0 errors, 0 warnings\"\n"));
}

// Errors come first; without the warnings only the errors are listed, and a page with warnings only has
// no problems then. The list follows the box at once, without a new check.
TEST_F(PageCheck, ErrorsFirstAndWarningsOnlyWhenShown) {
    EXPECT_EQ(folder.drive("start\nset Memo1 " + scriptText(kUnknownElement) +
                           "\nclick Checkpage1\nwait check\nshow items ListBox2\nuncheck CheckBox20\n"
                           "show items ListBox2\nshow caption Label201\nset Memo1 " +
                           scriptText(kThreeFaults) +
                           "\nclick Button200\nwait check\nshow items ListBox2\n"
                           "show caption Label201\ncheck CheckBox20\nshow items ListBox2\n"),
              printed("items ListBox2 = " + kUnknownElementError + " " + kUnknownElementWarnings +
                      "\nitems ListBox2 = " + kUnknownElementError +
                      "\ncaption Label201 = \"1 error, 4 warnings (not shown)\"\n"
                      "items ListBox2 = \"No problems found.\"\n"
                      "caption Label201 = \"0 errors, 3 warnings (not shown)\"\n" +
                      kThreeFindings));
}

// A double-click on a finding puts the caret at its line and column; the text stays as it is.
TEST_F(PageCheck, ADoubleClickPutsTheCaretAtTheFinding) {
    // Line 5 starts after 4 lines of 15, 6, 32 and 6 characters and their line breaks: at 63.
    const std::string text = page("<p>\t\xF0\x9F\x98\x80 <b>x</p>\r\n<p>A <blinky>new</blinky> tag</p>\r\n");
    struct Jump {
        int row;
        int caret;
    };
    // Line 5 holds 14 characters in 15 code units; line 6 starts at 63 + 16.
    const Jump jumps[] = {
        {0, 79 + 5},  // line 6 column 6
        {1, 63 + 7},  // line 5 column 7: the tab and the smiley count one character each
        {4, 79 + 16}, // line 6 column 17
    };
    std::string script = "start\nset Memo1 " + scriptText(text) +
                         "\nclick Checkpage1\nwait check\n"
                         "show items ListBox2\n";
    std::string expected = "items ListBox2 = \"line 6 column 6 - Error: <blinky> is not recognized!\" "
                           "\"line 5 column 7 - Warning: missing </b> before </p>\" "
                           "\"line 6 column 4 - Warning: inserting implicit <b>\" "
                           "\"line 6 column 6 - Warning: discarding unexpected <blinky>\" "
                           "\"line 6 column 17 - Warning: discarding unexpected </blinky>\"\n";
    for (const auto& [row, caret] : jumps) {
        script += "select Memo1 0 4\nchoose ListBox2 " + std::to_string(row) +
                  "\ndblclick ListBox2\n"
                  "show selection Memo1\n";
        expected += "selection Memo1 = " + std::to_string(caret) + " 0\n";
    }
    // Without a chosen row, and on the row that says there are no problems, the caret stays.
    const std::string clean = page("<p>Clean</p>\r\n");
    script += "select Memo1 2 3\nchoose ListBox2 -1\ndblclick ListBox2\nshow selection Memo1\nset Memo1 " +
              scriptText(clean) +
              "\nselect Memo1 2 3\nclick Checkpage1\nwait check\nchoose ListBox2 0\n"
              "dblclick ListBox2\nshow selection Memo1\nshow text Memo1\nshow boxes\n";
    expected +=
        "selection Memo1 = 2 3\nselection Memo1 = 2 3\ntext Memo1 = " + scriptText(clean) + "\nboxes =\n";
    EXPECT_EQ(folder.drive(script), printed(expected));
}

// The box and the HTML version are the user's: they are kept for the next start. Choosing another
// version checks again against it.
TEST_F(PageCheck, TheOptionsAreKeptForTheNextStart) {
    const std::string oldPage =
        "<HTML><HEAD><TITLE>Old</TITLE></HEAD><BODY>\r\n<FONT COLOR=\"red\">x</FONT>\r\n</BODY></HTML>\r\n";
    EXPECT_EQ(folder.drive("start\nshow checked CheckBox20\nshow items ComboBox20\nshow text ComboBox20\n"
                           "set Memo1 " +
                           scriptText(oldPage) +
                           "\nclick Checkpage1\nwait check\nshow items ListBox2\n"
                           "choose ComboBox20 3\nwait check\nshow items ListBox2\nuncheck CheckBox20\n"
                           "answer ask discard\nclose\nstart\nshow checked CheckBox20\nshow text ComboBox20\n"
                           "show visible Form2\n"),
              printed("checked CheckBox20 = true\n"
                      "items ComboBox20 = \"html5\" \"omit\" \"auto\" \"strict\" \"transitional\"\n"
                      "text ComboBox20 = \"auto\"\n"
                      "items ListBox2 = \"line 1 column 1 - Warning: missing <!DOCTYPE> declaration\" "
                      "\"line 2 column 1 - Warning: <font> element removed from HTML5\"\n"
                      "items ListBox2 = \"line 1 column 1 - Warning: missing <!DOCTYPE> declaration\"\n"
                      "checked CheckBox20 = false\ntext ComboBox20 = \"strict\"\nvisible Form2 = false\n"));
}

// An 8-bit file is checked as a browser reads its bytes: none of its characters is taken for a fault, and
// "é" and the euro sign (byte 0x80) are one column each.
TEST_F(PageCheck, TheDocumentIsCheckedInItsEncoding) {
    folder.write("old.htm",
                 "<HTML><HEAD><TITLE>Old</TITLE></HEAD><BODY>\r\n<P>\xE9 \x80 <B>x</P>\r\n</BODY></HTML>");
    EXPECT_EQ(folder.drive("start\nanswer open old.htm\nclick Open1\nclick Checkpage1\nwait check\n"
                           "show items ListBox2\n"),
              printed("items ListBox2 = \"line 1 column 1 - Warning: missing <!DOCTYPE> declaration\" "
                      "\"line 2 column 8 - Warning: missing </b> before </p>\"\n"));
}

// A check of a long page runs beside the window: typing is taken while it runs, and the check lists its
// findings afterwards.
TEST_F(PageCheck, TypingGoesOnWhileALongPageIsChecked) {
    folder.write("long.htm", longPage(kLongPageRepetitions));
    EXPECT_EQ(folder.drive("start\nanswer open long.htm\nclick Open1\nclick Checkpage1\ntype Memo1 \"abc\"\n"
                           "show caption Label201\nshow selection Memo1\nwait check\nshow caption Label201\n"
                           "show index ListBox2\n"),
              printed("caption Label201 = \"Checking the page\xE2\x80\xA6\"\nselection Memo1 = 3 0\n" +
                      kLongPageSummary + "index ListBox2 = -1\n"));
}

// A new check drops the one running, and a window that goes while a check runs takes it along: the
// check's thread never reaches a window that is gone.
TEST_F(PageCheck, ACheckRunningIsDroppedByANewCheckAndByTheWindowsEnd) {
    folder.write("long.htm", longPage(kLongPageRepetitions));
    const std::string clean = page("<p>Clean</p>\r\n");
    EXPECT_EQ(folder.drive(
                  "start\nanswer open long.htm\nclick Open1\nclick Checkpage1\nset Memo1 " +
                  scriptText(clean) +
                  "\nclick Checkpage1\nwait check\nshow items ListBox2\n"
                  "answer ask discard\nanswer open long.htm\nclick Open1\nclick Checkpage1\nstart\n"
                  "answer open long.htm\nclick Open1\nclick Checkpage1\nwait check\nshow caption Label201\n"
                  "click Checkpage1\nclose\nshow boxes\n"),
              printed("items ListBox2 = \"No problems found.\"\n" + kLongPageSummary + "boxes =\n"));
}

// A page Tidy cannot check (it recurses once per level, and a million levels are more than its stack)
// ends the check, never the editor: the findings window says why, the unsaved text is whole and the
// typing goes on.
TEST_F(PageCheck, APageNestedAMillionLevelsDeepLeavesTheEditorAndItsText) {
    // A hundred levels a line.
    std::string deep = "\r\n";
    for (int line = 0; line < 10'000; ++line) {
        for (int level = 0; level < 100; ++level)
            deep += "<div>";
        deep += "\r\n";
    }
    folder.write("deep.htm", deep);
    EXPECT_EQ(
        folder.drive("start\nanswer open deep.htm\nclick Open1\ntype Memo1 \"typed \"\nclick Checkpage1\n"
                     "type Memo1 \"before \"\nwait check\nshow items ListBox2\nshow caption Label201\n"
                     "type Memo1 \"after \"\nshow selection Memo1\nshow text Memo1\nshow boxes\n"),
        printed("items ListBox2 = \"The page could not be checked: the check program crashed on it.\"\n"
                "caption Label201 = \"The check failed.\"\nselection Memo1 = 19 0\n"
                "text Memo1 = " +
                scriptText("typed before after " + deep) + "\nboxes =\n"));
}

// What Tidy says of the eight example pages as the window writes them with its fields at start: what old
// pages of their kinds carry, not faults of the pages.
TEST_F(PageCheck, TheExamplePagesAsTidySeesThem) {
    const std::string noDoctype = "\"line 1 column 1 - Warning: missing <!DOCTYPE> declaration\"";
    const std::string noTitle = "\"line 1 column 7 - Warning: inserting missing 'title' element\"";
    struct Example {
        const char* button;
        std::string findings;
    };
    const Example examples[] = {
        {"Button77", noDoctype + " " + noTitle},
        {"Button58", noDoctype +
                         " \"line 40 column 1 - Warning: <body> attribute \\\"bgcolor\\\" not allowed "
                         "for HTML5\" \"line 40 column 1 - Warning: <body> attribute \\\"text\\\" not "
                         "allowed for HTML5\" \"line 40 column 1 - Warning: <body> attribute "
                         "\\\"link\\\" not allowed for HTML5\""},
        {"Button32", noDoctype},
        {"Button40", noDoctype + " " + noTitle +
                         " \"line 14 column 1 - Warning: <body> attribute \\\"bgcolor\\\" not allowed for "
                         "HTML5\" \"line 15 column 1 - Warning: <center> element removed from HTML5\" "
                         "\"line 16 column 1 - Warning: <img> discarding newline in URI reference\" "
                         "\"line 16 column 1 - Warning: <img> discarding newline in URI reference\" "
                         "\"line 16 column 1 - Warning: <img> lacks \\\"alt\\\" attribute\""},
        {"Button49", noDoctype + " " + noTitle +
                         " \"line 2 column 1 - Warning: <frameset> element removed from HTML5\" "
                         "\"line 3 column 1 - Warning: <frame> element removed from HTML5\" "
                         "\"line 4 column 17 - Warning: <frame> element removed from HTML5\" "
                         "\"line 6 column 1 - Warning: discarding unexpected </head>\" "
                         "\"line 6 column 1 - Warning: missing </noframes>\" "
                         "\"line 6 column 1 - Warning: trimming empty <noframes>\""},
        {"BitBtn31", "\"line 2 column 3 - Error: <hta:application> is not recognized!\" " + noDoctype +
                         " \"line 2 column 3 - Warning: discarding unexpected <hta:application>\""},
        {"Button84", noDoctype + " " + noTitle},
        {"Button59", noDoctype + " " + noTitle},
    };
    std::string script = "start\n";
    std::string expected;
    for (const auto& [button, findings] : examples) {
        script += std::string("click ") + button +
                  "\nclick Button80\nclick Checkpage1\nwait check\n"
                  "show items ListBox2\n";
        expected += "items ListBox2 = " + findings + "\n";
    }
    EXPECT_EQ(folder.drive(script), printed(expected));
}

} // namespace
} // namespace pagewick::e2e
