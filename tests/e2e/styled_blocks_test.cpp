// The "Divs (IE 4+)" and "Slide text" tabs: their generators through the window, the division colours
// written to set.ini at every swatch click and read back when the page is selected, and the font family
// taken from the font dialog.

#include "drive_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pagewick::e2e {
namespace {

// A working folder after the setup has been done, so that start is a normal start.
class StyledBlocks : public ::testing::Test {
protected:
    StyledBlocks() : settings(settingsWithLayout("640 x 480")) { folder.write("set.ini", settings); }

    std::string settings;
    WorkFolder folder;
};

// The commands run on "(x)" with the "x" selected; then the text area is shown.
std::string onSelection(const std::string& commands) {
    return "set Memo1 \"(x)\"\nselect Memo1 1 1\n" + commands + "\nshow text Memo1\n";
}

// What onSelection shows when `written` replaced the "x".
std::string written(const std::string& text) {
    return "text Memo1 = " + scriptText("(" + text + ")") + "\n";
}

// The settings with the four division colour lines replaced.
std::string withDivisionLines(std::string text, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        text = withLine(text, 28 + static_cast<int>(i), lines[i]);
    return text;
}

const std::string kShowDivisionColours =
    "show text Edit53\nshow text Edit52\nshow color Panel25\nshow color Panel24\n";

std::string divisionColours(const std::string& backgroundHex, const std::string& fontHex,
                            const std::string& background, const std::string& font) {
    return "text Edit53 = " + scriptText(backgroundHex) + "\ntext Edit52 = " + scriptText(fontHex) +
           "\ncolor Panel25 = " + background + "\ncolor Panel24 = " + font + "\n";
}

const std::string kDefaultDivisionColours = divisionColours("8080FF", "FFFF80", "16744576", "8454143");

// ---- Divs: the generators ------------------------------------------------------------------------

TEST_F(StyledBlocks, DivisionButtonsWriteWhatTheFieldsHold) {
    struct Case {
        std::string commands;
        std::string text;
    };
    const Case cases[] = {
        {"click BitBtn19", "<STYLE>Div {color:#FFFF80; background-color:#8080FF; }</STYLE>"},
        {"click Button74", "<STYLE>H1.StyleName {color:#FFFF80; background-color:#8080FF; }</STYLE>"},
        {"click Button75", "<H1 CLASS=\"StyleName\"></H1>"},
        {"click Button61", "<DIV></DIV>"},
        {"set Edit56 \"C:\\\\pics\\\\sky.jpg\"\nclick BitBtn19",
         "<STYLE>Div {color:#FFFF80; background:C:\\pics\\sky.jpg; }</STYLE>"},
        {"set Edit56 \"\"\nclick BitBtn19", "<STYLE>Div {color:#FFFF80; background:; }</STYLE>"},
        {"set Edit54 \"\"\nclick BitBtn19",
         "<STYLE>Div {color:#FFFF80; background-color:#8080FF; margin-left:; }</STYLE>"},
        {"choose ComboBox11 615\nclick BitBtn19",
         "<STYLE>Div {color:#FFFF80; background-color:#8080FF; position:relative ;; }</STYLE>"},
        {"choose ComboBox11 42\nchoose ComboBox2 2\nclick BitBtn19",
         "<STYLE>Div {color:#FFFF80; background-color:#8080FF; position:relative ;left:25; top:50; "
         "font-size:12; }</STYLE>"},
        {"click RadioButton51\nset Edit66 menu\nclick Button74",
         "<STYLE>H3.menu {color:#FFFF80; background-color:#8080FF; }</STYLE>"},
        {"click RadioButton51\nset Edit66 menu\nclick Button75", "<H3 CLASS=\"menu\"></H3>"},
        {"click RadioButton54\nclick Button75", "<H6 CLASS=\"StyleName\"></H6>"},
        // Every field in its place, with the last entry of each list.
        {R"(choose ComboBox7 2
choose ComboBox6 1
choose ComboBox2 12
choose ComboBox4 2
choose ComboBox5 8
choose ComboBox11 614
set Edit56 sky.gif
set Edit54 1px
set Edit55 2px
set Edit65 3px
set Edit67 4px
click RadioButton50
set Edit66 wide
click Button74)",
         "<STYLE>H2.wide {color:#FFFF80; position:relative ;left:1000; top:700; font-weight:lighter; "
         "font-style:normal; font-size:72; font-decoration:line-through; border:5px black groove; "
         "background:sky.gif; margin-left:1px; margin-right:2px; margin-top:3px; margin-bottom:4px; "
         "}</STYLE>"},
        // Typed text is never written, and text typed over a selected entry leaves none selected.
        {"set ComboBox7 bolder\nset ComboBox2 9\nset ComboBox11 \"left:1; top:1\"\nclick BitBtn19",
         "<STYLE>Div {color:#FFFF80; background-color:#8080FF; }</STYLE>"},
        {"choose ComboBox6 1\nset ComboBox6 oblique\nchoose ComboBox4 0\nset ComboBox4 \"\"\n"
         "choose ComboBox7 0\nset ComboBox7 bolder\nset ComboBox7 bold\nclick BitBtn19",
         "<STYLE>Div {color:#FFFF80; background-color:#8080FF; }</STYLE>"},
        {"choose ComboBox5 0\nchoose ComboBox5 -1\nclick BitBtn19",
         "<STYLE>Div {color:#FFFF80; background-color:#8080FF; }</STYLE>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commands);
        EXPECT_EQ(folder.drive("start\n" + onSelection(c.commands) + "show text Edit56\nshow boxes\n"),
                  printed(written(c.text) + "text Edit56 = \"BGpic.jpg\"\nboxes =\n"));
    }
}

// The lists open with their captions and nothing selected; typing over an entry leaves none selected.
TEST_F(StyledBlocks, TypingOverAnEntryLeavesNoneSelected) {
    EXPECT_EQ(folder.drive(R"(start
show index ComboBox5
show text ComboBox5
choose ComboBox5 3
show index ComboBox5
show text ComboBox5
set ComboBox5 "5px red"
show index ComboBox5
show text ComboBox5
show items ComboBox5
)"),
              printed(R"(index ComboBox5 = -1
text ComboBox5 = "Border"
index ComboBox5 = 3
text ComboBox5 = "5px red solid"
index ComboBox5 = -1
text ComboBox5 = "5px red"
items ComboBox5 = "2px blue solid" "5px blue solid" "2px red solid" "5px red solid" "2px black solid" "5px black solid" "5px blue groove" "5px red groove" "5px black groove"
)"));
}

// "Write" and "<DIV>" leave a picture field as it is; "Set" and "Style" put it back.
TEST_F(StyledBlocks, OnlyTheStylesPutThePictureFieldBack) {
    EXPECT_EQ(
        folder.drive(R"(start
set Edit56 a.jpg
click Button75
click Button61
show text Edit56
click Button74
show text Edit56
set Edit56 b.jpg
click BitBtn19
show text Edit56
show text Memo1
)"),
        printed("text Edit56 = \"a.jpg\"\ntext Edit56 = \"BGpic.jpg\"\ntext Edit56 = \"BGpic.jpg\"\n"
                "text Memo1 = " +
                scriptText("<H1 CLASS=\"StyleName\"></H1><DIV></DIV><STYLE>H1.StyleName {color:#FFFF80; "
                           "background:a.jpg; }</STYLE><STYLE>Div {color:#FFFF80; background:b.jpg; "
                           "}</STYLE>") +
                "\n"));
}

TEST_F(StyledBlocks, PictureFieldPicksAJpgOnDoubleClick) {
    EXPECT_EQ(folder.drive(R"(start
answer open pics/sky.jpg
dblclick Edit56
show text Edit56
answer open cancel
dblclick Edit56
show text Edit56
show dialogs
show dialog open
)"),
              printed(R"(text Edit56 = "pics/sky.jpg"
text Edit56 = "pics/sky.jpg"
dialogs = "open type=5 title= file=" "open type=5 title= file="
dialog open = type=1 title=""
)"));
}

// ---- Divs: the font family ------------------------------------------------------------------------

// The list holds one entry, the font last accepted; a cancelled dialog still puts the remembered name
// there. The dialog starts on the font last chosen in it.
TEST_F(StyledBlocks, FontFamilyListTakesTheFontOfTheDialog) {
    EXPECT_EQ(folder.drive(R"(start
show items ComboBox3
answer font cancel
dropdown ComboBox3
show items ComboBox3
show index ComboBox3
show text ComboBox3
answer font Arial 12 255 bold
dropdown ComboBox3
show items ComboBox3
show text ComboBox3
answer font cancel
dropdown ComboBox3
show items ComboBox3
choose ComboBox3 0
answer font "Courier New" 10 0
dropdown ComboBox3
show items ComboBox3
show index ComboBox3
show text ComboBox3
show dialogs
click BitBtn19
show text Memo1
show boxes
)"),
              printed(R"(items ComboBox3 =
items ComboBox3 = "MS Sans Serif"
index ComboBox3 = -1
text ComboBox3 = "Font-Family"
items ComboBox3 = "Arial"
text ComboBox3 = "Font-Family"
items ComboBox3 = "Arial"
items ComboBox3 = "Courier New"
index ComboBox3 = 0
text ComboBox3 = "Courier New"
dialogs = "font start=MS Sans Serif 8 0" "font start=MS Sans Serif 8 0" "font start=Arial 12 255 bold" "font start=Arial 12 255 bold"
text Memo1 = "<STYLE>Div {color:#FFFF80; background-color:#8080FF; font-family:Courier New; }</STYLE>"
boxes =
)"));
}

// The text area's "Font" command runs the same dialog: the list's dialog starts on its font.
TEST_F(StyledBlocks, FontDialogIsSharedWithTheTextAreaFont) {
    EXPECT_EQ(folder.drive(R"(start
answer font Georgia 14 0
click Text2
show dialogs
answer font cancel
dropdown ComboBox3
show dialogs
show items ComboBox3
)"),
              printed(R"(dialogs = "font start=MS Sans Serif 8 16777215"
dialogs = "font start=Georgia 14 0"
items ComboBox3 = "MS Sans Serif"
)"));
}

// ---- Divs: the colours in set.ini ----------------------------------------------------------------

// Each swatch writes its own two lines at once, confirmed or cancelled; nothing else in the file
// changes, and a menu setting made before stays pending until the close.
TEST_F(StyledBlocks, SwatchesWriteTheirLinesAtOnceAndNothingElse) {
    settings = withDivisionLines(settings, {"a", "b", "1", "2"});
    folder.write("set.ini", settings);
    const std::string script = "start\nclick CutandPasteforme1\nclick N800x600pixels1\n"
                               "answer color 16713728\nclick Panel25\n" +
                               kShowDivisionColours + "answer color cancel\nclick Panel24\n" +
                               kShowDivisionColours + "show boxes\n";
    const std::string expected = divisionColours("0008FF", "FFFF80", "16713728", "8454143") +
                                 divisionColours("0008FF", "FFFF80", "16713728", "8454143") + "boxes =\n";
    const std::string colourLines = withDivisionLines(settings, {"0008FF", "FFFF80", "16713728", "8454143"});

    EXPECT_EQ(folder.drive(script), printed(expected));
    EXPECT_EQ(folder.read("set.ini"), colourLines);

    // One swatch alone writes only its two lines.
    WorkFolder one;
    one.write("set.ini", settings);
    EXPECT_EQ(one.drive("start\nanswer color 255\nclick Panel24\nshow boxes\n"), printed("boxes =\n"));
    EXPECT_EQ(one.read("set.ini"), withDivisionLines(settings, {"a", "FF0000", "1", "255"}));

    // Closed, the pending menu settings join the colours.
    folder.write("set.ini", settings);
    EXPECT_EQ(folder.drive(script + "close\n"), printed(expected));
    EXPECT_EQ(folder.read("set.ini"), withLine(withLine(colourLines, 1, "800 x 600"), 40, "true"));
}

// A set.ini that cannot be read or written: the error box, the swatch shows the new colour all the
// same, and nothing is written. Selecting the page afterwards finds no colours and says nothing.
TEST(StyledBlocksSettings, SwatchReportsASettingsFileThatCannotBeWritten) {
    enum class Settings { Missing, Folder, Unwritable };
    struct Case {
        Settings settings;
        std::string startBox; // what the start made of the file
        std::string message;
    };
    const Case cases[] = {
        {Settings::Missing, "Cannot open file set.ini.", "Cannot open file set.ini."},
        {Settings::Folder, "Cannot open file set.ini.", "Cannot open file set.ini."},
        {Settings::Unwritable, "'' is not a valid integer value.", "Cannot create file set.ini."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.settings));
        WorkFolder folder;
        if (c.settings == Settings::Missing)
            folder.remove("set.ini");
        else if (c.settings == Settings::Folder)
            folder.makeFolder("set.ini");
        else
            folder.link("set.ini", "/proc/version"); // readable; its folder takes no file, even from root
        const std::string colours = divisionColours("FF0000", "FFFF80", "255", "8454143");
        EXPECT_EQ(folder.drive("start\nshow boxes\nanswer color 255\nclick Panel25\nshow boxes\n" +
                               kShowDivisionColours + "click TabSheet8\nshow boxes\n" + kShowDivisionColours),
                  printed("boxes = " + scriptText("Pagewick: " + c.startBox) + "\nboxes = " +
                          scriptText("Pagewick: " + c.message) + "\n" + colours + "boxes =\n" + colours));
        EXPECT_EQ(folder.exists("set.ini"), c.settings != Settings::Missing);
        EXPECT_EQ(folder.isFolder("set.ini"), c.settings == Settings::Folder);
    }
}

// Selecting the page, by its tab or by the menu, takes the colours set.ini holds; the file is not
// written (its LF line ends would show it).
TEST(StyledBlocksSettings, SelectingThePageRestoresTheColoursOfTheFile) {
    struct Case {
        std::vector<std::string> lines; // 28 to 31
        std::string colours;            // after the page is selected
    };
    const Case cases[] = {
        {{"ABCDEF", "012345", "1193046", "65280"}, divisionColours("ABCDEF", "012345", "1193046", "65280")},
        // Hex texts as they stand; colour numbers only when they are colour numbers.
        {{"not hex", " 1 ", "12.5", "-1"}, divisionColours("not hex", " 1 ", "16744576", "8454143")},
        {{"", "", "", ""}, kDefaultDivisionColours},
        {{"", "000000", "16777216", "0"}, divisionColours("8080FF", "000000", "16744576", "0")},
    };
    for (const bool byMenu : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.lines[0] + (byMenu ? " by the menu" : " by the tab"));
            std::string stored = withDivisionLines(settingsWithLayout("640 x 480"), c.lines);
            for (std::size_t at = 0; (at = stored.find("\r\n", at)) != std::string::npos;)
                stored.erase(at, 1);
            WorkFolder folder;
            folder.write("set.ini", stored);
            EXPECT_EQ(folder.drive("start\n" + kShowDivisionColours +
                                   (byMenu ? "click Divs1\n" : "click TabSheet8\n") +
                                   "show current PageControl1\n" + kShowDivisionColours + "show boxes\n"),
                      printed(kDefaultDivisionColours + "current PageControl1 = TabSheet8\n" + c.colours +
                              "boxes =\n"));
            EXPECT_EQ(folder.read("set.ini"), stored);
        }
    }
}

// A set.ini too short to hold the colour lines leaves the colours as they are.
TEST(StyledBlocksSettings, ShortSettingsFileRestoresNothing) {
    const std::string stored = "[Screen Resolution]\r\n640 x 480\r\n";
    WorkFolder folder;
    folder.write("set.ini", stored);
    EXPECT_EQ(folder.drive("start\nshow boxes\nclick TabSheet8\nshow boxes\n" + kShowDivisionColours),
              printed("boxes = \"Pagewick: '' is not a valid integer value.\"\nboxes =\n" +
                      kDefaultDivisionColours));
    EXPECT_EQ(folder.read("set.ini"), stored);
}

// Colours chosen in one run come back in the next when the page is selected; switching pages within a
// run shows what the swatches wrote.
TEST_F(StyledBlocks, ChosenColoursComeBackInTheNextRun) {
    EXPECT_EQ(folder.drive("start\nclick TabSheet8\nanswer color 65280\nclick Panel25\nanswer color 128\n"
                           "click Panel24\nclick TabSheet1\nclick TabSheet8\n" +
                           kShowDivisionColours),
              printed(divisionColours("00FF00", "800000", "65280", "128")));
    EXPECT_EQ(folder.drive("start\n" + kShowDivisionColours + "click TabSheet8\n" + kShowDivisionColours +
                           "click BitBtn19\nshow text Memo1\n"),
              printed(kDefaultDivisionColours + divisionColours("00FF00", "800000", "65280", "128") +
                      "text Memo1 = " +
                      scriptText("<STYLE>Div {color:#800000; background-color:#00FF00; }</STYLE>") + "\n"));
}

// ---- Slide text ----------------------------------------------------------------------------------

TEST_F(StyledBlocks, MarqueeWritesWhatTheFieldsHold) {
    const std::string head = "<MARQUEE loop=1 SCROLLAMOUNT=";
    const std::string delay = " SCROLLDELAY=20 behavior=slide direction=";
    struct Case {
        std::string commands;
        std::string text;
    };
    const Case cases[] = {
        {"", head + "20" + delay + "left><FONT COLOR = \"000000\">text</MARQUEE>"},
        {"click RadioButton46\nclick RadioButton58",
         head + "5" + delay + "right><FONT COLOR = \"000000\">text</MARQUEE>"},
        {"click RadioButton48\nclick RadioButton60",
         head + "40" + delay + "down><FONT COLOR = \"000000\">text</MARQUEE>"},
        {"click RadioButton48\nchoose ComboBox10 6",
         head + "7" + delay + "left><FONT COLOR = \"000000\">text</MARQUEE>"},
        {"choose ComboBox10 49\nclick RadioButton59",
         head + "50" + delay + "up><FONT COLOR = \"000000\">text</MARQUEE>"},
        {"choose ComboBox8 1\nchoose ComboBox9 1\nclick RadioButton59",
         head + "20" + delay +
             "up><FONT COLOR = \"000000\"><UL TYPE = DISC><LI><H2>text</UL></H2></MARQUEE>"},
        {"choose ComboBox8 2\nchoose ComboBox9 5\nset Edit64 \"\"",
         head + "20" + delay +
             "left><FONT COLOR = \"000000\"><UL TYPE = CIRCLE><LI><H6></UL></H6></MARQUEE>"},
        {"choose ComboBox8 0\nset Edit64 \"Big \\\"news\\\"\"",
         head + "20" + delay +
             "left><FONT COLOR = \"000000\"><UL TYPE = SQUARE><LI>Big \"news\"</UL></MARQUEE>"},
        {"set Edit64 \"\"", head + "20" + delay + "left><FONT COLOR = \"000000\"></MARQUEE>"},
        // Typed text that is no entry of the list is never written.
        {"set ComboBox8 DISC\nset ComboBox9 H1\nset ComboBox10 9",
         head + "20" + delay + "left><FONT COLOR = \"000000\">text</MARQUEE>"},
        {"answer color 16713728\nclick Panel39",
         head + "20" + delay + "left><FONT COLOR = \"0008FF\">text</MARQUEE>"},
        {"answer color 255\nclick Panel39\nanswer color cancel\nclick Panel39",
         head + "20" + delay + "left><FONT COLOR = \"FF0000\">text</MARQUEE>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commands);
        EXPECT_EQ(folder.drive("start\n" + onSelection(c.commands + "\nclick Button60") + "show boxes\n"),
                  printed(written(c.text) + "boxes =\n"));
    }
}

// The marquee's font colour is shown on its panel and kept in no settings file.
TEST_F(StyledBlocks, MarqueeColourStaysOutOfTheSettings) {
    EXPECT_EQ(
        folder.drive("start\nshow color Panel39\nshow text Edit68\nanswer color 16713728\nclick Panel39\n"
                     "show color Panel39\nshow text Edit68\nclose\n"),
        printed("color Panel39 = 0\ntext Edit68 = \"000000\"\ncolor Panel39 = 16713728\n"
                "text Edit68 = \"0008FF\"\n"));
    EXPECT_EQ(folder.read("set.ini"), settings);
}

} // namespace
} // namespace pagewick::e2e
