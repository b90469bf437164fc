// The tag toolbar with its heading and line panels, the colour and page-start panels, the HTML tab and
// the list builder.

#include "drive_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pagewick::e2e {
namespace {

std::string n(std::size_t value) {
    return std::to_string(value);
}

// A working folder after the setup has been done, so that start is a normal start.
class Toolbar : public ::testing::Test {
protected:
    // Writing set.ini with the 640 x 480 layout lets "start" go past the setup. The same text
    // stays in settings, so a test can check afterwards that the file was left untouched.
    Toolbar() : settings(settingsWithLayout("640 x 480")) { folder.write("set.ini", settings); }

    // Runs the commands on "(x)" with the "x" selected and returns what the text area, its selection and
    // the boxes show afterwards.
    DriveResult onSelection(const std::string& commands) const {
        // Index 1 with length 1 selects the "x" between the brackets, so whatever a command writes
        // lands inside them. The newline before the show commands means the caller's commands need
        // no trailing line end.
        return folder.drive("start\nset Memo1 \"(x)\"\nselect Memo1 1 1\n" + commands +
                            "\nshow text Memo1\nshow selection Memo1\nshow boxes\n");
    }

    // Exact contents the constructor wrote to set.ini; it is compared with the file after a run to
    // show nothing was written.
    std::string settings;
    WorkFolder folder;
};

// What onSelection prints when `written` stands where the "x" was and the caret after it.
std::string writtenOnSelection(const std::string& written, const std::string& boxes = "") {
    // The "(" takes position 0, so the caret is expected at 1 plus the written length, with
    // nothing selected: "<BR>" gives "selection Memo1 = 5 0". An empty boxes argument expects no
    // message; any other text is expected with the "Pagewick: " prefix.
    return "text Memo1 = " + scriptText("(" + written + ")") +
           "\nselection Memo1 = " + n(1 + written.size()) +
           " 0\nboxes =" + (boxes.empty() ? "" : " " + scriptText("Pagewick: " + boxes)) + "\n";
}

// The title the page-start buttons write while the title field still holds "Title Text". Typing
// this text itself into the field also writes it and sets the field back to "Title Text".
const std::string kGeneratedTitle = "Created with Halvorn Software's Scrivly Ver.2";
// Tail of the BODY tag for the default colour set. It starts inside the BGCOLOR value because each
// expectation supplies BGCOLOR="# itself.
const std::string kDefaultColourRun =
    "FFFF80\"  TEXT=\"#8080FF\"  LINK=\"#FFFFFF\"  VLINK=\"#0080C0\"  ALINK=\"#0000A0\" >";
// Begins with a space since it goes straight after "<BODY".
const std::string kZeroMargins = " LEFTMARGIN=\"0\" TOPMARGIN=\"0\" MARGINWIDTH=\"0\" MARGINHEIGHT=\"0\"";

// A toolbar button with the opening and closing tag it writes as a pair.
struct PairButton {
    std::string name, opening, closing;
};

const PairButton kPairButtons[] = {
    {"Button12", "<B>", "</B>"},           {"Button13", "<I>", "</I>"},
    {"Button14", "<U>", "</U>"},           {"Button15", "<TT>", "</TT>"},
    {"Button16", "<BIG>", "</BIG>"},       {"Button17", "<SMALL>", "</SMALL>"},
    {"Button18", "<BLINK>", "</BLINK>"},   {"Button19", "<STRONG>", "</STRONG>"},
    {"Button20", "<EM>", "</EM>"},         {"Button21", "<PRE>", "</PRE>"},
    {"Button24", "<CENTER>", "</CENTER>"}, {"Button35", "<ADDRESS>", "</ADDRESS>"},
};

// Mode off: the empty pair replaces the selection and the clipboard stays; mode on: the pair wraps the
// selection, which ends on the clipboard.
TEST_F(Toolbar, PairButtonsInsertOrWrapByTheMode) {
    std::string script = "start\n";
    std::string expected;
    // The first pass runs with the mode off and the second with it on. The single click on
    // CutandPasteforme1 switches the mode for every later button in the same run.
    for (const bool wrap : {false, true}) {
        if (wrap)
            script += "click CutandPasteforme1\n";
        for (const auto& button : kPairButtons) {
            // Each round resets the clipboard to "keep" and selects "abc" in "xabcx" (start 1,
            // length 3), so every button starts from the same state.
            script += "clipboard keep\nset Memo1 \"xabcx\"\nselect Memo1 1 3\nclick " + button.name +
                      "\nshow text Memo1\nshow selection Memo1\nshow clipboard\n";
            // In wrap mode the selected "abc" sits between the tags. For Button12, "<B>abc</B>" is
            // 10 long, so the caret is expected at 11.
            const std::string written = button.opening + (wrap ? "abc" : "") + button.closing;
            expected += "text Memo1 = " + scriptText("x" + written + "x") +
                        "\nselection Memo1 = " + n(1 + written.size()) + " 0\nclipboard = \"" +
                        (wrap ? "abc" : "keep") + "\"\n";
        }
    }
    // One run covers all 24 rounds; the single "boxes =" at the end shows no message box came up
    // in any of them.
    EXPECT_EQ(folder.drive(script + "show boxes\n"), printed(expected + "boxes =\n"));
}

// Without a selection the mode puts the clipboard's text between the tags; without it, nothing.
TEST_F(Toolbar, PairButtonWithoutSelection) {
    // With the mode off, Button19 writes the empty pair and leaves the clipboard alone. With it
    // on, the clipboard's "X\nY" goes between the tags with its line end turned into CRLF, and the
    // clipboard keeps its text. With no clipboard text, Button12 writes the empty "<B></B>" after
    // "a", leaving the caret at 1 + 7 = 8.
    EXPECT_EQ(folder.drive(R"(start
set Memo1 "ab"
select Memo1 1 0
clipboard "X\nY"
click Button19
show text Memo1
show clipboard
click CutandPasteforme1
select Memo1 1 0
click Button19
show text Memo1
show selection Memo1
show clipboard
clipboard none
set Memo1 "ab"
select Memo1 1 0
click Button12
show text Memo1
show selection Memo1
show clipboard
show boxes
)"),
              printed(R"(text Memo1 = "a<STRONG></STRONG>b"
clipboard = "X\nY"
text Memo1 = "a<STRONG>X\r\nY</STRONG><STRONG></STRONG>b"
selection Memo1 = 21 0
clipboard = "X\nY"
text Memo1 = "a<B></B>b"
selection Memo1 = 8 0
clipboard = none
boxes =
)"));
}

// P, BR and the page end are written the same way in both modes and never touch the clipboard;
// "(<BR>)" leaves the caret at 1 + 4 = 5.
TEST_F(Toolbar, SingleTagsReplaceTheSelectionInBothModes) {
    const std::pair<std::string, std::string> buttons[] = {
        {"Button22", "<P>"}, {"Button23", "<BR>"}, {"Button6", "</BODY></HTML>"}};
    std::string script = "start\n";
    std::string expected;
    for (const bool wrap : {false, true}) {
        if (wrap)
            script += "click CutandPasteforme1\n";
        for (const auto& [button, tag] : buttons) {
            script += "clipboard keep\nset Memo1 \"(x)\"\nselect Memo1 1 1\nclick " + button +
                      "\nshow text Memo1\nshow selection Memo1\nshow clipboard\n";
            expected += "text Memo1 = " + scriptText("(" + tag + ")") +
                        "\nselection Memo1 = " + n(1 + tag.size()) + " 0\nclipboard = \"keep\"\n";
        }
    }
    EXPECT_EQ(folder.drive(script + "show boxes\n"), printed(expected + "boxes =\n"));
}

// "Colors" is hidden while the heading panel is open; the text and level stay for the next heading.
TEST_F(Toolbar, HeadingPanel) {
    // The first heading is written with an empty text field and RadioButton7 checked, giving
    // "<H3></H3>". The second reopens the panel and shows that the text typed and the level chosen
    // before are still there.
    std::string script = R"(start
click Button8
show visible Panel10
show bounds Panel10
show visible Button63
show text Edit30
show checked RadioButton5
check RadioButton7
click BitBtn10
show visible Panel10
show visible Button63
show text Memo1
set Memo1 ""
click Button8
set Edit30 "Big news"
click BitBtn10
show text Memo1
show text Edit30
show checked RadioButton7
)";
    // Panel10 opens at 8 16 185 105 and hides Button63 until BitBtn10 writes the heading and
    // closes it.
    std::string expected = R"(visible Panel10 = true
bounds Panel10 = 8 16 185 105
visible Button63 = false
text Edit30 = ""
checked RadioButton5 = true
visible Panel10 = false
visible Button63 = true
text Memo1 = "<H3></H3>"
text Memo1 = "<H3>Big news</H3>"
text Edit30 = "Big news"
checked RadioButton7 = true
)";
    // RadioButton5 to RadioButton10 pick levels 1 to 6, hence level + 4 in the button name. Each
    // round reselects the "x" so every heading replaces it.
    for (int level = 1; level <= 6; ++level) {
        const std::string h = std::to_string(level);
        script += "set Memo1 \"(x)\"\nselect Memo1 1 1\nclick Button8\nset Edit30 T\nclick RadioButton" +
                  std::to_string(level + 4) + "\nclick BitBtn10\nshow text Memo1\n";
        expected += "text Memo1 = \"(<H" + h + ">T</H" + h + ">)\"\n";
    }
    EXPECT_EQ(folder.drive(script + "show boxes\n"), printed(expected + "boxes =\n"));
}

TEST_F(Toolbar, HorizontalLineVariants) {
    struct Case {
        std::string size, width;
        bool solid;
        std::string written;
    };
    // SIZE and WIDTH are written together as soon as either field is not empty, each field's text
    // following its "=" exactly as typed. A size of one space therefore yields two spaces before
    // WIDTH, and an empty width leaves "WIDTH =" bare.
    const Case cases[] = {
        {"", "", false, "<HR>"},
        {"", "", true, "<HR NOSHADE>"},
        {"", "50", false, "<HR SIZE = WIDTH =50>"},
        {"2", "80%", true, "<HR SIZE =2 WIDTH =80% NOSHADE>"},
        {"3", "", false, "<HR SIZE =3 WIDTH =>"},
        {" ", "", false, "<HR SIZE =  WIDTH =>"},
    };
    // Button25 opens Panel11 with both fields empty and CheckBox8 clear; BitBtn11 writes the line,
    // hides the panel and brings Button63 back.
    std::string script = R"(start
click Button25
show visible Panel11
show bounds Panel11
show visible Button63
show text Edit31
show text Edit32
show checked CheckBox8
click BitBtn11
show visible Panel11
show visible Button63
)";
    std::string expected = R"(visible Panel11 = true
bounds Panel11 = 8 16 185 73
visible Button63 = false
text Edit31 = ""
text Edit32 = ""
checked CheckBox8 = false
visible Panel11 = false
visible Button63 = true
)";
    for (const auto& test : cases) {
        // Each round sets both fields and the check box explicitly, so no case inherits a value
        // from the one before. Edit32 is shown afterwards to prove the width survives the insert.
        script += "set Memo1 \"(x)\"\nselect Memo1 1 1\nclick Button25\nset Edit31 " + scriptText(test.size) +
                  "\nset Edit32 " + scriptText(test.width) + "\n" + (test.solid ? "check" : "uncheck") +
                  " CheckBox8\nclick BitBtn11\nshow text Memo1\nshow text Edit32\n";
        expected += "text Memo1 = " + scriptText("(" + test.written + ")") +
                    "\ntext Edit32 = " + scriptText(test.width) + "\n";
    }
    EXPECT_EQ(folder.drive(script + "show boxes\n"), printed(expected + "boxes =\n"));
}

const char* const kSwatches[] = {"Panel7", "Panel8", "Panel9", "Panel28", "Panel29", "Panel27"};
const char* const kHexFields[] = {"Edit10", "Edit11", "Edit12", "Edit57", "Edit58", "Edit59"};

// Same order as colourSetLines: the six hex fields first, then the six swatches.
std::string showColourSet() {
    std::string script;
    for (const char* field : kHexFields)
        script += std::string("show text ") + field + "\n";
    for (const char* swatch : kSwatches)
        script += std::string("show color ") + swatch + "\n";
    return script;
}

// Both vectors must hold at least six entries; only indexes 0 to 5 are read.
std::string colourSetLines(const std::vector<std::string>& hex, const std::vector<std::string>& swatches) {
    std::string lines;
    for (std::size_t i = 0; i < 6; ++i)
        lines += std::string("text ") + kHexFields[i] + " = " + scriptText(hex[i]) + "\n";
    for (std::size_t i = 0; i < 6; ++i)
        lines += std::string("color ") + kSwatches[i] + " = " + swatches[i] + "\n";
    return lines;
}

TEST_F(Toolbar, SwatchesTurnTheChosenColourIntoHexText) {
    // The colour number keeps red in its lowest byte, so its hex text lists the bytes from low to
    // high. For example, 255 gives "FF0000", and 1193046, which is 0x123456, gives "563412".
    const std::pair<int, std::string> colours[] = {
        {0, "000000"},        {255, "FF0000"},     {65280, "00FF00"},    {16711680, "0000FF"},
        {16713728, "0008FF"}, {8454143, "FFFF80"}, {16777215, "FFFFFF"}, {1193046, "563412"},
    };
    std::string script = "start\nclick Button63\n";
    std::string expected;
    for (std::size_t i = 0; i < std::size(colours); ++i) {
        const auto& [number, hex] = colours[i];
        // Eight colours go over six swatches, so the last two reuse Panel7 and Panel8, showing a
        // swatch can be changed again.
        const char* swatch = kSwatches[i % 6];
        const char* field = kHexFields[i % 6];
        // The cancelled second dialog on the same swatch must leave the confirmed colour in place.
        script += "answer color " + std::to_string(number) + "\nclick " + swatch +
                  "\nanswer color cancel\nclick " + swatch + "\nshow text " + field + "\nshow color " +
                  swatch + "\n";
        expected += std::string("text ") + field + " = \"" + hex + "\"\ncolor " + swatch + " = " +
                    std::to_string(number) + "\n";
    }
    EXPECT_EQ(folder.drive(script + "show boxes\n"), printed(expected + "boxes =\n"));
    // These swatches write nothing to set.ini on their own.
    EXPECT_EQ(folder.read("set.ini"), settings);
}

// The panel opens on the colour set as set.ini holds it, without rewriting the file; its tags use the
// hex texts as they are; "OK" writes exactly the twelve colour lines into the file, and a layout chosen
// before stays pending until the close.
TEST(ToolbarColours, ColourPanelReadsTheFileAndOkWritesOnlyTheColourLines) {
    std::string stored = withLine(settingsWithLayout("640 x 480"), 5, "carried \xe9 line");
    const std::vector<std::string> hex = {"a", "b", "c", "d", "e", "f f"};
    const std::vector<std::string> swatches = {"1", "2", "3", "4", "5", "6"};
    for (std::size_t i = 0; i < 6; ++i) {
        stored = withLine(stored, 15 + static_cast<int>(i), hex[i]);
        stored = withLine(stored, 21 + static_cast<int>(i), swatches[i]);
    }
    // LF line ends and no line end after the last line: any rewrite of the whole file would show.
    std::string lfStored = stored.substr(0, stored.size() - 2);
    // Each CR of a CRLF is erased. The search resumes at the same position, which now holds the
    // LF, so no pair is skipped.
    for (std::size_t at = 0; (at = lfStored.find("\r\n", at)) != std::string::npos;)
        lfStored.erase(at, 1);

    // Before the panel opens, the run picks another layout and a colour on Textarea2, both
    // pending. It also types into Edit10 to show that opening the panel overwrites the field with
    // the file's "a". Button7 and Button29 then write the BODY and FONT tags from the hex texts as
    // loaded.
    const std::string script =
        "start\nclick N800x600pixels1\nanswer color 255\nclick Textarea2\n"
        "set Edit10 typed\nclick Button63\nshow visible Panel26\nshow bounds Panel26\n" +
        showColourSet() +
        R"(select Memo1 0 0
click Button7
click Button29
show text Memo1
answer color 16713728
click Panel7
answer color 255
click Panel27
show visible Panel26
click BitBtn20
show visible Panel26
show boxes
)";
    // The panel stays open through the tags and swatch picks; only BitBtn20 hides it.
    const std::string expected =
        "visible Panel26 = true\nbounds Panel26 = 8 16 185 105\n" + colourSetLines(hex, swatches) +
        "text Memo1 = " +
        scriptText("<BODY BGCOLOR=\"#a\"  TEXT=\"#b\"  LINK=\"#c\"  VLINK=\"#d\"  ALINK=\"#e\" >"
                   "<FONT COLOR = \"f f\">") +
        "\nvisible Panel26 = true\nvisible Panel26 = false\nboxes =\n";

    // Opening alone leaves the file as it is.
    WorkFolder folder;
    // The LF file serves the opening-only run; the later runs use the CRLF text without its last
    // line end.
    folder.write("set.ini", lfStored);
    EXPECT_EQ(folder.drive("start\nclick Button63\nshow boxes\n"), printed("boxes =\n"));
    EXPECT_EQ(folder.read("set.ini"), lfStored);

    std::string colourLines = stored.substr(0, stored.size() - 2);
    colourLines = withLine(colourLines, 15, "0008FF");
    colourLines = withLine(colourLines, 20, "FF0000");
    colourLines = withLine(colourLines, 21, "16713728");
    colourLines = withLine(colourLines, 26, "255");
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "closed" : "not closed");
        WorkFolder work;
        work.write("set.ini", stored.substr(0, stored.size() - 2));
        // The "discard" answer is queued for the question the close asks.
        EXPECT_EQ(work.drive(script + (close ? "answer ask discard\nclose\n" : "")), printed(expected));
        EXPECT_EQ(work.read("set.ini"),
                  close ? withLine(withLine(colourLines, 1, "800 x 600"), 35, "255") : colourLines);
    }
}

TEST(ToolbarColours, ColourPanelStopsAtASwatchLineThatIsNotANumber) {
    std::string stored = settingsWithLayout("640 x 480");
    const std::vector<std::string> hex = {"111111", "222222", "333333", "444444", "555555", "666666"};
    for (std::size_t i = 0; i < 6; ++i)
        stored = withLine(stored, 15 + static_cast<int>(i), hex[i]);
    stored = withLine(stored, 21, "1");
    stored = withLine(stored, 22, "2");
    stored = withLine(stored, 23, "3x");
    stored = withLine(stored, 24, "4");
    WorkFolder folder;
    folder.write("set.ini", stored);
    // Edit10 and Edit59 are typed first to show every hex field is still loaded from the file,
    // while swatches three to six keep the colours they had. After the error box the panel stays
    // hidden and the file is not written.
    EXPECT_EQ(folder.drive("start\nset Edit10 typed\nset Edit59 typed\nclick Button63\nshow boxes\n"
                           "show visible Panel26\n" +
                           showColourSet()),
              printed("boxes = \"Pagewick: '3x' is not a valid integer value.\"\nvisible Panel26 = false\n" +
                      colourSetLines(hex, {"1", "2", "16777215", "12615680", "10485760", "8454143"})));
    EXPECT_EQ(folder.read("set.ini"), stored);
}

TEST_F(Toolbar, PageStartButtons) {
    struct Case {
        std::string button, title, written, titleAfter;
    };
    // Button70 writes the BODY with the colour run, and Button71 adds the zero margins before it.
    // Button79 writes only the margins, and Button72 a bare BODY. The title comparison is
    // case-sensitive: "title text" is written as typed, and an empty field writes an empty TITLE.
    const Case cases[] = {
        {"Button70", "Title Text",
         "<HTML><HEAD><TITLE>" + kGeneratedTitle + "</TITLE></HEAD><BODY BGCOLOR=\"#" + kDefaultColourRun,
         "Title Text"},
        {"Button71", "Title Text",
         "<HTML><HEAD><TITLE>" + kGeneratedTitle + "</TITLE></HEAD><BODY" + kZeroMargins + " BGCOLOR=\"#" +
             kDefaultColourRun,
         "Title Text"},
        {"Button79", "Title Text",
         "<HTML><HEAD><TITLE>" + kGeneratedTitle + "</TITLE></HEAD><BODY" + kZeroMargins + ">", "Title Text"},
        {"Button72", "Title Text", "<HTML><HEAD><TITLE>" + kGeneratedTitle + "</TITLE></HEAD><BODY>",
         "Title Text"},
        {"Button72", "My page", "<HTML><HEAD><TITLE>My page</TITLE></HEAD><BODY>", "My page"},
        {"Button70", "", "<HTML><HEAD><TITLE></TITLE></HEAD><BODY BGCOLOR=\"#" + kDefaultColourRun, ""},
        {"Button79", "title text", "<HTML><HEAD><TITLE>title text</TITLE></HEAD><BODY" + kZeroMargins + ">",
         "title text"},
        {"Button71", kGeneratedTitle,
         "<HTML><HEAD><TITLE>" + kGeneratedTitle + "</TITLE></HEAD><BODY" + kZeroMargins + " BGCOLOR=\"#" +
             kDefaultColourRun,
         "Title Text"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.button + " " + test.title);
        // Button5 opens Panel45 and each page-start button closes it again; the title field is set
        // first so the button reads it.
        EXPECT_EQ(onSelection("set Edit9 " + scriptText(test.title) +
                              "\nclick Button5\nshow visible Panel45\nshow bounds Panel45\nclick " +
                              test.button + "\nshow visible Panel45\nshow text Edit9"),
                  printed("visible Panel45 = true\nbounds Panel45 = 8 0 185 129\nvisible Panel45 = false\n"
                          "text Edit9 = " +
                          scriptText(test.titleAfter) + "\n" + writtenOnSelection(test.written)));
    }
}

TEST_F(Toolbar, BackgroundPictureAsksForAGifFile) {
    // The path lies inside the working folder; the queued dialog answer returns it as the chosen
    // file.
    const std::string picture = folder.path("pictures/back.gif");
    // Button87 opens Panel63 with a type 6 open dialog while Panel45 stays visible. A cancelled
    // dialog leaves Edit104 as picked, and BitBtn33 writes the BODY with BACKGROUND and closes
    // both panels.
    EXPECT_EQ(
        folder.drive("start\nclick Button5\nanswer open " + scriptText(picture) +
                     "\nclick Button87\nshow dialogs\nshow visible Panel63\nshow visible Panel45\n"
                     "show text Edit104\nanswer open cancel\ndblclick Edit104\nshow text Edit104\n"
                     "answer open cancel\nclick BitBtn1\nanswer open other.gif\nclick Button87\n"
                     "show dialogs\nshow text Edit104\nclick BitBtn33\nshow text Memo1\n"
                     "show visible Panel63\nshow visible Panel45\nshow boxes\n"),
        printed("dialogs = \"open type=6 title= file=\"\nvisible Panel63 = true\nvisible Panel45 = true\n"
                "text Edit104 = " +
                scriptText(picture) + "\ntext Edit104 = " + scriptText(picture) +
                "\ndialogs = \"open type=6 title= file=\" \"open type=1 title= file=\" \"open type=6 "
                "title= file=\"\n"
                "text Edit104 = \"other.gif\"\n"
                "text Memo1 = " +
                scriptText("<HTML><HEAD><TITLE>" + kGeneratedTitle +
                           "</TITLE></HEAD><BODY BACKGROUND=\"other.gif\">") +
                "\nvisible Panel63 = false\nvisible Panel45 = false\nboxes =\n"));
}

TEST_F(Toolbar, BackgroundPictureDone) {
    struct Case {
        std::string what, commands, written;
    };
    // Shared start of every expected page while the title field keeps its default.
    const std::string head = "<HTML><HEAD><TITLE>" + kGeneratedTitle + "</TITLE></HEAD>";
    // Edit105 is the height and Edit106 the width. Both are left out only when the height text is
    // exactly "0"; otherwise WIDTH and HEIGHT are written with the texts as they stand, empty ones
    // included, and the tag ends in the quote and bracket the cases show.
    const Case cases[] = {
        {"defaults", "", head + "<BODY BACKGROUND=\"some.gif\">"},
        {"fixed", "click RadioButton82", head + "<BODY BGPROPERTIES=\"FIXED\" BACKGROUND=\"some.gif\">"},
        {"normal again", "click RadioButton82\nclick RadioButton83", head + "<BODY BACKGROUND=\"some.gif\">"},
        {"sizes", "set Edit105 300\nset Edit106 400",
         head + "<BODY BACKGROUND=\"some.gif\" WIDTH=400 HEIGHT=300\">"},
        {"height 0", "set Edit105 0\nset Edit106 400", head + "<BODY BACKGROUND=\"some.gif\">"},
        {"empty height", "set Edit105 \"\"", head + "<BODY BACKGROUND=\"some.gif\" WIDTH=0 HEIGHT=\">"},
        {"own title, fixed, sizes, file",
         "set Edit9 \"My page\"\ncheck RadioButton82\nset Edit104 \"a b.gif\"\nset Edit105 1\nset Edit106 "
         "\"\"",
         "<HTML><HEAD><TITLE>My page</TITLE></HEAD><BODY BGPROPERTIES=\"FIXED\" BACKGROUND=\"a b.gif\" "
         "WIDTH= "
         "HEIGHT=1\">"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Only the case that types into Edit9 expects its own title to stay in the field; the rest
        // expect the default "Title Text".
        const bool ownTitle = test.commands.find("Edit9") != std::string::npos;
        // The cancelled dialog opens Panel63 without choosing a file, so Edit104 keeps "some.gif"
        // unless a case sets it.
        EXPECT_EQ(
            onSelection("click Button5\nanswer open cancel\nclick Button87\n" + test.commands +
                        "\nclick BitBtn33\nshow visible Panel63\nshow visible Panel45\nshow text Edit9"),
            printed(std::string("visible Panel63 = false\nvisible Panel45 = false\ntext Edit9 = ") +
                    (ownTitle ? "\"My page\"" : "\"Title Text\"") + "\n" + writtenOnSelection(test.written)));
    }
}

TEST_F(Toolbar, HtmlTabGenerators) {
    struct Case {
        std::string what, commands, written, box;
    };
    // 10000 header cells is the most one row may hold; 10001 is refused with a message.
    std::string manyCells;
    for (int cell = 0; cell < 10000; ++cell)
        manyCells += "<TH></TH>";
    // Edit5 gives the number of header cells. Zero or a negative count writes an empty row, while
    // text that is no integer, or a count above 10000, writes only "<TR>" and shows a message box.
    // Picture sizes follow the BODY rule: Edit14 is the height and Edit15 the width, left out only
    // when the height is "0".
    const Case cases[] = {
        {"picture", "click Button10", "<IMG SRC=\"some.jpg\">", ""},
        {"picture with sizes", "set Edit14 100\nset Edit15 50\nclick Button10",
         "<IMG SRC=\"some.jpg\" WIDTH=50 HEIGHT=100\">", ""},
        {"picture with height 0", "set Edit14 0\nset Edit15 50\nclick Button10", "<IMG SRC=\"some.jpg\">",
         ""},
        {"picture with empty height", "set Edit14 \"\"\nclick Button10",
         "<IMG SRC=\"some.jpg\" WIDTH=0 HEIGHT=\">", ""},
        {"picture with height 00", "set Edit6 \"a b.jpg\"\nset Edit14 00\nset Edit15 \"\"\nclick Button10",
         "<IMG SRC=\"a b.jpg\" WIDTH= HEIGHT=00\">", ""},
        {"link", "set Edit7 page2.html\nset Edit8 Next\nclick Button11", "<A HREF=\"page2.html\">Next</A>",
         ""},
        {"empty link", "set Edit7 \"\"\nset Edit8 \"\"\nclick Button11", "<A HREF=\"\"></A>", ""},
        {"table start", "click Button34", "<TABLE BORDER=\"0\" cellspacing =\"0\" cellpadding =\"0\">", ""},
        {"table start with values", "set Edit1 1\nset Edit2 \"\"\nset Edit3 3px\nclick Button34",
         "<TABLE BORDER=\"1\" cellspacing =\"\" cellpadding =\"3px\">", ""},
        {"row of 3", "set Edit5 3\nclick Button27", "<TR><TH></TH><TH></TH><TH></TH></TR>", ""},
        {"row of 0", "click Button27", "<TR></TR>", ""},
        {"row of -2", "set Edit5 -2\nclick Button27", "<TR></TR>", ""},
        {"row of 10000", "set Edit5 10000\nclick Button27", "<TR>" + manyCells + "</TR>", ""},
        {"row of x", "set Edit5 x\nclick Button27", "<TR>", "'x' is not a valid integer value."},
        {"row of nothing", "set Edit5 \"\"\nclick Button27", "<TR>", "'' is not a valid integer value."},
        {"row of 10001", "set Edit5 10001\nclick Button27", "<TR>",
         "'10001' is more header cells than one row can hold (10000 at most)."},
        {"table end", "click Button33", "</TABLE>", ""},
        {"align left", "click Button46", "ALIGN=\"Left\"", ""},
        {"align center", "click RadioButton12\nclick Button46", "ALIGN=\"Center\"", ""},
        {"align right", "check RadioButton13\nclick Button46", "ALIGN=\"Right\"", ""},
        {"alt", "click Button44", "ALT=\"Alt. text\"", ""},
        {"empty alt", "set Edit21 \"\"\nclick Button44", "ALT=\"\"", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(onSelection(test.commands), printed(writtenOnSelection(test.written, test.box)));
    }
}

TEST_F(Toolbar, HtmlTabFileFields) {
    // Both paths lie in the working folder and are handed back by the open dialogs.
    const std::string picture = folder.path("pictures/a.jpg");
    const std::string page = folder.path("pages/next.htm");
    // Double-clicking Edit6 asks with a type 5 dialog, and Edit7 with type 1. A cancelled dialog
    // keeps the field's text, and Button10 and Button11 then write the picked paths.
    EXPECT_EQ(
        folder.drive("start\nanswer open " + scriptText(picture) +
                     "\ndblclick Edit6\nshow text Edit6\nanswer open cancel\ndblclick Edit6\n"
                     "show text Edit6\nanswer open " +
                     scriptText(page) +
                     "\ndblclick Edit7\nshow text Edit7\nanswer open cancel\ndblclick Edit7\n"
                     "show text Edit7\nanswer open cancel\nclick BitBtn1\nshow dialogs\nclick Button10\n"
                     "click Button11\nshow text Memo1\nshow boxes\n"),
        printed("text Edit6 = " + scriptText(picture) + "\ntext Edit6 = " + scriptText(picture) +
                "\ntext Edit7 = " + scriptText(page) + "\ntext Edit7 = " + scriptText(page) +
                "\ndialogs = \"open type=5 title= file=\" \"open type=5 title= file=\" \"open type=1 "
                "title= file=\" \"open type=1 title= file=\" \"open type=1 title= file=\"\n"
                "text Memo1 = " +
                scriptText("<IMG SRC=\"" + picture + "\"><A HREF=\"" + page + "\">Message here</A>") +
                "\nboxes =\n"));
}

TEST_F(Toolbar, ListBuilderOpensWithFreshFields) {
    // Button45 opens Panel13 with both item fields on "Text here", Edit103 on "start" and the
    // definition controls hidden. Button36 writes the opening tag with the first item, empties
    // Edit33 and sets Edit103 to "done". Opening the builder again refills Edit33 and resets
    // Edit103, even after other text was typed.
    EXPECT_EQ(folder.drive(R"(start
show visible Panel13
click Button45
show visible Panel13
show bounds Panel13
show text Edit33
show text Edit34
show text Edit103
show visible Edit34
show visible Button30
show visible Button64
show visible Button65
show checked RadioButton27
show checked RadioButton30
show checked RadioButton34
click Button36
show text Edit103
show text Edit33
show text Edit34
set Edit33 one
click Button45
show text Edit33
show text Edit34
show text Edit103
show text Memo1
)"),
              printed(R"(visible Panel13 = false
visible Panel13 = true
bounds Panel13 = 232 24 201 369
text Edit33 = "Text here"
text Edit34 = "Text here"
text Edit103 = "start"
visible Edit34 = false
visible Button30 = false
visible Button64 = false
visible Button65 = false
checked RadioButton27 = true
checked RadioButton30 = true
checked RadioButton34 = true
text Edit103 = "done"
text Edit33 = ""
text Edit34 = "Text here"
text Edit33 = "Text here"
text Edit34 = "Text here"
text Edit103 = "start"
text Memo1 = "<OL TYPE = i><LI>Text here"
)"));
}

TEST_F(Toolbar, ListKindColoursTheStyleGroups) {
    // Panel31 holds the ordered styles and Panel32 the unordered ones. The group matching the kind
    // is white and the other grey, while the definition kind greys both and shows Edit34 and
    // Button30.
    const std::string white = "16777215", grey = "8421504";
    struct Case {
        std::string kind, ordered, unordered, definition;
    };
    // Kinds are clicked back and forth so each change is shown coming from a different earlier
    // kind.
    const Case cases[] = {
        {"RadioButton28", grey, white, "false"}, {"RadioButton29", grey, grey, "true"},
        {"RadioButton27", white, grey, "false"}, {"RadioButton29", grey, grey, "true"},
        {"RadioButton28", grey, white, "false"},
    };
    std::string script = "start\nclick Button45\nshow color Panel31\nshow color Panel32\n";
    std::string expected = "color Panel31 = " + white + "\ncolor Panel32 = " + grey + "\n";
    for (const auto& test : cases) {
        script += "click " + test.kind +
                  "\nshow color Panel31\nshow color Panel32\nshow visible Edit34\nshow visible Button30\n";
        expected += "color Panel31 = " + test.ordered + "\ncolor Panel32 = " + test.unordered +
                    "\nvisible Edit34 = " + test.definition + "\nvisible Button30 = " + test.definition +
                    "\n";
    }
    EXPECT_EQ(folder.drive(script), printed(expected));
}

TEST_F(Toolbar, ListOpeningTagFollowsKindAndStyle) {
    struct Case {
        std::string kind, style, opening, item, closing;
    };
    // A style from the other group does not carry over: an ordered list with RadioButton36 falls
    // back to "i", and an unordered one with RadioButton32 to SQUARE. A definition list ignores
    // the style entirely.
    const Case cases[] = {
        {"RadioButton27", "RadioButton30", "<OL TYPE = i>", "<LI>", "</OL>"},
        {"RadioButton27", "RadioButton31", "<OL TYPE = I>", "<LI>", "</OL>"},
        {"RadioButton27", "RadioButton32", "<OL TYPE = A>", "<LI>", "</OL>"},
        {"RadioButton27", "RadioButton33", "<OL TYPE = a>", "<LI>", "</OL>"},
        {"RadioButton27", "RadioButton36", "<OL TYPE = i>", "<LI>", "</OL>"},
        {"RadioButton28", "RadioButton34", "<UL TYPE = SQUARE>", "<LI>", "</UL>"},
        {"RadioButton28", "RadioButton35", "<UL TYPE = DISC>", "<LI>", "</UL>"},
        {"RadioButton28", "RadioButton36", "<UL TYPE = CIRCLE>", "<LI>", "</UL>"},
        {"RadioButton28", "RadioButton32", "<UL TYPE = SQUARE>", "<LI>", "</UL>"},
        {"RadioButton29", "RadioButton31", "<DL>", "<DT>", "</DL>"},
        {"RadioButton29", "RadioButton36", "<DL>", "<DT>", "</DL>"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind + " " + test.style);
        // Button36 writes the opening tag and first item, and BitBtn13 the closing tag.
        EXPECT_EQ(onSelection("click Button45\nclick " + test.kind + "\nclick " + test.style +
                              "\nclick Button36\nclick BitBtn13"),
                  printed(writtenOnSelection(test.opening + test.item + "Text here" + test.closing)));
    }
}

TEST_F(Toolbar, ListBuilderSteps) {
    struct Case {
        std::string what, commands, written;
        bool panelOpen;
    };
    // Whichever of Button36 and Button30 comes first writes the opening tag. Button30 writes a DD
    // from Edit34 and then empties it, as Button36 does with Edit33 for its item. BitBtn13 closes
    // the panel with the closing tag of the kind selected at that moment, even when it differs
    // from the opening tag. Reopening with Button45 starts a new list with a fresh opening tag.
    const Case cases[] = {
        {"two items", "click Button45\nclick Button36\nset Edit33 Two\nclick Button36\nclick BitBtn13",
         "<OL TYPE = i><LI>Text here<LI>Two</OL>", false},
        {"definition list",
         "click Button45\nclick RadioButton29\nclick Button36\nclick Button30\nclick BitBtn13",
         "<DL><DT>Text here<DD>Text here</DL>", false},
        {"definition first", "click Button45\nclick RadioButton29\nclick Button30", "<DL><DD>Text here",
         true},
        {"definitions empty the field",
         "click Button45\nclick RadioButton29\nclick Button30\nclick Button30\nclick Button36",
         "<DL><DD>Text here<DD><DT>Text here", true},
        {"done at once", "click Button45\nclick BitBtn13", "</OL>", false},
        {"second item of an emptied field", "click Button45\nclick Button36\nclick Button36",
         "<OL TYPE = i><LI>Text here<LI>", true},
        {"kind changed within the list",
         "click Button45\nclick Button36\nclick RadioButton28\nset Edit33 b\nclick Button36\nclick BitBtn13",
         "<OL TYPE = i><LI>Text here<LI>b</UL>", false},
        {"changed to a definition list",
         "click Button45\nclick RadioButton28\nclick Button36\nclick RadioButton29\nset Edit33 t\nclick "
         "Button36\nclick Button30\nclick BitBtn13",
         "<UL TYPE = SQUARE><LI>Text here<DT>t<DD>Text here</DL>", false},
        {"lists again starts anew", "click Button45\nclick Button36\nclick Button45\nclick Button36",
         "<OL TYPE = i><LI>Text here<OL TYPE = i><LI>Text here", true},
        {"choices stay for the next list",
         "click Button45\nclick RadioButton28\nclick RadioButton35\nclick BitBtn13\nclick Button45\nclick "
         "Button36\nclick BitBtn13",
         "</UL><UL TYPE = DISC><LI>Text here</UL>", false},
        {"unordered circle", "click Button45\nclick RadioButton28\nclick RadioButton36\nclick Button36",
         "<UL TYPE = CIRCLE><LI>Text here", true},
        {"empty item", "click Button45\nset Edit33 \"\"\nclick Button36", "<OL TYPE = i><LI>", true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Panel13's visibility shows whether the steps ended the list; among these steps only
        // BitBtn13 closes the panel.
        EXPECT_EQ(onSelection(test.commands + "\nshow visible Panel13"),
                  printed(std::string("visible Panel13 = ") + (test.panelOpen ? "true" : "false") + "\n" +
                          writtenOnSelection(test.written)));
    }
}

} // namespace
} // namespace pagewick::e2e
