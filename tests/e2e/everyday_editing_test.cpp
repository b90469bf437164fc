// What every source editor does: the desktop's keys for the standard commands, HTML in colour, files
// dropped on the window, and the recent files.

#include "drive_harness.h"

#include <gtest/gtest.h>

#include <string>

namespace pagewick::e2e {
namespace {

class EverydayEditing : public ::testing::Test {
protected:
    // The settings with a layout are written before every test, so each start skips the first-run
    // setup, and they are kept to compare with what Exit writes back.
    EverydayEditing() : settings(settingsWithLayout("640 x 480")) { folder.write("set.ini", settings); }

    std::string settings;
    WorkFolder folder;
};

TEST_F(EverydayEditing, StandardKeysRunTheirMenuCommands) {
    folder.write("page.htm", "one two");
    // Ctrl+N asks about the unsaved "abc" and the answer discards it. Ctrl+S saves to the file
    // already open with no dialog, which is why "dialogs" lists only the open and Save As dialogs.
    // F1 opens help.htm. The two o's of "xone two" stand at 1 and 7, where F3 and then Shift+F3
    // select. Clicking the 800 by 600 layout and exiting with Ctrl+Q writes the settings.
    EXPECT_EQ(folder.drive(R"(start
show caption New1
show caption Exit1
type Memo1 "abc"
answer ask discard
key window Ctrl+N
show text Memo1
answer open page.htm
key window Ctrl+O
show text Memo1
type Memo1 "x"
key window Ctrl+S
answer save copy.htm
key window Ctrl+Shift+S
answer print cancel
key window Ctrl+P
key window F1
show opened
key Memo1 Ctrl+Z
show text Memo1
key Memo1 Ctrl+Y
show text Memo1
key window Ctrl+F
show visible FindDialog1
click Button305
key window Ctrl+H
show visible FindDialog1
set Edit301 o
key Edit301 F3
show selection Memo1
key Edit301 Shift+F3
show selection Memo1
show dialogs
click N800x600pixels1
key window Ctrl+Q
show boxes
)"),
              printed(R"(caption New1 = "New"
caption Exit1 = "Exit"
text Memo1 = ""
text Memo1 = "one two"
opened = "help.htm"
text Memo1 = "one two"
text Memo1 = "xone two"
visible FindDialog1 = true
visible FindDialog1 = true
selection Memo1 = 1 1
selection Memo1 = 7 1
dialogs = "open type=1 title= file=" "save type=1 title=Save As file=page.htm"
boxes =
)"));
    EXPECT_EQ(folder.read("page.htm"), "xone two");
    EXPECT_EQ(folder.read("copy.htm"), "xone two");
    // Exit changes only the layout line.
    EXPECT_EQ(folder.read("set.ini"), withLine(settings, 1, "800 x 600")); // Exit wrote the settings
}

TEST_F(EverydayEditing, KeysDoNothingWhileTheFirstRunSetupShows) {
    // An empty layout line brings up the first-run setup.
    folder.write("set.ini", settingsWithLayout(""));
    // An open or find dialog would be a script error here: no answer is queued.
    EXPECT_EQ(
        folder.drive("start\nkey window Ctrl+O\nkey window Ctrl+F\nshow visible FindDialog1\nshow boxes\n"),
        printed("visible FindDialog1 = false\nboxes =\n"));
}

// Where a page's parts are coloured on the delivered blue background, as "START LENGTH COLOR".
const std::string kBodyOnBlue = R"("0 6 16765839" "6 8 7194367" "14 5 9103525" "19 1 16765839")";
const std::string kCommentOnBlue = R"("0 15 12369084")";
const std::string kCommentOnBlack = R"("0 15 11842740")";

TEST_F(EverydayEditing, HtmlIsColouredReadablyOnAnyBackgroundUnlessSwitchedOff) {
    folder.write("page.htm", "<body bgcolor=\"red\">\r\n<!-- a note -->\r\nplain text\r\n");
    // The highlighting is on by default, and the comment line's colour changes when the background
    // is set to colour 0. The switch, once clicked off, stays off across a start, and clicked on
    // again it is still on after the next start. The plain third line gets no formats.
    EXPECT_EQ(folder.drive(R"(start
show checked HighlightHTML1
answer open page.htm
click Open1
show formats Memo1 0
show formats Memo1 1
show formats Memo1 2
answer color 0
click Textarea2
show formats Memo1 1
show font Memo1
click HighlightHTML1
show checked HighlightHTML1
show formats Memo1 0
close
start
show checked HighlightHTML1
answer open page.htm
click Open1
show formats Memo1 0
click HighlightHTML1
show formats Memo1 0
close
start
show checked HighlightHTML1
)"),
              printed("checked HighlightHTML1 = true\n"
                      "formats Memo1 0 = " +
                      kBodyOnBlue +
                      "\n"
                      "formats Memo1 1 = " +
                      kCommentOnBlue +
                      "\n"
                      "formats Memo1 2 =\n"
                      "formats Memo1 1 = " +
                      kCommentOnBlack +
                      "\n"
                      "font Memo1 = \"MS Sans Serif\" 8 16777215\n"
                      "checked HighlightHTML1 = false\n"
                      "formats Memo1 0 =\n"
                      "checked HighlightHTML1 = false\n"
                      "formats Memo1 0 =\n"
                      "formats Memo1 0 = " +
                      kBodyOnBlue +
                      "\n"
                      "checked HighlightHTML1 = true\n"));
    // The switch is kept apart from the settings file, whose lines stay as they were.
    EXPECT_EQ(folder.read("set.ini"), withLine(settings, 35, "0"));
}

TEST_F(EverydayEditing, ADroppedFileOpensAfterTheUnsavedTextQuestion) {
    folder.write("page.htm", "<p>dropped</p>");
    // Cancelling at the question keeps "mine", and after "discard" a file dropped on Panel4 opens
    // as well. Dropped text is inserted, not opened as a file. Ctrl+S then saves to page.htm, so
    // the drop of a missing file needs no question and only shows a box, leaving the text
    // unchanged.
    EXPECT_EQ(folder.drive(R"(start
type Memo1 "mine"
answer ask cancel
drop Memo1 file page.htm
show text Memo1
answer ask discard
drop Panel4 file page.htm
show text Memo1
drop Memo1 text "<b>"
show text Memo1
key window Ctrl+S
drop Memo1 file gone.htm
show text Memo1
show boxes
)"),
              printed("text Memo1 = \"mine\"\n"
                      "text Memo1 = \"<p>dropped</p>\"\n"
                      "text Memo1 = \"<p>dropped</p><b>\"\n"
                      "text Memo1 = \"<p>dropped</p><b>\"\n"
                      "boxes = \"Pagewick: Cannot open file " +
                      folder.path("gone.htm") + ".\"\n"));
    EXPECT_EQ(folder.read("page.htm"), "<p>dropped</p><b>"); // the dropped file is the document
}

TEST_F(EverydayEditing, RecentFilesKeepTheLastEightMostRecentFirstAcrossStarts) {
    std::string script = "start\nshow enabled Recentfiles1\n";
    for (int i = 1; i <= 9; ++i) {
        folder.write("f" + std::to_string(i) + ".htm", "file " + std::to_string(i));
        script += "answer open f" + std::to_string(i) + ".htm\nclick Open1\n";
    }
    // Opening f3 again moves it to the front without a second entry, and Save As puts saved.htm
    // first. Only eight entries are kept, so f1 and f2 fall off the end.
    script += R"(answer open f3.htm
click Open1
answer save saved.htm
click SaveAs1
show items Recentfiles1
close
start
show enabled Recentfiles1
choose Recentfiles1 3
show text Memo1
show items Recentfiles1
)";
    // Entries are full paths inside the work folder.
    auto quoted = [this](const std::string& name) { return "\"" + folder.path(name) + "\""; };
    // After the restart, "choose Recentfiles1 3" opens f8, the fourth entry, so choose counts from
    // 0, and the chosen file moves to the front.
    EXPECT_EQ(folder.drive(script),
              printed("enabled Recentfiles1 = false\n"
                      "items Recentfiles1 = " +
                      quoted("saved.htm") + " " + quoted("f3.htm") + " " + quoted("f9.htm") + " " +
                      quoted("f8.htm") + " " + quoted("f7.htm") + " " + quoted("f6.htm") + " " +
                      quoted("f5.htm") + " " + quoted("f4.htm") +
                      "\n"
                      "enabled Recentfiles1 = true\n"
                      "text Memo1 = \"file 8\"\n"
                      "items Recentfiles1 = " +
                      quoted("f8.htm") + " " + quoted("saved.htm") + " " + quoted("f3.htm") + " " +
                      quoted("f9.htm") + " " + quoted("f7.htm") + " " + quoted("f6.htm") + " " +
                      quoted("f5.htm") + " " + quoted("f4.htm") + "\n"));
}

TEST_F(EverydayEditing, ARecentFileThatIsGoneIsReportedAndLeavesTheList) {
    folder.write("a.htm", "a");
    folder.write("b.htm", "b");
    EXPECT_EQ(folder.drive("start\nanswer open a.htm\nclick Open1\nanswer open b.htm\nclick Open1\n"),
              printed(""));
    folder.remove("a.htm");
    // Entry 1 is a.htm, opened before b.htm. It is reported missing, leaves the list and leaves
    // the typed text as it was, with no unsaved-text question, since no answer is queued for one.
    EXPECT_EQ(folder.drive(R"(start
type Memo1 "kept"
choose Recentfiles1 1
show boxes
show text Memo1
show items Recentfiles1
)"),
              printed("boxes = \"Pagewick: Cannot open file " + folder.path("a.htm") +
                      ".\"\n"
                      "text Memo1 = \"kept\"\n"
                      "items Recentfiles1 = \"" +
                      folder.path("b.htm") + "\"\n"));
}

} // namespace
} // namespace pagewick::e2e
