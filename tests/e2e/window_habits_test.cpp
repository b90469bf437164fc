// What every desktop editor has taught its users: the keys go on into the text after a command, a
// pop-up panel takes the keys typed at it, the title names the document, the status line follows the
// caret, the menus have Alt keys, Go to Line, line numbers and zoom.

#include "drive_harness.h"

#include <gtest/gtest.h>

#include <string>

namespace pagewick::e2e {
namespace {

class WindowHabits : public ::testing::Test {
protected:
    WindowHabits() : settings(settingsWithLayout("640 x 480")) { folder.write("set.ini", settings); }

    std::string settings;
    WorkFolder folder;
};

constexpr char kCaption[] = "Halvorn Software's Scrivly Version 2.4";

// The clicks give the buttons the focus, as the mouse does; the keys go wherever the focus is then.
TEST_F(WindowHabits, KeysGoOnIntoTheTextAfterEveryCommandThatWritesThere) {
    EXPECT_EQ(folder.drive(R"(start
show focus
key window W
show visible Panel6
type Memo1 "ord"
select Memo1 1 3
click CutandPasteforme1
click Button12
show focus
key window X
click Button44
show focus
show text Memo1
show selection Memo1
click Button8
show focus
set Edit30 Hi
key window Return
show visible Panel10
show focus
show text Memo1
click Button58
show focus
key window Escape
show visible Panel50
show text Memo1
click Button58
key window Enter
show visible Panel50
show focus
show boxes
)"),
              printed(R"(focus = Memo1
visible Panel6 = false
focus = Memo1
focus = Memo1
text Memo1 = "w<B>ord</B>xALT=\"Alt. text\""
selection Memo1 = 27 0
focus = Edit30
visible Panel10 = false
focus = Memo1
text Memo1 = "w<B>ord</B>xALT=\"Alt. text\"<H1>Hi</H1>"
focus = Button80
visible Panel50 = false
text Memo1 = "w<B>ord</B>xALT=\"Alt. text\"<H1>Hi</H1>"
visible Panel50 = false
focus = Memo1
boxes =
)"));
}

// Enter in a field of the list builder adds its item with the button on the field's row, and the
// field keeps the focus for the next one; Enter on a focused button presses it. Escape does nothing
// where a panel has no cancelling button.
TEST_F(WindowHabits, EnterInAFieldPressesTheButtonOnItsRowOrTheConfirmingOne) {
    EXPECT_EQ(folder.drive(R"(start
click Button45
show focus
set Edit33 one
key window Return
show focus
set Edit33 two
key window Return
key BitBtn13 Return
show visible Panel13
show focus
show text Memo1
click BitBtn14
show focus
key window Escape
show visible Panel17
set Edit38 1
key window Return
show visible Panel17
show focus
show text Memo1
show boxes
)"),
              printed(R"(focus = Edit33
focus = Edit33
visible Panel13 = false
focus = Memo1
text Memo1 = "<OL TYPE = i><LI>one<LI>two</OL>"
focus = Edit38
visible Panel17 = true
visible Panel17 = false
focus = Memo1
text Memo1 = "[Line1]<OL TYPE = i><LI>one<LI>two</OL>"
boxes = "Pagewick: Wordwrap will be disabled for the line Nr function.\nTo enable Wordwrap go to menu>Program>Setting>Wordwrap"
)"));
}

TEST_F(WindowHabits, TheTitleNamesTheDocumentAndShowsItsUnsavedChanges) {
    folder.write("page.html", "one\r\ntwo");
    const std::string named = std::string("page.html \u2014 ") + kCaption;
    const std::string changed = std::string("page.html* \u2014 ") + kCaption;
    EXPECT_EQ(folder.drive(R"(start
show title
type Memo1 "a"
show title
answer ask discard
answer open page.html
click BitBtn1
show title
type Memo1 "x"
show title
show caption window
key Memo1 Ctrl+Z
show title
type Memo1 "y"
click BitBtn2
show title
answer save copy.htm
click SaveAs1
show title
click New1
show title
)"),
              printed(std::string("title = \"") + kCaption + "\"\ntitle = \"" + kCaption + "\"\ntitle = \"" +
                      named + "\"\ntitle = \"" + changed + "\"\ncaption window = \"" + kCaption +
                      "\"\ntitle = \"" + named + "\"\ntitle = \"" + named + "\"\ntitle = \"copy.htm \u2014 " +
                      kCaption + "\"\ntitle = \"" + kCaption + "\"\n"));
    EXPECT_EQ(folder.read("page.html"), "yone\r\ntwo");
}

TEST_F(WindowHabits, TheStatusLineFollowsTheCaretTheSelectionAndTheEncoding) {
    folder.write("latin.htm", "caf\xe9\r\n");
    folder.write("wide.htm", std::string("\xfe\xff\x00x", 4));
    folder.write("marked.htm", "\xef\xbb\xbf<p>");
    EXPECT_EQ(folder.drive(R"(start
show status
set Memo1 "ab\n\tcd"
select Memo1 6 0
show status
select Memo1 1 4
show status
select Memo1 5 0
show status
answer ask discard
answer open latin.htm
click BitBtn1
show status
answer open wide.htm
click BitBtn1
show status
answer open marked.htm
click BitBtn1
show status
)"),
              printed(R"(status = "Ln 1, Col 1" "UTF-8" "CR LF"
status = "Ln 2, Col 4" "UTF-8" "CR LF"
status = "Ln 2, Col 3" "4 selected" "UTF-8" "CR LF"
status = "Ln 2, Col 3" "UTF-8" "CR LF"
status = "Ln 1, Col 1" "Windows-1252" "CR LF"
status = "Ln 1, Col 1" "UTF-16 BE" "CR LF"
status = "Ln 1, Col 1" "UTF-8 with BOM" "CR LF"
)"));
}

TEST_F(WindowHabits, GoToLineMovesTheCaretAndWritesNothing) {
    std::string lines;
    for (int i = 1; i <= 50; ++i)
        lines += "line " + std::to_string(i) + "\r\n";
    folder.write("fifty.html", lines);
    EXPECT_EQ(folder.drive(R"(start
answer open fifty.html
click BitBtn1
show caption GotoLine1
key window Ctrl+G
show visible GotoLineDialog1
show focus
set Edit401 40
key Edit401 Return
show visible GotoLineDialog1
show focus
show selection Memo1
show checked Wordwrap1
key window Ctrl+G
show text Edit401
set Edit401 52
click Button401
show caption Label402
set Edit401 forty
key Edit401 Return
show caption Label402
show visible GotoLineDialog1
key Edit401 Escape
show visible GotoLineDialog1
show selection Memo1
show boxes
)"),
              printed(R"(caption GotoLine1 = "Go to Line…"
visible GotoLineDialog1 = true
focus = Edit401
visible GotoLineDialog1 = false
focus = Memo1
selection Memo1 = 303 0
checked Wordwrap1 = true
text Edit401 = "40"
caption Label402 = "Enter a line number from 1 to 51."
caption Label402 = "Enter a line number from 1 to 51."
visible GotoLineDialog1 = true
visible GotoLineDialog1 = false
selection Memo1 = 303 0
boxes =
)"));
    EXPECT_EQ(folder.read("fifty.html"), lines);
}

// The menus show their captions without the marks of their Alt keys, and Alt with a letter reaches
// the menu bar, never the field that has the focus.
TEST_F(WindowHabits, MenusHaveAltKeysThatTypeNothing) {
    EXPECT_EQ(folder.drive(R"(start
show caption File1
show caption SaveAs1
show items Program2
show items Settings1
click Button8
set Edit30 Hi
key Edit30 Alt+F
show text Edit30
)"),
              printed(R"(caption File1 = "File"
caption SaveAs1 = "Save As"
items Program2 = "Help" "About" "Tutorial" "Settings" "Check page" "Live preview"
items Settings1 = "Text area color" "Font" "Wordwrap" "Browser" "640 x 480 pixels" "800 x 600 pixels" "1024 x 768 pixels" "Fit window" "Move Panels" "Cut and Paste for me" "Highlight HTML" "Status line" "Zoom In" "Zoom Out" "Reset Zoom" "Line numbers"
text Edit30 = "Hi"
)"));
}

// Zoom draws the text larger for the session only: the Font command starts from the area's own font,
// and the settings file keeps it. Line numbers and the status line are kept per user; the text area's
// bounds stay as they are with the numbers beside the text.
TEST_F(WindowHabits, ZoomLineNumbersAndStatusLineLeaveTheSettingsFileAndTheLayoutAlone) {
    EXPECT_EQ(folder.drive(R"(start
show bounds Memo1
show checked LineNumbers1
show checked StatusLine1
key window Ctrl++
key window Ctrl+=
key window Ctrl+-
answer font cancel
click Text2
show dialogs
click LineNumbers1
click StatusLine1
show bounds Memo1
show status
close
start
show checked LineNumbers1
show checked StatusLine1
show bounds Memo1
show status
)"),
              printed(R"(bounds Memo1 = 8 24 425 385
checked LineNumbers1 = false
checked StatusLine1 = true
dialogs = "font start=MS Sans Serif 8 16777215"
bounds Memo1 = 8 24 425 385
status =
checked LineNumbers1 = true
checked StatusLine1 = false
bounds Memo1 = 8 24 425 385
status =
)"));
    EXPECT_EQ(folder.read("set.ini"), settings);
}

} // namespace
} // namespace pagewick::e2e
