// The view settings (text-area colour and font, word wrap, layouts, panel nudge, the cut-and-paste mode),
// the browser preview, the second text area, find line, printing, help and the tutorial prompt.

#include "drive_harness.h"
#include "layout_cases.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace pagewick::e2e {
namespace {

// Gives the decimal text of an int so the expected output strings below can be built from layout
// numbers, e.g. n(417) is "417".
std::string n(int value) {
    return std::to_string(value);
}

// The standard output of a tool, or nothing when the tool is not installed.
std::optional<std::string> toolOutput(const QString& program, const QStringList& arguments) {
    // An empty path means the tool is not on the search path, and that alone yields nullopt, so a
    // caller can tell an absent tool from one that ran and failed.
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return std::nullopt;
    // A run that times out after 60 s, crashes or exits non-zero records a non-fatal failure and
    // returns an empty string rather than nullopt, so the caller's presence check still passes and
    // its checks on the content then fail against empty text.
    QProcess process;
    process.start(found, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return std::string();
    }
    // Only standard output is returned; standard error is read only in the failure branch above.
    return process.readAllStandardOutput().toStdString();
}

// Stream extraction splits on any whitespace, so CR, LF, form feeds and runs of blanks all
// disappear; comparing two such lists checks the printed words while ignoring where lines and
// pages were broken, e.g. "a\r\n  b\f" gives {"a", "b"}.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> word;)
        result.push_back(word);
    return result;
}

// The lines of a text that hold more than blanks and page breaks.
std::vector<std::string> filledLines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    // getline removes only the LF, so any other end-of-line byte stays part of the line.
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\f')
            line.pop_back();
        if (!line.empty() && line.front() == '\f')
            line.erase(0, 1);
        // A line is kept only if something other than blanks and form feeds remains; an empty line
        // or "\f\f" is dropped, so indexes into the result count printed text lines only.
        if (line.find_first_not_of(" \f") != std::string::npos)
            result.push_back(line);
    }
    return result;
}

// A working folder after the setup has been done, so that start is a normal start.
class View : public ::testing::Test {
protected:
    // The settings are written before every test so that start finds set.ini and runs normally
    // rather than as a first run.
    View() : settings(settingsWithLayout("640 x 480")) { folder.write("set.ini", settings); }

    // Kept so tests can require set.ini to equal it byte for byte when nothing should be stored,
    // or equal it with one line replaced by withLine.
    std::string settings;
    WorkFolder folder;
};

// Cancelling the colour dialog leaves the colour as it was, both before and after a confirmed
// change; the confirmed value is the one shown again after close and restart.
TEST_F(View, TextAreaColourChangesOnlyWhenConfirmedAndIsStoredAtClose) {
    EXPECT_EQ(folder.drive(R"(start
answer color cancel
click Textarea2
show color Memo1
answer color 65535
click Textarea2
show color Memo1
answer color cancel
click Textarea2
show color Memo1
close
start
show color Memo1
show boxes
)"),
              printed(R"(color Memo1 = 16711680
color Memo1 = 65535
color Memo1 = 65535
color Memo1 = 65535
boxes =
)"));
    EXPECT_EQ(folder.read("set.ini"), withLine(settings, 35, "65535"));
}

// The colour dialog opens on the colour chosen last in it, by any command; the font dialog opens on the
// text area's own font, so that a change starts from what is shown.
TEST_F(View, DialogsStartFromTheLastColourAndTheShownFont) {
    // Each opening of the colour dialog records its start value: the first starts from 0 rather
    // than from Memo1's colour, and the one from Button63 starts from the value chosen through
    // Textarea2. The second font dialog starts from the font confirmed in the first, bold
    // included.
    EXPECT_EQ(
        folder.drive(R"(start
answer color 4227327
click Textarea2
answer color cancel
click Button63
click Panel8
answer font "Courier New" 14 255 bold
click Text2
answer font cancel
click Text2
show dialogs
)"),
        printed(
            R"(dialogs = "color start=0" "color start=4227327" "font start=MS Sans Serif 8 16777215" "font start=Courier New 14 255 bold"
)"));
}

// Whether confirmed or cancelled, the font dialog rewrites the four font lines from the text area's font;
// bold and italic are shown but not stored.
TEST(ViewFont, FontLinesAreRewrittenFromTheTextAreaFont) {
    struct Case {
        std::string what;
        std::vector<std::pair<int, std::string>> stored; // set.ini lines before the start
        std::string answer;
        std::string shown;                      // the text area's font after the dialog
        std::string colour, height, name, size; // lines 36 to 39 after the close
        std::string shownAfterRestart;
    };
    const Case cases[] = {
        {"confirmed bold and italic",
         {},
         R"("Courier New" 12 255 bold italic)",
         R"("Courier New" 12 255 bold italic)",
         "255",
         "-16",
         "Courier New",
         "12",
         R"("Courier New" 12 255)"},
        {"confirmed 8 points",
         {},
         "Arial 8 65280",
         R"("Arial" 8 65280)",
         "65280",
         "-11",
         "Arial",
         "8",
         R"("Arial" 8 65280)"},
        {"confirmed 11 points italic",
         {},
         R"("Times New Roman" 11 0 italic)",
         R"("Times New Roman" 11 0 italic)",
         "0",
         "-15",
         "Times New Roman",
         "11",
         R"("Times New Roman" 11 0)"},
        {"cancelled: the height follows the stored size",
         {{36, "65280"}, {37, "-40"}, {38, "Courier New"}, {39, "12"}},
         "cancel",
         R"("Courier New" 12 65280)",
         "65280",
         "-16",
         "Courier New",
         "12",
         R"("Courier New" 12 65280)"},
        // A size the text area cannot be drawn in leaves the design size, and that is what is stored.
        {"cancelled with a stored size of 0",
         {{37, "-1"}, {39, "0"}},
         "cancel",
         R"("MS Sans Serif" 8 16777215)",
         "16777215",
         "-11",
         "MS Sans Serif",
         "8",
         R"("MS Sans Serif" 8 16777215)"},
        {"cancelled with the lowest height and a negative size",
         {{37, "-2147483648"}, {39, "-5"}},
         "cancel",
         R"("MS Sans Serif" 8 16777215)",
         "16777215",
         "-11",
         "MS Sans Serif",
         "8",
         R"("MS Sans Serif" 8 16777215)"},
        {"cancelled with a size too large to draw",
         {{37, "2147483647"}, {39, "2147483647"}},
         "cancel",
         R"("MS Sans Serif" 8 16777215)",
         "16777215",
         "-11",
         "MS Sans Serif",
         "8",
         R"("MS Sans Serif" 8 16777215)"},
        {"confirmed with a size of 0 keeps the size in use",
         {{39, "14"}},
         "Arial 0 0",
         R"("Arial" 14 0)",
         "0",
         "-19",
         "Arial",
         "14",
         R"("Arial" 14 0)"},
    };
    // Each case gets a fresh WorkFolder, so a font stored by one case cannot reach the next.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        WorkFolder folder;
        std::string settings = settingsWithLayout("800 x 600");
        // Replaces single lines of the 800 x 600 settings, e.g. {37, "-40"} stores a height that
        // does not match the stored size 12, so the test shows the height is derived again rather
        // than copied.
        for (const auto& [index, line] : test.stored)
            settings = withLine(settings, index, line);
        folder.write("set.ini", settings);
        EXPECT_EQ(folder.drive("start\nanswer font " + test.answer +
                               "\nclick Text2\nshow font Memo1\nclose\nstart\nshow font Memo1\nshow boxes\n"),
                  printed("font Memo1 = " + test.shown + "\nfont Memo1 = " + test.shownAfterRestart +
                          "\nboxes =\n"));
        std::string written = settings;
        written = withLine(written, 36, test.colour);
        written = withLine(written, 37, test.height);
        written = withLine(written, 38, test.name);
        written = withLine(written, 39, test.size);
        EXPECT_EQ(folder.read("set.ini"), written);
    }
}

// Word wrap is checked after every start, even though it was unchecked at the last close; two
// clicks bring it back to checked, and set.ini stays exactly as written.
TEST_F(View, WordwrapTogglesAndIsNotStored) {
    EXPECT_EQ(folder.drive(R"(start
show checked Wordwrap1
click Wordwrap1
show checked Wordwrap1
close
start
show checked Wordwrap1
click Wordwrap1
click Wordwrap1
show checked Wordwrap1
show boxes
)"),
              printed(R"(checked Wordwrap1 = true
checked Wordwrap1 = false
checked Wordwrap1 = true
checked Wordwrap1 = true
boxes =
)"));
    EXPECT_EQ(folder.read("set.ini"), settings);
}

// Every layout item arranges every region, also the one already checked; the choice reaches set.ini
// only when the window closes.
TEST(ViewLayout, LayoutItemsArrangeEveryRegion) {
    // Each pass starts from a different stored layout and then clicks every layout item once,
    // beginning with the started one, so the first click applies the layout that is already
    // checked.
    for (std::size_t first = 0; first < kLayouts.size(); ++first) {
        const LayoutCase& started = kLayouts[first];
        SCOPED_TRACE(started.name);
        std::string script = "start\n";
        std::string expected;
        const LayoutCase* last = nullptr;
        for (std::size_t step = 0; step < kLayouts.size(); ++step) {
            // The modulo wraps the index around, e.g. with first = 1 the clicks go 1, 2, and so on
            // to the end, then 0.
            last = &kLayouts[(first + step) % kLayouts.size()];
            script += "click " + last->menuItem + "\n" + kLayoutShows;
            expected += layoutLines(*last);
        }
        // The same script runs twice in one folder: first without a close, to show nothing reaches
        // set.ini early, then with a close. The first run leaves set.ini unchanged, so the second
        // starts from the same layout.
        WorkFolder folder;
        folder.write("set.ini", settingsWithLayout(started.name));
        EXPECT_EQ(folder.drive(script), printed(expected));
        EXPECT_EQ(folder.read("set.ini"), settingsWithLayout(started.name)) << "written before the close";
        EXPECT_EQ(folder.drive(script + "close\nshow boxes\n"), printed(expected + "boxes =\n"));
        // last points at the item clicked at the end of the loop, and that layout is what the
        // close must store.
        EXPECT_EQ(folder.read("set.ini"), settingsWithLayout(last->name));
    }
}

TEST(ViewLayout, NudgeMovesToolbarAndTabPagesUntilTheNextLayoutItem) {
    // Each case names the stored layout, the nudge buttons to click, the left edge that Panel1 and
    // PageControl1 must then have, and the layout item clicked afterwards.
    struct Case {
        std::size_t started;
        std::vector<std::string> moves;
        int movedLeft;
        std::size_t applied;
    };
    // The two cases that start from layout 2 differ only by two Left51 clicks and by 10 in the
    // expected left edge (803 against 813), so each Left51 click moves the panels 5 to the left.
    const Case cases[] = {
        {0, {"Left51", "Left51", "Left51"}, 417, 0},
        {1, {"Right5", "Right5", "Right5"}, 599, 2},
        {2, {"Left51", "Left51", "Right5"}, 803, 2},
        {2, {"Right5"}, 813, 0},
    };
    for (const auto& test : cases) {
        const LayoutCase& started = kLayouts[test.started];
        const LayoutCase& applied = kLayouts[test.applied];
        SCOPED_TRACE(started.name + " then " + applied.name);
        std::string script = "start\n";
        for (const auto& move : test.moves)
            script += "click " + move + "\n";
        // Only the left edge of Panel1 and PageControl1 moves; Panel4 and Memo1 keep the started
        // layout's bounds, so the nudge moves the toolbar and tab pages alone.
        script += "show bounds Panel1\nshow bounds PageControl1\nshow bounds Panel4\nshow bounds Memo1\n";
        // The layout item clicked afterwards must give exactly that layout's lines, which shows a
        // layout item undoes the nudge. The nudge is not stored: set.ini still holds the started
        // layout after the run.
        script += "click " + applied.menuItem + "\n" + kLayoutShows;
        WorkFolder folder;
        folder.write("set.ini", settingsWithLayout(started.name));
        EXPECT_EQ(folder.drive(script), printed("bounds Panel1 = " + n(test.movedLeft) + " 0 201 129\n" +
                                                "bounds PageControl1 = " + n(test.movedLeft) +
                                                " 128 201 281\nbounds Panel4 = 8 0 " + n(started.width) +
                                                " 25\nbounds Memo1 = 8 24 " + n(started.width) + " " +
                                                n(started.textAreaHeight) + "\n" + layoutLines(applied)));
        EXPECT_EQ(folder.read("set.ini"), settingsWithLayout(started.name));
    }
}

TEST_F(View, CutAndPasteModeIsStoredAtClose) {
    EXPECT_EQ(folder.drive(R"(start
show checked CutandPasteforme1
click CutandPasteforme1
show checked CutandPasteforme1
close
start
show checked CutandPasteforme1
)"),
              printed(R"(checked CutandPasteforme1 = false
checked CutandPasteforme1 = true
checked CutandPasteforme1 = true
)"));
    EXPECT_EQ(folder.read("set.ini"), withLine(settings, 40, "true"));
    EXPECT_EQ(folder.drive(R"(start
click CutandPasteforme1
show checked CutandPasteforme1
close
show boxes
)"),
              printed("checked CutandPasteforme1 = false\nboxes =\n"));
    EXPECT_EQ(folder.read("set.ini"), settings);
}

// Both previews write the whole text, with CR LF line ends in the document's encoding, over the file
// that was there, and ask the shell to open it by its relative path.
TEST(ViewPreview, PreviewsWriteTheTextAndOpenIt) {
    struct Case {
        std::string what, commands, bytes;
    };
    // The LF typed in the script is written as CR LF, and UTF-8 text stays UTF-8. In the 8-bit
    // case, opening doc.htm keeps its one-byte encoding: the two bytes typed in the script come
    // out as the single byte \xfc, and the file's own LF becomes CR LF.
    const Case cases[] = {
        {"empty text", "", ""},
        {"typed lines", "type Memo1 \"<P>one\\ntwo\\n\"", "<P>one\r\ntwo\r\n"},
        {"UTF-8 text", "set Memo1 \"caf\xc3\xa9 \xe2\x82\xac\"", "caf\xc3\xa9 \xe2\x82\xac"},
        {"8-bit document", "answer open doc.htm\nclick BitBtn1\nselect Memo1 0 0\ntype Memo1 \"\xc3\xbc \"",
         "\xfc na\xefve\r\nx"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        WorkFolder folder;
        folder.write("set.ini", settingsWithLayout("640 x 480"));
        // doc.htm is written for every case so the 8-bit case can open it; the last check shows a
        // preview never writes back to the opened document.
        folder.write("doc.htm", "na\xefve\nx");
        // Both preview files already hold other text, so matching bytes prove they are written
        // over whole rather than appended to.
        folder.write("test.htm", "old preview");
        folder.write("Help/test.htm", "old preview");
        EXPECT_EQ(folder.drive("start\n" + test.commands +
                               "\nclick BitBtn9\nshow opened\nclick Browser1\nshow opened\nshow boxes\n"),
                  printed("opened = \"test.htm\"\nopened = \"Help/test.htm\"\nboxes =\n"));
        EXPECT_EQ(folder.read("test.htm"), test.bytes);
        EXPECT_EQ(folder.read("Help/test.htm"), test.bytes);
        EXPECT_EQ(folder.read("doc.htm"), "na\xefve\nx");
    }
}

TEST_F(View, PreviewWithoutHelpFolderOpensNothingAndKeepsTheDocumentUnnamed) {
    // Without a Help folder, Browser1 reports that it cannot create the file, opens nothing and
    // does not create the folder. BitBtn9 still writes and opens test.htm in the working folder,
    // and the Save dialog's empty file name shows the preview did not give the document a name.
    folder.remove("Help");
    EXPECT_EQ(folder.drive(R"(start
set Memo1 "page"
click Browser1
show boxes
show opened
click BitBtn9
show boxes
show opened
answer save cancel
click Save1
show dialogs
)"),
              printed(R"(boxes = "Pagewick: Cannot create file Help/test.htm."
opened =
boxes =
opened = "test.htm"
dialogs = "save type=1 title=Save As file="
)"));
    EXPECT_FALSE(folder.exists("Help"));
    EXPECT_EQ(folder.read("test.htm"), "page");
}

// The second text area's toggle in each layout: shown, the main text area is 201 high; hidden, it gets
// its layout size back (in the largest layout the height only).
TEST(ViewSecondArea, ToggleInEachLayout) {
    // In every layout, BitBtn7 and Show1 each switch the second area and Button31's caption; Memo1
    // is 201 high while the second area shows and gets back its full layout height when the area
    // hides, whichever control hid it.
    for (const auto& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        WorkFolder folder;
        folder.write("set.ini", settingsWithLayout(layout.name));
        const std::string width = n(layout.width);
        // Memo1's expected bounds when the second area is hidden; they are checked after hiding
        // with Show1 and again after hiding with BitBtn7.
        const std::string full = "bounds Memo1 = 8 24 " + width + " " + n(layout.textAreaHeight) + "\n";
        EXPECT_EQ(folder.drive(R"(start
show caption Button31
show visible Memo2
show visible Button31
click BitBtn7
show caption Button31
show visible Memo2
show bounds Memo1
show bounds Memo2
click Show1
show caption Button31
show visible Memo2
show bounds Memo1
click Show1
click BitBtn7
show visible Memo2
show bounds Memo1
show boxes
)"),
                  printed("caption Button31 = \"Show\"\nvisible Memo2 = false\nvisible Button31 = false\n"
                          "caption Button31 = \"Hide\"\nvisible Memo2 = true\nbounds Memo1 = 8 24 " +
                          width + " 201\nbounds Memo2 = 8 216 " + width + " " + n(layout.secondAreaHeight) +
                          "\ncaption Button31 = \"Show\"\nvisible Memo2 = false\n" + full +
                          "visible Memo2 = false\n" + full + "boxes =\n"));
    }
}

TEST_F(View, LayoutChangeWhileTheSecondAreaIsShown) {
    // A layout item applied while the second area is shown leaves that area visible, with Memo2
    // sized for the new layout, but gives Memo1 the layout's full height: 505 at 800 x 600 and 665
    // at 1024 x 768. Hiding the area keeps that height, and showing it again with BitBtn7 brings
    // Memo1 back to 201.
    EXPECT_EQ(folder.drive(R"(start
click BitBtn7
click N800x600pixels1
show visible Memo2
show caption Button31
show bounds Memo1
show bounds Memo2
click BitBtn7
show visible Memo2
show bounds Memo1
click BitBtn7
show bounds Memo1
click N1024x768pixels1
show visible Memo2
show caption Button31
show bounds Memo1
show bounds Memo2
click Show1
show visible Memo2
show bounds Memo1
)"),
              printed(R"(visible Memo2 = true
caption Button31 = "Hide"
bounds Memo1 = 8 24 569 505
bounds Memo2 = 8 216 569 305
visible Memo2 = false
bounds Memo1 = 8 24 569 505
bounds Memo1 = 8 24 569 201
visible Memo2 = true
caption Button31 = "Hide"
bounds Memo1 = 8 24 785 665
bounds Memo2 = 8 216 785 481
visible Memo2 = false
bounds Memo1 = 8 24 785 665
)"));
}

TEST_F(View, OpenLoadsIntoTheHiddenSecondAreaWhichKeepsItsText) {
    // The file ends its first line with LF and its second with a lone CR; both are shown as CR LF,
    // and the text goes into the hidden Memo2 without showing it or touching Memo1. A failed open
    // and a cancelled open keep the text. Each of the three opens records a dialog with an empty
    // title and file.
    folder.write("side.css", "a {}\nb {}\r");
    EXPECT_EQ(folder.drive(R"(start
answer open side.css
click BitBtn8
show visible Memo2
show text Memo2
show text Memo1
click BitBtn7
show visible Memo2
show text Memo2
click BitBtn7
click Show1
show text Memo2
answer open missing.css
click Open2
show boxes
show text Memo2
answer open cancel
click Open2
show text Memo2
show dialogs
)"),
              printed(R"(visible Memo2 = false
text Memo2 = "a {}\r\nb {}\r\n"
text Memo1 = ""
visible Memo2 = true
text Memo2 = "a {}\r\nb {}\r\n"
text Memo2 = "a {}\r\nb {}\r\n"
boxes = "Pagewick: Cannot open file missing.css."
text Memo2 = "a {}\r\nb {}\r\n"
text Memo2 = "a {}\r\nb {}\r\n"
dialogs = "open type=1 title= file=" "open type=1 title= file=" "open type=1 title= file="
)"));
}

// The second area's Save shares the dialog's type and title with the main document but not its name.
TEST_F(View, SecondAreaSaveKeepsItsOwnName) {
    // Save2's first dialog has an empty title, while later ones show the "Save As" title set by
    // the main Save. Save2's next dialog starts from its own last name, side.css, not from
    // main.htm. BitBtn2 saves the named main document without any dialog, and the failed save
    // leaves the dialog with its type and title.
    EXPECT_EQ(folder.drive(R"(start
set Memo2 "side\r\ntext"
answer save side.css
click Save2
show dialogs
set Memo1 "main"
answer save main.htm
click Save1
show dialogs
set Memo2 "side 2"
answer save other.css
click Save2
show dialogs
set Memo1 "main 2"
click BitBtn2
show dialogs
answer save nowhere/side.css
click Save2
show boxes
show dialog save
)"),
              printed(R"(dialogs = "save type=1 title= file="
dialogs = "save type=1 title=Save As file="
dialogs = "save type=1 title=Save As file=side.css"
dialogs =
boxes = "Pagewick: Cannot create file nowhere/side.css."
dialog save = type=1 title="Save As"
)"));
    // Each file holds the text of the save that named it; main.htm holds "main 2", the text
    // written by BitBtn2.
    EXPECT_EQ(folder.read("side.css"), "side\r\ntext");
    EXPECT_EQ(folder.read("other.css"), "side 2");
    EXPECT_EQ(folder.read("main.htm"), "main 2");
}

TEST_F(View, SecondAreaSavesItsTextUnchanged) {
    // The byte \xe9 is written back unchanged, not re-encoded, while the LF becomes CR LF.
    folder.write("latin.css", "caf\xe9\nb");
    EXPECT_EQ(folder.drive(R"(start
answer open latin.css
click Open2
answer save copy.css
click Save2
show boxes
)"),
              printed("boxes =\n"));
    EXPECT_EQ(folder.read("copy.css"), "caf\xe9\r\nb");
}

// The expected box text, quoted the way the driver prints it, with \\n standing for the line break
// inside the message.
const char kWordWrapMessage[] = "\"Pagewick: Wordwrap will be disabled for the line Nr function.\\n"
                                "To enable Wordwrap go to menu>Program>Setting>Wordwrap\"";

TEST_F(View, FindLineSwitchesWordWrapOffOnceAndMarksTheLineNewestFirst) {
    // The message appears only when find line switches word wrap off: not on the second use, while
    // wrap is already off, and again once Wordwrap1 is checked. Edit38 first shows "1" and later
    // the number entered last. The marker keeps the number as typed ("02"), and a new marker goes
    // before the older one. The caret lands at the end of the marked line, counting each CR LF as
    // one: "first" (6 with its line end) + "[Line2]" (7) + "second" (6) = 19.
    EXPECT_EQ(folder.drive(R"(start
set Memo1 "first\r\nsecond"
show visible Panel17
click BitBtn14
show boxes
show checked Wordwrap1
show visible Panel17
show bounds Panel17
show text Edit38
set Edit38 2
click Button54
show text Memo1
show selection Memo1
show visible Panel17
click BitBtn14
show boxes
show text Edit38
set Edit38 02
click Button54
show text Memo1
show selection Memo1
click Wordwrap1
click BitBtn14
show boxes
show checked Wordwrap1
)"),
              printed(std::string(R"(visible Panel17 = false
boxes = )") + kWordWrapMessage +
                      R"(
checked Wordwrap1 = false
visible Panel17 = true
bounds Panel17 = 296 24 137 25
text Edit38 = "1"
text Memo1 = "first\r\n[Line2]second"
selection Memo1 = 19 0
visible Panel17 = false
boxes =
text Edit38 = "2"
text Memo1 = "first\r\n[Line02][Line2]second"
selection Memo1 = 27 0
boxes = )" + kWordWrapMessage +
                      R"(
checked Wordwrap1 = false
)"));
}

TEST(ViewFindLine, NumbersThatNameNoLine) {
    struct Case {
        std::string what, text, number, marked;
        int caret; // after a marking; -1: the text is unchanged
        bool panelStaysOpen;
        std::string boxes;
    };
    const std::string two = "first\r\nsecond";
    // Zero, a negative number, a number past the last line and 1 on an empty text leave the text
    // unchanged, close the panel and show no box. Only text that is not an integer keeps the panel
    // open and shows a message. Caret -1 means the selection stays where the script put it.
    const Case cases[] = {
        {"first of three", "a\r\nb\r\nc", "1", "[Line1]a\r\nb\r\nc", 8, false, ""},
        {"empty line", "a\r\n\r\nc", "2", "a\r\n[Line2]\r\nc", 9, false, ""},
        {"last line", "a\r\nb\r\nc", "3", "a\r\nb\r\n[Line3]c", 12, false, ""},
        {"one on an empty text", "", "1", "", -1, false, ""},
        {"past the last line", two, "3", two, -1, false, ""},
        {"zero", two, "0", two, -1, false, ""},
        {"negative", two, "-1", two, -1, false, ""},
        {"a letter", two, "x", two, -1, true, "\"Pagewick: 'x' is not a valid integer value.\""},
        {"empty field", two, "", two, -1, true, "\"Pagewick: '' is not a valid integer value.\""},
        {"a fraction", two, "1.5", two, -1, true, "\"Pagewick: '1.5' is not a valid integer value.\""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        WorkFolder folder;
        folder.write("set.ini", settingsWithLayout("640 x 480"));
        // The script placed the caret at 1, or at 0 for an empty text, so an unmarked text must
        // still show that offset.
        const std::string caret = test.caret < 0 ? (test.text.empty() ? "0" : "1") : n(test.caret);
        // Wordwrap1 is unchecked first so that the word-wrap message cannot show up among the
        // boxes of any case.
        EXPECT_EQ(folder.drive("start\nclick Wordwrap1\nset Memo1 " + scriptText(test.text) +
                               "\nselect Memo1 " + (test.text.empty() ? "0" : "1") +
                               " 0\nclick BitBtn14\nset Edit38 " + scriptText(test.number) +
                               "\nclick Button54\nshow text Memo1\nshow selection Memo1\nshow visible "
                               "Panel17\nshow boxes\n"),
                  printed("text Memo1 = " + scriptText(test.marked) + "\nselection Memo1 = " + caret +
                          " 0\nvisible Panel17 = " + (test.panelStaysOpen ? "true" : "false") +
                          "\nboxes =" + (test.boxes.empty() ? "" : " " + test.boxes) + "\n"));
    }
}

TEST_F(View, PrintWritesTheTextUnderTheWindowCaption) {
    const auto pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const auto pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // The 60 words are zero-padded below 10, so "word01 word02" matches only at the very start of
    // the long line and "word60" cannot be part of another word.
    std::string longLine;
    for (int word = 1; word <= 60; ++word)
        longLine += (word > 1 ? " word" : "word") + std::string(word < 10 ? "0" : "") + n(word);
    std::string text = "Hello printer\r\nSecond line\r\n" + longLine;
    for (int line = 1; line <= 200; ++line)
        text += "\r\nline " + n(line);
    const std::string pdf = folder.path("printed.pdf");
    // Memo1's text is copied into RichEdit1 even when the print dialog is cancelled. After
    // printing, Memo1 is changed to "later" but RichEdit1 keeps the printed text, so the copy is
    // made at print time.
    EXPECT_EQ(
        folder.drive("start\nset Memo1 \"cancelled\"\nanswer printsetup ok\nclick BitBtn16\n"
                     "answer printsetup cancel\nclick PrinterSetup1\nanswer print cancel\nclick Print1\n"
                     "show text RichEdit1\nset Memo1 " +
                     scriptText(text) + "\nanswer print " + scriptText(pdf) +
                     "\nclick BitBtn17\nset Memo1 later\nshow text RichEdit1\nshow boxes\n"),
        printed("text RichEdit1 = \"cancelled\"\ntext RichEdit1 = " + scriptText(text) + "\nboxes =\n"));
    // The PDF's existence is asserted before the tool check, so a missing tool skips only the
    // reading of its content.
    ASSERT_TRUE(folder.exists("printed.pdf"));
    if (pdftotext.isEmpty() || pdfinfo.isEmpty())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are needed to read the printed PDF";

    const auto shown =
        toolOutput(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    ASSERT_TRUE(shown);
    // Every word must come out in order, wherever pdftotext broke the lines.
    EXPECT_EQ(words(*shown), words(text));
    const auto lines = filledLines(*shown);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Hello printer");
    EXPECT_EQ(lines[1], "Second line");
    EXPECT_EQ(lines[2].rfind("word01 word02", 0), 0u) << lines[2];
    // The 60-word line must be broken over several printed lines, so the first of them ends before
    // word60.
    EXPECT_EQ(lines[2].find("word60"), std::string::npos) << "the long line does not wrap: " << lines[2];
    EXPECT_EQ(lines.back(), "line 200");

    const auto info = toolOutput(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
    ASSERT_TRUE(info);
    // The PDF's title must be the window caption.
    EXPECT_NE(info->find("Title:           Halvorn Software's Scrivly Version 2.4\n"), std::string::npos)
        << *info;
    const std::size_t pages = info->find("Pages:");
    ASSERT_NE(pages, std::string::npos) << *info;
    // stoi skips the blanks after "Pages:" and reads the count; at least 2 pages are required
    // because the 200 extra lines are meant to overflow one page.
    EXPECT_GE(std::stoi(info->substr(pages + 6)), 2) << "200 lines fit on one page";
}

TEST_F(View, PrintToAFileThatCannotBeCreatedSaysSo) {
    const std::string pdf = folder.path("missing/printed.pdf");
    // The box names the full path that failed, no folder is created for it, and the text stays as
    // typed.
    EXPECT_EQ(folder.drive("start\nset Memo1 text\nanswer print " + scriptText(pdf) +
                           "\nclick Print1\nshow boxes\nshow text Memo1\n"),
              printed("boxes = " + scriptText("Pagewick: Cannot create file " + pdf + ".") +
                      "\ntext Memo1 = \"text\"\n"));
    EXPECT_FALSE(folder.exists("missing"));
}

TEST_F(View, HelpAndTutorialsAskTheShellToOpenTheirFiles) {
    // BitBtn18 and Help2 both open help.htm, Quickstart1 opens qst.exe and WhatNewin241 opens
    // New.html, and opened lists them in click order.
    EXPECT_EQ(folder.drive(R"(start
click BitBtn18
click Help2
click Quickstart1
click WhatNewin241
show opened
show boxes
)"),
              printed(R"(opened = "help.htm" "help.htm" "qst.exe" "New.html"
boxes =
)"));
}

// The tutorial prompt after the first-run setup: "What's New" keeps it open, the two others close it.
TEST(ViewHelp, TutorialPromptAfterTheSetup) {
    // A folder without set.ini, so the start is a first run and BitBtn22 finishes the setup and
    // shows the prompt. Each click on Button90 opens New.html and keeps the panel open; Button86
    // closes it without opening anything. After a restart in the same folder, Button85 opens
    // qst.exe and closes it.
    WorkFolder folder;
    EXPECT_EQ(folder.drive(R"(start
show visible Panel52
click BitBtn22
show visible Panel52
show bounds Panel52
show caption Label4
show caption Button85
show caption Button90
show caption Button86
show opened
click Button90
click Button90
show opened
show visible Panel52
click Button86
show visible Panel52
show opened
start
click BitBtn22
click Button85
show visible Panel52
show opened
show boxes
)"),
              printed(R"(visible Panel52 = false
visible Panel52 = true
bounds Panel52 = 8 24 369 81
caption Label4 = "Would you like to view the \"Quickstart\" or the \"What's New\" Tutorial?"
caption Button85 = "Quickstart"
caption Button90 = "What's New in 2.4?"
caption Button86 = "None"
opened =
opened = "New.html" "New.html"
visible Panel52 = true
visible Panel52 = false
opened =
visible Panel52 = false
opened = "qst.exe"
boxes =
)"));
}

TEST(ViewHelp, AboutShowsThePanelAtTheStoredLayoutPlace) {
    for (const auto& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        WorkFolder folder;
        folder.write("set.ini", settingsWithLayout(layout.name));
        // The About panel's left and top are both the layout's aboutCorner and its size is 337 x
        // 337 in every layout; a click on Panel6 before About2 does not show it.
        const std::string corner = n(layout.aboutCorner);
        EXPECT_EQ(folder.drive(R"(start
click Panel6
show visible Panel6
click About2
show visible Panel6
show bounds Panel6
)"),
                  printed("visible Panel6 = false\nvisible Panel6 = true\nbounds Panel6 = " + corner + " " +
                          corner + " 337 337\n"));
    }
    // During the first run the layout line is empty: the panel shows where it stands.
    WorkFolder firstRun;
    // Without set.ini the layout line is empty, and the panel is shown at 48 48.
    EXPECT_EQ(
        firstRun.drive("start\nshow visible Panel6\nclick About2\nshow visible Panel6\nshow bounds Panel6\n"),
        printed("visible Panel6 = false\nvisible Panel6 = true\nbounds Panel6 = 48 48 337 337\n"));
}

} // namespace
} // namespace pagewick::e2e
