// The script language of pagewick-drive: errors, syntax, quoting and the program's lifetime.

#include "drive_harness.h"

#include <gtest/gtest.h>

#include <string>

namespace pagewick::e2e {
namespace {

// Status 2, the output of the lines before the error and nothing after it, and one error line that
// names the script line (line 0: any line).
void expectScriptError(const DriveResult& result, int line, const std::string& out) {
    // Script errors end with status 2, and standard error is streamed on failure to show what went
    // wrong.
    EXPECT_EQ(result.exitCode, 2) << result.err;
    EXPECT_EQ(result.out, out);
    const std::string head = line > 0 ? "error: line " + std::to_string(line) + ": " : "error: line ";
    // rfind at position 0 is a starts-with test.
    EXPECT_EQ(result.err.rfind(head, 0), 0u) << result.err;
    // The +1 requires at least one character of description before the closing newline.
    EXPECT_GT(result.err.size(), head.size() + 1) << "no description: " << result.err;
    // The only newline must be the last character, so the error is exactly one line.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "not one line: " << result.err;
}

TEST(Driver, ScriptErrorStopsTheScriptAtOnce) {
    struct Case {
        std::string what, script;
        int line;
        std::string out;
    };
    const std::string shown = "visible Panel43 = true\n";
    const Case cases[] = {
        {"unknown command", "start\nshow visible Panel43\nfrobnicate Memo1\n", 3, shown},
        {"unknown control", "start\nshow visible Panel43\nclick Button99999\n", 3, shown},
        {"unknown control in show", "start\nshow visible Panel43\nshow text Memo99999\n", 3, shown},
        {"unknown show", "start\nshow visible Panel43\nshow weather Memo1\n", 3, shown},
        {"typing into a panel", "start\nshow visible Panel43\ntype Panel6 x\n", 3, shown},
        {"checking a text area", "start\nshow visible Panel43\ncheck Memo1\n", 3, shown},
        {"selecting in a button", "start\nshow visible Panel43\nselect BitBtn3 0 0\n", 3, shown},
        {"a page of a text area", "start\nshow visible Panel43\nshow current Memo1\n", 3, shown},
        {"check mark of a text area", "start\nshow visible Panel43\nshow checked Memo1\n", 3, shown},
        {"word for a number", "start\nshow visible Panel43\nselect Memo1 a 0\n", 3, shown},
        {"negative start", "start\nshow visible Panel43\nselect Memo1 -1 0\n", 3, shown},
        {"missing argument", "start\nshow visible Panel43\nclick\n", 3, shown},
        {"extra argument", "start\nshow visible Panel43\nstart now\n", 3, shown},
        {"unclosed quote", "start\nshow visible Panel43\nset Memo1 \"open\n", 3, shown},
        {"unknown escape", "start\nshow visible Panel43\nset Memo1 \"a\\qb\"\n", 3, shown},
        {"colour not a number", "start\nshow visible Panel43\nanswer color red\n", 3, shown},
        {"unknown reply to the question", "start\nshow visible Panel43\nanswer ask maybe\n", 3, shown},
        {"unknown answer kind", "start\nshow visible Panel43\nanswer door open\n", 3, shown},
        {"open dialog without answer", "start\nshow visible Panel43\nclick BitBtn1\n", 3, shown},
        {"answer of another dialog", "answer save a.htm\nstart\nshow visible Panel43\nclick Open1\n", 4,
         shown},
        {"save dialog without answer", "start\nshow visible Panel43\nset Memo1 x\nclick BitBtn2\n", 4, shown},
        {"question without answer", "start\nshow visible Panel43\ntype Memo1 x\nclick New1\n", 4, shown},
        {"control after close", "start\nclose\nshow boxes\nshow opened\nshow visible Panel43\n", 5,
         "boxes =\nopened =\n"},
        {"click after close", "start\nclose\nclick BitBtn6\n", 3, ""},
        {"close after close", "start\nclose\nclose\n", 3, ""},
        {"lines counted with blanks and comments",
         "\n# a comment\nstart\n\n   \nshow visible Panel43\nbogus\n", 7, shown},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        WorkFolder folder;
        // The appended lines would print "boxes =" and the Panel43 line if the script went on, and
        // since the expected output leaves them out, the script stopped at the error. Each case
        // gets its own folder, so no case sees another's files.
        expectScriptError(folder.drive(test.script + "show boxes\nshow visible Panel43\n"), test.line,
                          test.out);
    }
}

TEST(Driver, AnswersLeftUnusedAreAnError) {
    // Each answer is queued but never used, and this is reported as an error only at the end,
    // after the show line has printed.
    for (const std::string answer : {"open a.htm", "save cancel", "ask discard", "color 255"}) {
        SCOPED_TRACE(answer);
        WorkFolder folder;
        expectScriptError(folder.drive("start\nanswer " + answer + "\nshow visible Panel43\n"), 0,
                          "visible Panel43 = true\n");
    }
}

TEST(Driver, BlankAndCommentLinesAreIgnored) {
    WorkFolder folder;
    // Lines starting with #, whitespace-only lines and runs of spaces between words are all
    // accepted, and "#show visible Memo1" prints nothing.
    EXPECT_EQ(folder.drive(R"(
# bogus lines in a comment are not run
start

#show visible Memo1
show   visible    Panel43
   
show boxes
)"),
              printed("visible Panel43 = true\nboxes =\n"));
}

TEST(Driver, QuotedTextInScriptsAndOutput) {
    WorkFolder folder;
    // With a layout in the settings, the start skips the first-run setup.
    folder.write("set.ini", settingsWithLayout("640 x 480"));
    // The lone \n and \r given to Memo1 come back as CR LF, while the quotes, backslash and tab
    // round-trip. An unquoted word is taken as text, "clipboard text" puts the word itself on the
    // clipboard, and "none" empties the clipboard, which is shown without quotes.
    EXPECT_EQ(folder.drive(R"(start
set Memo1 "say \"hi\" C:\\path\tend\r\nnext\nlast\rx"
show text Memo1
set Memo1 bare-word
show text Memo1
set Memo1 ""
show text Memo1
set Memo2 "café <b>"
show text Memo2
clipboard "two\r\nlines"
show clipboard
clipboard text
show clipboard
clipboard none
show clipboard
show caption window
show hint BitBtn9
show items ListBox1
show boxes
)"),
              printed(R"(text Memo1 = "say \"hi\" C:\\path\tend\r\nnext\r\nlast\r\nx"
text Memo1 = "bare-word"
text Memo1 = ""
text Memo2 = "café <b>"
clipboard = "two\r\nlines"
clipboard = "text"
clipboard = none
caption window = "Halvorn Software's Scrivly Version 2.4"
hint BitBtn9 = "Open in browser"
items ListBox1 = "Example Item" "My Item2" "Example3"
boxes =
)"));
}

// Each start is a program start on the files of the working folder, which only a close writes.
TEST(Driver, StartAfterCloseStartsTheProgramAgain) {
    WorkFolder folder;
    // The first run picks a layout and types text, and the queued "ask discard" answers the
    // close's question about unsaved text. The second start finds the written settings, so the
    // setup panel is gone, the chosen layout item is checked and the typed text is not kept.
    EXPECT_EQ(folder.drive(R"(start
check RadioButton69
click BitBtn22
type Memo1 "lost"
answer ask discard
close
show boxes
show opened
start
show visible Panel43
show checked N1024x768pixels1
show text Memo1
show visible Panel6
show visible Panel52
)"),
              printed(R"(boxes =
opened =
visible Panel43 = false
checked N1024x768pixels1 = true
text Memo1 = ""
visible Panel6 = true
visible Panel52 = false
)"));
}

TEST(Driver, ScriptEndingWithoutCloseWritesNothing) {
    WorkFolder folder;
    // Line ends that a close would turn into CR LF.
    folder.write("DB/ItemNames.ini", "One\nTwo");
    folder.write("DB/init.ini", "x\n");
    EXPECT_EQ(folder.drive(R"(start
check RadioButton68
click BitBtn22
type Memo1 "text"
)"),
              printed(""));
    // With no close, all three files stay byte for byte as they were, including the bare LF line
    // ends.
    EXPECT_EQ(folder.read("set.ini"), deliveredFile("set.ini"));
    EXPECT_EQ(folder.read("DB/ItemNames.ini"), "One\nTwo");
    EXPECT_EQ(folder.read("DB/init.ini"), "x\n");
    // The next start is a first run again.
    EXPECT_EQ(folder.drive("start\nshow visible Panel43\n"), printed("visible Panel43 = true\n"));
}

} // namespace
} // namespace pagewick::e2e
