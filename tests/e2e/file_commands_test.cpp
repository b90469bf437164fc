// New, Open, Save and Save As on the main text area, the question before unsaved text is lost, and
// the edit commands.

#include "drive_harness.h"

#include <gtest/gtest.h>

#include <string>

namespace pagewick::e2e {
namespace {

// A working folder after the setup has been done, so that start is a normal start.
class FileCommands : public ::testing::Test {
protected:
    // Each test gets its own folder with the settings file already in it, so every script can
    // begin with a plain `start`.
    FileCommands() { folder.write("set.ini", settingsWithLayout("640 x 480")); }

    // Files that the scripts save or open are read and written through this folder.
    WorkFolder folder;
};

// The save dialog has an empty title until Save As first uses it. Save As names the document, and
// BitBtn2 then saves to page.htm with no dialog. The second Save As opens with page.htm filled in
// and renames the document to copy.htm. After that, Save1 writes to copy.htm with no dialog.
TEST_F(FileCommands, SaveAsNamesTheDocumentAndSaveThenWritesWithoutDialog) {
    EXPECT_EQ(folder.drive(R"(start
show dialog save
type Memo1 "first\nline"
answer save page.htm
click SaveAs1
show dialogs
show dialog save
type Memo1 " more"
click BitBtn2
show dialogs
answer save copy.htm
click SaveAs1
type Memo1 "!"
click Save1
show dialogs
show dialog save
show boxes
)"),
              printed(R"(dialog save = type=1 title=""
dialogs = "save type=1 title=Save As file="
dialog save = type=1 title="Save As"
dialogs =
dialogs = "save type=1 title=Save As file=page.htm"
dialog save = type=1 title="Save As"
boxes =
)"));
    // Typed "\n" is saved as CR LF.
    EXPECT_EQ(folder.read("page.htm"), "first\r\nline more");
    EXPECT_EQ(folder.read("copy.htm"), "first\r\nline more!");
}

// BitBtn2 with no name runs Save As and overwrites page.htm. BitBtn6 (New) asks nothing because
// the text was just saved, and it forgets the name. A later Save1 therefore opens an empty Save
// As, and cancelling it writes nothing.
TEST_F(FileCommands, SaveWithoutNameRunsSaveAsAndNewForgetsTheName) {
    folder.write("page.htm", "old");
    EXPECT_EQ(folder.drive(R"(start
set Memo1 "kept"
answer save page.htm
click BitBtn2
show dialog save
click BitBtn6
show text Memo1
answer save cancel
click Save1
show dialogs
show dialog save
show boxes
)"),
              printed(R"(dialog save = type=1 title="Save As"
text Memo1 = ""
dialogs = "save type=1 title=Save As file=" "save type=1 title=Save As file="
dialog save = type=1 title="Save As"
boxes =
)"));
    EXPECT_EQ(folder.read("page.htm"), "kept");
}

// The save dialog offers the application type for the page whose sixth line is the caption setting.
TEST_F(FileCommands, SaveOffersTheApplicationTypeForTheCaptionLine) {
    // The first five lines of the application page. Only what follows them changes between the
    // cases.
    const std::string before =
        "<HTML>\r\n<HEAD>\r\n<HTA:APPLICATION\r\n  ID=\"app\"\r\n  BORDER=\"thin\"\r\n";
    // Only a sixth line of exactly two spaces then CAPTION="yes" or "no", ending at CR LF or at
    // the end of the text, gives type 4. A trailing space, a third space, no indent, lower case,
    // another value, the line as the first line or the line as the seventh line all give type 1.
    const std::pair<std::string, int> cases[] = {
        {before + "  CAPTION=\"yes\"\r\n  SHOWINTASKBAR=\"yes\"", 4},
        {before + "  CAPTION=\"no\"", 4},
        {before + "CAPTION=\"yes\"\r\n", 1},
        {before + "  CAPTION=\"yes\" ", 1},
        {before + "   CAPTION=\"yes\"", 1},
        {before + "  caption=\"yes\"", 1},
        {before + "  CAPTION=\"maybe\"", 1},
        {"  CAPTION=\"yes\"\r\n", 1},
        {before + "\r\n  CAPTION=\"yes\"", 1},
    };
    std::string script = "start\n";
    std::string dialogs;
    for (const auto& [text, type] : cases) {
        // Each case sets the text and cancels a Save As, so nothing is written between cases.
        script += "set Memo1 " + scriptText(text) + "\nanswer save cancel\nclick SaveAs1\n";
        // Joins the expected dialogs with single spaces, in the way `show dialogs` prints them.
        dialogs += std::string(dialogs.empty() ? "" : " ") + "\"save type=" + std::to_string(type) +
                   " title=Save As file=\"";
    }
    // Save without a name runs Save As, and the type is back to the first after a confirmed save too.
    script += "set Memo1 " + scriptText(cases[0].first) + "\nanswer save app.hta\nclick BitBtn2\n";
    dialogs += " \"save type=4 title=Save As file=\"";
    // The final type 1 shows that the type was set back after the confirmed save.
    EXPECT_EQ(folder.drive(script + "show dialogs\nshow dialog save\nshow boxes\n"),
              printed("dialogs = " + dialogs + "\ndialog save = type=1 title=\"Save As\"\nboxes =\n"));
    // The text already uses CR LF, so it is saved byte for byte.
    EXPECT_EQ(folder.read("app.hta"), cases[0].first);
}

// Open names the document; line ends become CR LF; the bytes of the text come back as they were.
TEST_F(FileCommands, OpenThenSaveKeepsTheBytesAndWritesCrLf) {
    // what labels the trace, file is the bytes on disk, shown is the printed text, and saved is
    // the bytes after BitBtn2.
    struct Case {
        std::string what, file, shown, saved;
    };
    // A lone CR, a lone LF and CR LF each become one CR LF, so "c\r\r\nd" gives two breaks. Bytes
    // that are not valid UTF-8 are shown as Latin-1 (\xe9 prints as \xc3\xa9) and saved back as
    // single bytes, while UTF-8 input stays UTF-8.
    const Case cases[] = {
        {"LF line ends", "one\ntwo\n", R"("one\r\ntwo\r\n")", "one\r\ntwo\r\n"},
        {"CR line ends", "one\rtwo", R"("one\r\ntwo")", "one\r\ntwo"},
        {"mixed line ends", "a\r\nb\nc\r\r\nd", R"("a\r\nb\r\nc\r\n\r\nd")", "a\r\nb\r\nc\r\n\r\nd"},
        {"8-bit text", "caf\xe9\xa0\t\xff\r\n", "\"caf\xc3\xa9\xc2\xa0\\t\xc3\xbf\\r\\n\"",
         "caf\xe9\xa0\t\xff\r\n"},
        {"UTF-8 text", "caf\xc3\xa9 \xc2\xa0\t\xe2\x82\xac\r\n",
         "\"caf\xc3\xa9 \xc2\xa0\\t\xe2\x82\xac\\r\\n\"", "caf\xc3\xa9 \xc2\xa0\t\xe2\x82\xac\r\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // A fresh folder per case, so every open starts with no document name and unchanged text.
        WorkFolder work;
        work.write("set.ini", settingsWithLayout("640 x 480"));
        work.write("folder/doc.htm", test.file);
        EXPECT_EQ(
            work.drive(R"(start
answer open folder/doc.htm
click BitBtn1
show text Memo1
click BitBtn2
show dialogs
show boxes
)"),
            printed("text Memo1 = " + test.shown + "\ndialogs = \"open type=1 title= file=\"\nboxes =\n"));
        // The save went to the opened file with no save dialog, as the printed dialogs show.
        EXPECT_EQ(work.read("folder/doc.htm"), test.saved);
    }
}

// The opened file is 8-bit, so the typed ü (UTF-8 c3 bc) is saved as the single byte \xfc. The
// caret at 5 is the end of the five characters.
TEST_F(FileCommands, TextTypedIntoAn8BitFileIsSavedIn8Bits) {
    folder.write("doc.htm", "na\xefve");
    EXPECT_EQ(
        folder.drive("start\nanswer open doc.htm\nclick Open1\nselect Memo1 5 0\ntype Memo1 \" \xc3\xbc\"\n"
                     "click Save1\nshow text Memo1\n"),
        printed("text Memo1 = \"na\xc3\xafve \xc3\xbc\"\n"));
    EXPECT_EQ(folder.read("doc.htm"), "na\xefve \xfc");
}

// A missing file brings a box and keeps both the text and the name, so BitBtn2 then saves to
// doc.htm with no save dialog.
TEST_F(FileCommands, OpenOfAMissingFileKeepsTextAndName) {
    folder.write("doc.htm", "old");
    EXPECT_EQ(folder.drive(R"(start
answer open doc.htm
click BitBtn1
answer open nowhere/missing.htm
click Open1
show boxes
show text Memo1
type Memo1 "new "
click BitBtn2
show dialogs
)"),
              printed(R"(boxes = "Pagewick: Cannot open file nowhere/missing.htm."
text Memo1 = "old"
dialogs = "open type=1 title= file=" "open type=1 title= file="
)"));
    EXPECT_EQ(folder.read("doc.htm"), "new old");
}

// A save that fails leaves what was there and stops the command that asked for it.
TEST_F(FileCommands, FailedSaveKeepsTheOldFileAndCancelsTheCommand) {
    // After the failed Save As, Save1 brings no dialog and reports the same path again. Answering
    // save to New's question fails the same way, so New stops and the text stays. The closing
    // discard then goes through, and no box is left over.
    EXPECT_EQ(folder.drive(R"(start
set Memo1 "old"
answer save page.htm
click SaveAs1
set Memo1 "new"
answer save nowhere/page.htm
click SaveAs1
show boxes
click Save1
show boxes
show dialogs
answer ask save
click BitBtn6
show boxes
show text Memo1
answer ask discard
close
show boxes
)"),
              printed(R"(boxes = "Pagewick: Cannot create file nowhere/page.htm."
boxes = "Pagewick: Cannot create file nowhere/page.htm."
dialogs = "save type=1 title=Save As file=" "save type=1 title=Save As file=page.htm"
boxes = "Pagewick: Cannot create file nowhere/page.htm."
text Memo1 = "new"
boxes =
)"));
    // The earlier successful save is untouched.
    EXPECT_EQ(folder.read("page.htm"), "old");
    // The failed saves did not create the missing folder.
    EXPECT_FALSE(folder.exists("nowhere"));
}

// A folder stands where the file would be written.
TEST_F(FileCommands, SaveOverAFolderFailsAndLeavesIt) {
    folder.makeFolder("page.htm");
    EXPECT_EQ(folder.drive(R"(start
set Memo1 "text"
answer save page.htm
click SaveAs1
show boxes
)"),
              printed("boxes = \"Pagewick: Cannot create file page.htm.\"\n"));
    EXPECT_TRUE(folder.isFolder("page.htm"));
}

// Both cancelling the question and answering save but then cancelling the Save As stop New, Open
// and close. Those two save answers are the only dialogs.
TEST_F(FileCommands, CancelKeepsTheTextBeforeNewOpenAndClose) {
    EXPECT_EQ(folder.drive(R"(start
type Memo1 "draft"
answer ask cancel
click BitBtn6
answer ask cancel
click Open1
answer ask save
answer save cancel
click New1
answer ask save
answer save cancel
click BitBtn1
answer ask cancel
close
show text Memo1
show dialogs
show boxes
)"),
              printed(R"(text Memo1 = "draft"
dialogs = "save type=1 title=Save As file=" "save type=1 title=Save As file="
boxes =
)"));
}

// Discard lets Open, New and close go ahead without saving. other.htm keeps its content.
TEST_F(FileCommands, DiscardLosesTheText) {
    folder.write("other.htm", "other");
    EXPECT_EQ(folder.drive(R"(start
type Memo1 "draft"
answer ask discard
answer open other.htm
click BitBtn1
show text Memo1
type Memo1 "x"
answer ask discard
click New1
show text Memo1
type Memo1 "y"
show dialogs
answer ask discard
close
show boxes
)"),
              printed(R"(text Memo1 = "other"
text Memo1 = ""
dialogs = "open type=1 title= file="
boxes =
)"));
    EXPECT_EQ(folder.read("other.htm"), "other");
}

// The question comes before the command's own dialog; after Open, Save writes to the opened file.
TEST_F(FileCommands, SaveAnswerSavesBeforeTheCommand) {
    folder.write("other.htm", "other");
    EXPECT_EQ(folder.drive(R"(start
type Memo1 "one"
answer ask save
answer save one.htm
answer open other.htm
click Open1
show dialogs
show text Memo1
type Memo1 "two "
answer ask save
click BitBtn6
show dialogs
show text Memo1
type Memo1 "three"
answer ask save
answer save three.htm
close
show boxes
)"),
              printed(R"(dialogs = "save type=1 title=Save As file=" "open type=1 title= file="
text Memo1 = "other"
dialogs =
text Memo1 = ""
boxes =
)"));
    EXPECT_EQ(folder.read("one.htm"), "one");
    EXPECT_EQ(folder.read("other.htm"), "two other");
    EXPECT_EQ(folder.read("three.htm"), "three");
}

// No answer is queued: a question would end the script with an error.
TEST_F(FileCommands, NoQuestionWhileTheTextIsUnchanged) {
    // BitBtn6 on untouched text, Open1 right after Save1, and New1 after an open all ask nothing.
    // Save As with a name also leaves close nothing to ask.
    folder.write("doc.htm", "doc");
    EXPECT_EQ(folder.drive(R"(start
click BitBtn6
answer open doc.htm
click BitBtn1
type Memo1 "x"
click Save1
answer open doc.htm
click Open1
show text Memo1
click New1
type Memo1 "y"
answer save new.htm
click SaveAs1
close
show boxes
)"),
              printed(R"(text Memo1 = "xdoc"
boxes =
)"));
    EXPECT_EQ(folder.read("new.htm"), "y");
}

TEST_F(FileCommands, EveryKindOfChangeIsAskedAbout) {
    // Button12 writes a tag at the caret. The cut takes the first two characters.
    const std::pair<const char*, const char*> changes[] = {
        {"typed", "type Memo1 t"},
        {"replaced", "set Memo1 t"},
        {"pasted", "clipboard t\nclick BitBtn5"},
        {"written by a button", "click Button12"},
        {"cut", "select Memo1 0 2\nclick BitBtn3"},
    };
    // A fresh folder per change, so only that one change makes the text unsaved. The discard
    // answer must then be used by BitBtn6.
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        WorkFolder work;
        work.write("set.ini", settingsWithLayout("640 x 480"));
        work.write("doc.htm", "doc");
        EXPECT_EQ(work.drive(std::string("start\nanswer open doc.htm\nclick BitBtn1\n") + change +
                             "\nanswer ask discard\nclick BitBtn6\nshow text Memo1\n"),
                  printed("text Memo1 = \"\"\n"));
    }
}

// Caret positions count a line break as one, so the end of "alpha\r\nbeta" is 10 and the paste
// moves it to 10 + 5 = 15. Copy1 and Cut1 with a bare caret leave the clipboard unchanged.
// Selecting 0 6 takes "alpha" plus the line break. A pasted LF becomes CR LF in the text while the
// clipboard keeps the LF.
TEST_F(FileCommands, CutCopyPasteUndoAndSelectAll) {
    EXPECT_EQ(folder.drive(R"(start
set Memo1 "alpha\r\nbeta"
select Memo1 0 5
click BitBtn4
show clipboard
select Memo1 10 0
click Paste1
show text Memo1
show selection Memo1
click Undo1
show text Memo1
click Redo1
show text Memo1
click SelectAll1
show selection Memo1
click Copy1
show clipboard
select Memo1 3 0
click Copy1
click Cut1
show clipboard
select Memo1 0 6
click BitBtn3
show text Memo1
show clipboard
click Undo1
show text Memo1
clipboard "x\ny"
select Memo1 0 5
click BitBtn5
show text Memo1
show clipboard
show boxes
)"),
              printed(R"(clipboard = "alpha"
text Memo1 = "alpha\r\nbetaalpha"
selection Memo1 = 15 0
text Memo1 = "alpha\r\nbeta"
text Memo1 = "alpha\r\nbetaalpha"
selection Memo1 = 0 15
clipboard = "alpha\r\nbetaalpha"
clipboard = "alpha\r\nbetaalpha"
text Memo1 = "betaalpha"
clipboard = "alpha\r\n"
text Memo1 = "alpha\r\nbetaalpha"
text Memo1 = "x\r\ny\r\nbetaalpha"
clipboard = "x\ny"
boxes =
)"));
}

// Undo takes back every change, a command's whole output as one, and Redo does it again.
TEST_F(FileCommands, UndoTakesBackEveryChangeOneAtATimeAndRedoDoesItAgain) {
    // A selected word replaced by a tag button, with the wrap mode off and on.
    EXPECT_EQ(folder.drive(R"(start
type Memo1 "This page is a test."
select Memo1 15 4
click Button12
show text Memo1
click Undo1
show text Memo1
show selection Memo1
click Redo1
show text Memo1
click Undo1
select Memo1 15 4
click CutandPasteforme1
click Button12
show text Memo1
key Memo1 Ctrl+Z
show text Memo1
key Memo1 Ctrl+Y
show text Memo1
key Memo1 Ctrl+Z
key Memo1 Ctrl+Shift+Z
show text Memo1
)"),
              printed(R"(text Memo1 = "This page is a <B></B>."
text Memo1 = "This page is a test."
selection Memo1 = 19 0
text Memo1 = "This page is a <B></B>."
text Memo1 = "This page is a <B>test</B>."
text Memo1 = "This page is a test."
text Memo1 = "This page is a <B>test</B>."
text Memo1 = "This page is a <B>test</B>."
)"));

    // Typed words go back one by one; an example page is one change.
    EXPECT_EQ(folder.drive(R"(start
type Memo1 "one two three four five"
click Undo1
show text Memo1
click Undo1
click Undo1
show text Memo1
click Redo1
show text Memo1
click Button84
click Button80
click Undo1
show text Memo1
click Redo1
click Undo1
click Undo1
show text Memo1
)"),
              printed(R"(text Memo1 = "one two three four "
text Memo1 = "one two "
text Memo1 = "one two three "
text Memo1 = "one two three "
text Memo1 = "one two "
)"));
}

// Undoing back to the text as it was saved or opened leaves nothing unsaved to ask about.
TEST_F(FileCommands, UndoBackToTheSavedTextAsksNothing) {
    // The file that is opened later in the script.
    folder.write("page.htm", "opened");
    // Undoing back to the saved or opened text makes New ask nothing, so no answer is queued and
    // the text simply empties.
    EXPECT_EQ(folder.drive(R"(start
type Memo1 "saved"
answer save new.htm
click Save1
type Memo1 " more"
click Undo1
click Undo1
show text Memo1
click New1
answer open page.htm
click Open1
type Memo1 "!"
click Undo1
click Undo1
show text Memo1
click New1
show text Memo1
)"),
              printed(R"(text Memo1 = "saved"
text Memo1 = "opened"
text Memo1 = ""
)"));
}

// Cut and Copy take the text area that last had the focus; Paste always goes into the main one.
TEST_F(FileCommands, CutAndCopyFollowTheFocusPasteGoesToTheMainTextArea) {
    // BitBtn7 shows Memo2. BitBtn4 copies and BitBtn3 cuts from Memo2, which has the focus, while
    // BitBtn5 still pastes at Memo1's caret. After focus returns, Cut1 cuts from Memo1.
    EXPECT_EQ(folder.drive(R"(start
click BitBtn7
show visible Memo2
set Memo1 "main text"
set Memo2 "second area"
select Memo1 0 5
select Memo2 0 7
focus Memo2
click BitBtn4
show clipboard
click BitBtn3
show clipboard
select Memo1 9 0
click BitBtn5
show text Memo1
show text Memo2
focus Memo1
select Memo1 0 5
click Cut1
show clipboard
show text Memo1
show text Memo2
)"),
              printed(R"(visible Memo2 = true
clipboard = "second "
clipboard = "second "
text Memo1 = "main textsecond "
text Memo2 = "area"
clipboard = "main "
text Memo1 = "textsecond "
text Memo2 = "area"
)"));
}

// With the second area shown, Cut and Copy serve the area that holds a selection, whichever had the focus.
TEST_F(FileCommands, CutAndCopyServeTheAreaThatHoldsASelection) {
    // Memo1 holds the only selection while Memo2 has the focus, and Cut1 cuts Memo1's text; the
    // reverse case copies from Memo2. After a second BitBtn7 click, cutting with the focus on
    // Memo2 still cuts Memo1's selection and leaves Memo2 unchanged.
    EXPECT_EQ(folder.drive(R"(start
click BitBtn7
set Memo1 "main text"
set Memo2 "second area"
select Memo2 0 0
select Memo1 0 5
focus Memo2
click Cut1
show clipboard
show text Memo1
select Memo1 0 0
select Memo2 0 7
focus Memo1
click Copy1
show clipboard
click BitBtn7
select Memo1 0 4
focus Memo2
click BitBtn3
show clipboard
show text Memo1
show text Memo2
)"),
              printed(R"(clipboard = "main "
text Memo1 = "text"
clipboard = "second "
clipboard = "text"
text Memo1 = ""
text Memo2 = "second area"
)"));
}

// Not the fixture: no settings file is written here. The bold button with a bare caret writes an
// empty pair of tags and shows no box.
TEST(FileCommandsExample, BoldButtonWithTheDeliveredFiles) {
    WorkFolder folder;
    EXPECT_EQ(folder.drive(R"(start
select Memo1 0 0
click Button12
show text Memo1
show boxes
)"),
              printed(R"(text Memo1 = "<B></B>"
boxes =
)"));
}

} // namespace
} // namespace pagewick::e2e
