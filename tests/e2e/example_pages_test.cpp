// The warning panel through which five tabs ask for whole example pages, the eight pages as the window
// writes them from its fields, and what the requesting tabs write themselves.

#include "drive_harness.h"

#include "examples/example_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pagewick::e2e {
namespace {

// A working folder after the setup has been done, so that start is a normal start.
class ExamplePages : public ::testing::Test {
protected:
    // Each test gets its own folder with the settings file already in it, so every script can
    // begin with a plain `start`.
    ExamplePages() { folder.write("set.ini", settingsWithLayout("640 x 480")); }

    // Every drive, read and write in these tests goes through this one folder, so state written by
    // one script is still there for the next one in the same test.
    WorkFolder folder;
};

// What `show selection Memo1` prints for the caret at the end of the text: a line break counts as one.
std::string caretAtEnd(const std::string& text) {
    // Counts CR LF pairs only, and the search resumes two bytes on, so "\r\n\r\n" counts as two
    // while a lone "\r" or "\n" counts as none. For "a\r\nb" the size is 4 and there is one break,
    // so the caret is printed as 3.
    std::size_t breaks = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++breaks;
    // The two printed numbers are start and length, so a length of 0 is a bare caret with nothing
    // selected.
    return "selection Memo1 = " + std::to_string(text.size() - breaks) + " 0\n";
}

// The fields of the requesting tabs as the window starts with them.
ExamplePageFields startFields() {
    // These must equal the window's own start values. The tests build their expected pages from
    // them with examplePage and compare those pages with what the window writes. Members that are
    // not named here, such as noResize and namedMain, keep their defaults.
    return {
        .frames = {.firstSource = "1st.html",
                   .secondSource = "2nd.html",
                   .split = FrameSplit::Rows,
                   .firstShare = "30",
                   .scrolling = FrameScrolling::Yes},
        .pageSwitch = {"some.htm"},
        .movingPicture = {"some.jpg", "-150", "-150", VerticalDirection::Top, HorizontalDirection::Left},
        .clickText = {"green", "Heading here", "Before-Click text here ", "After-Click text here"},
        .remoteWindow = {"250", "300", kExampleRemotePage, "Add a link message here", kPlaceholderPicture},
        .application = {.id = "oHTA",
                        .name = "MyApp",
                        .border = "thick",
                        .borderStyle = "normal",
                        .caption = true,
                        .icon = "any.ico",
                        .maximizeButton = true,
                        .minimizeButton = true,
                        .showInTaskbar = true,
                        .singleInstance = false,
                        .systemMenu = true,
                        .version = "1.0",
                        .windowState = "normal"},
    };
}

// Each field of every requesting tab changed through the window, and the fields the pages then read.
const std::string kEveryFieldChanged = R"(set Edit35 "left \"a\".htm"
set Edit107 ""
check RadioButton15
set Edit23 "25"
check RadioButton17
check CheckBox6
check CheckBox7
set Edit16 "other 'page'.htm"
set Edit17 "moving.gif"
set Edit18 "-20"
set Edit19 ""
check RadioButton24
check RadioButton26
set Edit48 "#FF0000"
set Edit45 "<b>New</b>"
set Edit46 ""
set Edit49 "say \"hi\""
set Edit94 "640"
set Edit95 "x"
set Edit96 "remote.htm"
set Edit97 "Open it"
set Edit98 "button.jpg"
set Edit99 "app"
set Edit100 ""
choose ComboBox14 1
set ComboBox15 custom
check RadioButton71
set Edit101 "my.ico"
check RadioButton72
check RadioButton75
check RadioButton77
check RadioButton78
check RadioButton81
set Edit102 "2.5"
choose ComboBox16 2
)";

// Mirrors kEveryFieldChanged value for value. If either one changes, the other must change with
// it, or the second pass of EachPageIsWrittenFromTheFieldsAtOk fails. The script strings are
// escaped: `"left \"a\".htm"` arrives in the field as left "a".htm. Values such as "x" for a size
// and "" for a source are kept exactly as typed.
ExamplePageFields changedFields() {
    return {
        .frames = {.firstSource = "left \"a\".htm",
                   .secondSource = "",
                   .split = FrameSplit::Cols,
                   .firstShare = "25",
                   .scrolling = FrameScrolling::No,
                   .noResize = true,
                   .namedMain = true},
        .pageSwitch = {"other 'page'.htm"},
        .movingPicture = {"moving.gif", "-20", "", VerticalDirection::Bottom, HorizontalDirection::Right},
        .clickText = {"#FF0000", "<b>New</b>", "", "say \"hi\""},
        .remoteWindow = {"640", "x", "remote.htm", "Open it", "button.jpg"},
        .application = {.id = "app",
                        .name = "",
                        .border = "dialog window",
                        .borderStyle = "custom",
                        .caption = false,
                        .icon = "my.ico",
                        .maximizeButton = false,
                        .minimizeButton = false,
                        .showInTaskbar = false,
                        .singleInstance = true,
                        .systemMenu = false,
                        .version = "2.5",
                        .windowState = "maximize"},
    };
}

// The button that asks for each page.
struct Request {
    // One of the kind constants. examplePage takes it to build the expected page, and the window
    // shows the same text in Edit93.
    const char* kind;
    // The control that asks for this kind. The tests click it and then confirm with Button80.
    const char* button;
};

// The order matters only because each page replaces the one before it and the expected output is
// built in the same order.
const Request kRequests[] = {
    {kScrollDownKind, "Button77"},   {kMouseOverFrameworkKind, "Button58"},
    {kPageSwitchKind, "Button32"},   {kMovingPictureKind, "Button40"},
    {kFrameKind, "Button49"},        {kApplicationKind, "BitBtn31"},
    {kRemoteWindowKind, "Button84"}, {kClickTextKind, "Button59"},
};

// Every page asked for and confirmed, each in place of the one before; then the same with every field
// changed. The page replaces the whole text, the caret stands at its end, the panel hides, and the kind
// stays in its field.
TEST_F(ExamplePages, EachPageIsWrittenFromTheFieldsAtOk) {
    // Starts with other text and a non-empty selection, so the first page shows that it replaces
    // the whole text and not just the selection.
    std::string script = "start\nset Memo1 \"old text\"\nselect Memo1 2 3\n";
    // Collects the expected lines in the same order as the show commands added to the script.
    std::string expected;
    // The field changes are appended once, before the second pass, so all eight requests of that
    // pass read the changed fields.
    for (const bool changed : {false, true}) {
        if (changed)
            script += kEveryFieldChanged;
        // The expected text comes from the same library function the window uses, so this checks
        // that the two agree. PagesWithTheStartValues pins some of the literal text.
        const ExamplePageFields fields = changed ? changedFields() : startFields();
        for (const auto& [kind, button] : kRequests) {
            // The request shows the panel, Button80 confirms it, and four show commands then
            // report text, caret, panel and kind.
            script += std::string("click ") + button +
                      "\nclick Button80\nshow text Memo1\nshow selection Memo1\nshow visible Panel50\n"
                      "show text Edit93\n";
            // Built from the fields of the current pass, which are the start values on the first
            // pass and the changed ones on the second.
            const std::string page = examplePage(kind, fields)->text;
            // After OK the caret sits at the end of the new page, the panel is hidden and Edit93
            // still holds the kind.
            expected += "text Memo1 = " + scriptText(page) + "\n" + caretAtEnd(page) +
                        "visible Panel50 = false\ntext Edit93 = " + scriptText(kind) + "\n";
        }
    }
    // The final empty `boxes =` shows that none of the sixteen requests raised a message box.
    EXPECT_EQ(folder.drive(script + "show boxes\n"), printed(expected + "boxes =\n"));
}

// The pages with the start values, written out where a tab's fields shape them.
TEST_F(ExamplePages, PagesWithTheStartValues) {
    // Returns the line at a zero-based index, splitting on CR LF. For "a\r\nb\r\nc" and index 1,
    // the start becomes 1 + 2 = 3, the next break is at 4, and the result is "b".
    const auto lineOf = [](const std::string& page, int index) {
        std::size_t start = 0;
        for (int i = 0; i < index; ++i)
            start = page.find("\r\n", start) + 2;
        return page.substr(start, page.find("\r\n", start) - start);
    };
    // Each call starts the window afresh in the same folder and returns only the printed output,
    // so the result is compared with a raw "text Memo1 = ...\n" string.
    const auto written = [this](const char* button) {
        const DriveResult result =
            folder.drive(std::string("start\nclick ") + button + "\nclick Button80\nshow text Memo1\n");
        return result.out;
    };
    // Rows split with a 30 share gives "ROWS =30%,*", and the Yes scrolling value appears on both
    // frames.
    EXPECT_EQ(written("Button49"),
              "text Memo1 = " +
                  scriptText("<HTML><HEAD>\r\n<FRAMESET ROWS =30%,*>\r\n<FRAME SRC =1st.html\r\n"
                             "SCROLLING = YES><FRAME SRC =2nd.html SCROLLING = YES>\r\n"
                             "</FRAMESET>\r\n</HEAD></HTML>") +
                  "\n");
    // The three click-text values and the colour are placed into the script and body exactly as
    // the start fields hold them.
    EXPECT_EQ(
        written("Button59"),
        "text Memo1 = " +
            scriptText("<HTML><HEAD><SCRIPT LANGUAGE=\"JScript\">function changeMe(){document.all.MyHeading."
                       "style.color = \"green\";    document.all.MyText.innerText = \"After-Click text "
                       "here\";}</SCRIPT><BODY onclick=\"changeMe()\"><H3 ID=MyHeading>Heading here</H3><P "
                       "ID=MyText>Before-Click text here </P></BODY></HTML>") +
            "\n");
    // The application page is compared by lines first, so a difference points at the setting that
    // caused it.
    const std::string application = examplePage(kApplicationKind, startFields())->text;
    // Index 10 is the eleventh line, and singleInstance false is written as "no".
    EXPECT_EQ(lineOf(application, 10), "  SINGLEINSTANCE=\"no\"");
    // Index 5 is the sixth line. That is the line SaveOffersTheApplicationTypeForTheCaptionLine
    // checks when choosing the save type.
    EXPECT_EQ(lineOf(application, 5), "  CAPTION=\"yes\"");
    EXPECT_EQ(written("BitBtn31"), "text Memo1 = " + scriptText(application) + "\n");
    // With the placeholder picture the link shows its message text rather than an image.
    const std::string remote = examplePage(kRemoteWindowKind, startFields())->text;
    EXPECT_EQ(lineOf(remote, 8), "<A HREF = \"javascript:makeRemote()\">Add a link message here</A>");
    EXPECT_EQ(written("Button84"), "text Memo1 = " + scriptText(remote) + "\n");
}

// Before any request Edit93 shows its own name. Button81 hides the panel but leaves the kind, the
// text and the selection as they were, and shows no box.
TEST_F(ExamplePages, RequestShowsTheWarningAndCancelChangesNothing) {
    EXPECT_EQ(folder.drive(R"(start
show visible Panel50
show text Edit93
set Memo1 "my page"
select Memo1 1 3
click Button49
show visible Panel50
show text Edit93
show text Memo1
show selection Memo1
click Button81
show visible Panel50
show text Edit93
show text Memo1
show selection Memo1
show boxes
)"),
              printed(R"(visible Panel50 = false
text Edit93 = "Edit93"
visible Panel50 = true
text Edit93 = "FRAME"
text Memo1 = "my page"
selection Memo1 = 1 3
visible Panel50 = false
text Edit93 = "FRAME"
text Memo1 = "my page"
selection Memo1 = 1 3
boxes =
)"));
}

// A second request while the panel shows only changes the kind.
TEST_F(ExamplePages, TwoRequestsInARowWriteTheSecondKind) {
    // The second click swaps the kind while the panel stays up, and OK then writes the mouse-over
    // framework page instead of the scroll-down one.
    EXPECT_EQ(folder.drive("start\nclick Button77\nclick Button58\nshow visible Panel50\nshow text Edit93\n"
                           "click Button80\nshow text Memo1\n"),
              printed("visible Panel50 = true\ntext Edit93 = \"F\"\ntext Memo1 = " +
                      scriptText(mouseOverFrameworkPage()) + "\n"));
}

// The panel is not modal: a field changed after the request still counts.
TEST_F(ExamplePages, ThePageReadsTheFieldsAtOkNotAtTheRequest) {
    // Edit16 is the page-switch field, so the page is built from "later.htm" even though that
    // value was set after the request.
    EXPECT_EQ(
        folder.drive("start\nclick Button32\nset Edit16 \"later.htm\"\nclick Button80\nshow text Memo1\n"),
        printed("text Memo1 = " + scriptText(pageSwitchPage({"later.htm"})) + "\n"));
}

// With no kind requested, OK leaves the text, the selection and Edit93 untouched and shows no box.
TEST_F(ExamplePages, OkBeforeAnyRequestOnlyHidesThePanel) {
    EXPECT_EQ(folder.drive(R"(start
set Memo1 "my page"
select Memo1 2 2
click Button80
show text Memo1
show selection Memo1
show visible Panel50
show text Edit93
show boxes
)"),
              printed(R"(text Memo1 = "my page"
selection Memo1 = 2 2
visible Panel50 = false
text Edit93 = "Edit93"
boxes =
)"));
}

// A chosen picture makes the link a picture once: the field shows the placeholder again afterwards.
TEST_F(ExamplePages, RemotePageSetsThePictureFieldBack) {
    // A copy of the start fields with only the picture changed, so the expected page differs from
    // the start page in the link alone.
    ExamplePageFields fields = startFields();
    fields.remoteWindow.picture = "shots/button.jpg";
    const std::string withPicture = remoteWindowPage(fields.remoteWindow);
    // With a picture, the link wraps an IMG tag in place of the message text.
    EXPECT_NE(
        withPicture.find("<A HREF = \"javascript:makeRemote()\"><IMG SRC=\"shots/button.jpg\"></A>\r\n"),
        std::string::npos);
    // The queued answer feeds the open dialog that the double-click on Edit98 brings up (type 5).
    // The first page uses that picture. Edit98 then shows the placeholder again, so the second
    // request writes the start page.
    EXPECT_EQ(folder.drive(R"(start
answer open shots/button.jpg
dblclick Edit98
show dialogs
click Button84
click Button80
show text Memo1
show text Edit98
click Button84
click Button80
show text Memo1
)"),
              printed("dialogs = \"open type=5 title= file=\"\ntext Memo1 = " + scriptText(withPicture) +
                      "\ntext Edit98 = " + scriptText(kPlaceholderPicture) +
                      "\ntext Memo1 = " + scriptText(remoteWindowPage(startFields().remoteWindow)) + "\n"));
}

// A page written is a change of the text: New asks before it is lost.
TEST_F(ExamplePages, AWrittenPageIsUnsavedText) {
    // The first New is cancelled and keeps the written page. The second is discarded and empties
    // the text.
    EXPECT_EQ(folder.drive(R"(start
click Button77
click Button80
answer ask cancel
click New1
show text Memo1
answer ask discard
click New1
show text Memo1
)"),
              printed("text Memo1 = " + scriptText(scrollDownPage()) + "\ntext Memo1 = \"\"\n"));
}

// What the requesting tabs write themselves, at the caret.
struct Writing {
    // One or more script lines, run after "x" is selected inside "(x)".
    std::string commands;
    // The text expected in place of the selected x. Every entry is a single ASCII line, so its
    // byte size is also the caret offset.
    std::string written;
};

// All entries run in one session in this order, so later entries depend on fields set by earlier
// ones. For example, Edit4 "a b.jpg" carries into the next entry, and Edit50 12 makes every later
// name toc12. ReminderShowsUntilSuppressed reads the entry at index 8 (Button57 with start
// values), so inserting entries before it changes that test.
const Writing kWritings[] = {
    {"click Button76", R"w(<META NAME="description" CONTENT="Words, Words">)w"},
    {"click Button67", R"w(<MULTICOL COLS="2" GUTTER="20">)w"},
    {"click Button68", "</MULTICOL>"},
    {"click Button66", R"w(<EMBED SRC = "Somesound.wav" HIDDEN=TRUE AUTOSTART=TRUE NAME="" MASTERSOUND>)w"},
    {"click Button47", "<FRAME SRC =2nd.html SCROLLING = YES>"},
    {"click Button41", R"w(<IMG SRC="some.jpg" Style="filter:)w"},
    {"click Button56", R"w(    toc1off = new Image(50,50);    toc1off.src = "some.jpg";)w"},
    {"click Button55", R"w(    toc1on = new Image(50,50);    toc1on.src = "some2.jpg";)w"},
    {"click Button57",
     R"w(<A HREF="some.htm" onMouseover="img_act('toc1')" onMouseout="img_inact('toc1')" )w"
     R"w(TARGET=_self><IMG SRC="some.jpg" NAME="toc1" BORDER=0 HEIGHT=50 WIDTH=50><BR></A>)w"},
    // With fields changed.
    {"check RadioButton66\nset Edit70 \"\"\nclick Button76", R"w(<META NAME="keywords" CONTENT="">)w"},
    {"set Edit73 3\nset Edit74 \"\"\nclick Button67", R"w(<MULTICOL COLS="3" GUTTER="">)w"},
    {"set Edit60 \"\"\ncheck RadioButton43\ncheck RadioButton45\nclick Button66",
     R"w(<EMBED SRC = "" HIDDEN=FALSE AUTOSTART=FALSE NAME="" MASTERSOUND>)w"},
    {"check CheckBox6\ncheck CheckBox7\ncheck RadioButton17\nclick Button47",
     "<FRAME SRC =2nd.html Name = main  NORESIZE  SCROLLING = NO>"},
    {"choose ComboBox1 1\nclick Button41", R"w(<IMG SRC="some.jpg" Style="filter:alpha(opacity=50)">)w"},
    {"choose ComboBox1 13\nset Edit4 \"a b.jpg\"\nclick Button41",
     R"w(<IMG SRC="a b.jpg" Style="filter:shadow(color=gray,direction=145)">)w"},
    // Text typed into the filter list is not an entry.
    {"choose ComboBox1 -1\nset ComboBox1 \"gray\\\">\"\nclick Button41",
     R"w(<IMG SRC="a b.jpg" Style="filter:)w"},
    {"set Edit50 12\nset Edit44 10\nset Edit47 20\nset Edit41 \"over.gif\"\nclick Button55",
     R"w(    toc12on = new Image(10,20);    toc12on.src = "over.gif";)w"},
    {"set Edit42 \"x.gif\"\ncheck RadioButton64\nset Edit43 \"\"\nclick Button57",
     R"w(<A HREF="" onMouseover="img_act('toc12')" onMouseout="img_inact('toc12')" )w"
     R"w(TARGET=_blank><IMG SRC="x.gif" NAME="toc12" BORDER=0 HEIGHT=10 WIDTH=20><BR></A>)w"},
    {"check RadioButton62\nclick Button57",
     R"w(<A HREF="" onMouseover="img_act('toc12')" onMouseout="img_inact('toc12')" )w"
     R"w(TARGET=_parent><IMG SRC="x.gif" NAME="toc12" BORDER=0 HEIGHT=10 WIDTH=20><BR></A>)w"},
    {"click Button56", R"w(    toc12off = new Image(10,20);    toc12off.src = "x.gif";)w"},
};

// Each writes in place of the selection of "(x)", the caret after it.
TEST_F(ExamplePages, TabsWriteAtTheCaret) {
    // The text is reset before each entry, but the fields are not.
    std::string script = "start\n";
    std::string expected;
    for (const auto& [commands, written] : kWritings) {
        // Selecting 1 1 in "(x)" covers the x, so the writing replaces it and keeps the
        // parentheses.
        script +=
            "set Memo1 \"(x)\"\nselect Memo1 1 1\n" + commands + "\nshow text Memo1\nshow selection Memo1\n";
        // The caret lands after the writing. For "</MULTICOL>" (11 bytes) that is 1 + 11 = 12.
        expected += "text Memo1 = " + scriptText("(" + written + ")") +
                    "\nselection Memo1 = " + std::to_string(1 + written.size()) + " 0\n";
    }
    // The reminder panel shown by some buttons is not a message box, so the box list stays empty.
    EXPECT_EQ(folder.drive(script + "show boxes\n"), printed(expected + "boxes =\n"));
}

// "Pic1", "Pic2" and "Link" show the reminder until it is closed with its box ticked.
TEST_F(ExamplePages, ReminderShowsUntilSuppressed) {
    // Button1 closes the reminder. Ticking CheckBox9 before closing stops it for Button55 and
    // Button57. The reminder never blocks the writing: all four pieces build up at the caret.
    EXPECT_EQ(folder.drive(R"(start
show visible Panel44
click Button56
show visible Panel44
click Button1
show visible Panel44
click Button57
show visible Panel44
check CheckBox9
click Button1
show visible Panel44
click Button55
show visible Panel44
click Button57
show visible Panel44
show text Memo1
)"),
              printed("visible Panel44 = false\nvisible Panel44 = true\nvisible Panel44 = false\n"
                      "visible Panel44 = true\nvisible Panel44 = false\nvisible Panel44 = false\n"
                      "visible Panel44 = false\ntext Memo1 = " +
                      scriptText("    toc1off = new Image(50,50);    toc1off.src = \"some.jpg\";" +
                                 std::string(kWritings[8].written) +
                                 "    toc1on = new Image(50,50);    toc1on.src = \"some2.jpg\";" +
                                 kWritings[8].written) +
                      "\n"));
}

// The flag lasts only while the program runs.
TEST_F(ExamplePages, ReminderShowsAgainAfterTheNextStart) {
    // The discard answer is needed because Button56 wrote text and close would otherwise ask about
    // it. After the next start the reminder shows again and CheckBox9 starts unticked.
    EXPECT_EQ(folder.drive("start\ncheck CheckBox9\nclick Button1\nclick Button56\nshow visible "
                           "Panel44\nanswer ask discard\nclose\n"
                           "start\nclick Button56\nshow visible Panel44\nshow checked CheckBox9\n"),
              printed("visible Panel44 = false\nvisible Panel44 = true\nchecked CheckBox9 = false\n"));
}

// The label only shows a message box. The text stays empty.
TEST_F(ExamplePages, HintLabelShowsAMessage) {
    EXPECT_EQ(
        folder.drive("start\nclick Label71\nshow boxes\nshow text Memo1\n"),
        printed("boxes = \"Pagewick: This Tag only works in Netscape Navigator\"\ntext Memo1 = \"\"\n"));
}

// The file type each file field's double-click selects: 1 ("HTML") where the field names none.
TEST_F(ExamplePages, FileFieldsPickWithTheirFileTypes) {
    // Each field name paired with the file type its open dialog is expected to use.
    const std::pair<const char*, int> fields[] = {
        {"Edit35", 1}, {"Edit107", 1}, {"Edit60", 7}, {"Edit4", 5},  {"Edit16", 1}, {"Edit17", 1},
        {"Edit42", 5}, {"Edit41", 5},  {"Edit43", 1}, {"Edit96", 1}, {"Edit98", 5}, {"Edit101", 8},
    };
    // Each field is picked twice: once with a file and once with a cancelled dialog.
    std::string script = "start\n";
    std::string expected;
    for (const auto& [field, type] : fields) {
        script += std::string("answer open \"/x/") + field + ".f\"\ndblclick " + field + "\nshow text " +
                  field + "\nanswer open cancel\ndblclick " + field + "\nshow text " + field +
                  "\nshow dialogs\n";
        // A cancelled pick leaves the first path in place, so the same line is expected twice.
        const std::string picked = "text " + std::string(field) + " = \"/x/" + field + ".f\"\n";
        // Each `show dialogs` lists only the dialogs since the one before it, so every field
        // contributes exactly its two open dialogs.
        expected += picked + picked + "dialogs = \"open type=" + std::to_string(type) +
                    " title= file=\" \"open type=" + std::to_string(type) + " title= file=\"\n";
    }
    // Edit101 last used type 8, yet the dialog reports type 1 at the end, so no field's type is
    // left behind.
    EXPECT_EQ(folder.drive(script + "show dialog open\n"),
              printed(expected + "dialog open = type=1 title=\"\"\n"));
}

// Checking one radio button of a group unchecks only the others of its group.
TEST_F(ExamplePages, EveryRadioGroupIsExclusive) {
    // The first name of each group is the one checked at start, which is why some groups list the
    // higher number first.
    const std::vector<std::vector<std::string>> groups = {
        {"RadioButton65", "RadioButton66"},
        {"RadioButton14", "RadioButton15"},
        {"RadioButton16", "RadioButton17", "RadioButton18"},
        {"RadioButton42", "RadioButton43"},
        {"RadioButton44", "RadioButton45"},
        {"RadioButton23", "RadioButton24"},
        {"RadioButton25", "RadioButton26"},
        {"RadioButton61", "RadioButton62", "RadioButton63", "RadioButton64"},
        {"RadioButton70", "RadioButton71"},
        {"RadioButton73", "RadioButton72"},
        {"RadioButton74", "RadioButton75"},
        {"RadioButton76", "RadioButton77"},
        {"RadioButton79", "RadioButton78"},
        {"RadioButton80", "RadioButton81"},
    };
    // The first of each group is checked at start; each group's last is checked, then each group's first
    // again.
    std::string script = "start\n";
    std::string expected;
    // Pass 0 checks each group's last button and pass 1 checks its first. The checks are shown
    // only after every group has been set, so a check that leaked into another group would show.
    for (const std::size_t chosen : {std::size_t{0}, std::size_t{1}}) {
        for (const auto& group : groups)
            script += "check " + (chosen == 0 ? group.back() : group.front()) + "\n";
        for (const auto& group : groups) {
            for (std::size_t i = 0; i < group.size(); ++i) {
                script += "show checked " + group[i] + "\n";
                // The index of the button expected to be checked in this pass.
                const std::size_t checked = chosen == 0 ? group.size() - 1 : 0;
                expected += "checked " + group[i] + " = " + (i == checked ? "true" : "false") + "\n";
            }
        }
    }
    // No boxes are shown here, so only the checked lines are compared.
    EXPECT_EQ(folder.drive(script), printed(expected));
}

} // namespace
} // namespace pagewick::e2e
