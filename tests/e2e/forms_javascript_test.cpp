// The FORMS tab with its mail-to and input panels, and the JSCRIPT tab.

#include "drive_harness.h"

#include <gtest/gtest.h>

#include <string>

namespace pagewick::e2e {
namespace {

// A working folder after the setup has been done, so that start is a normal start.
class SnippetTabs : public ::testing::Test {
protected:
    SnippetTabs() { folder.write("set.ini", settingsWithLayout("640 x 480")); }

    // Runs the commands on "(x)" with the "x" selected, then shows the text area and the boxes.
    DriveResult onSelection(const std::string& commands) const {
        return folder.drive("start\nset Memo1 \"(x)\"\nselect Memo1 1 1\n" + commands +
                            "\nshow text Memo1\nshow selection Memo1\nshow boxes\n");
    }

    WorkFolder folder;
};

// What onSelection prints when `written` stands where the "x" was and the caret after it, after the
// lines the commands printed themselves.
DriveResult writtenOnSelection(const std::string& written, const std::string& shown = "") {
    return printed(shown + "text Memo1 = " + scriptText("(" + written + ")") +
                   "\nselection Memo1 = " + std::to_string(1 + written.size()) + " 0\nboxes =\n");
}

struct Case {
    std::string commands, written;
};

TEST_F(SnippetTabs, FormButtonsWriteTheirFieldsVerbatimOverTheSelection) {
    const Case cases[] = {
        {"click Button26", "<INPUT TYPE = Submit VALUE = \"Send\">"},
        {"click Button39", "<INPUT TYPE = Reset VALUE = \"Clear the Form\">"},
        {"click Button62", "</FORM>"},
        {"click Button78", "</SELECT>"},
        {"click Button37", "<SELECT NAME =Name>"},
        {"set Edit27 \" my list \"\nclick Button37", "<SELECT NAME = my list >"},
        {"click Button2", "<OPTION =Name>Display"},
        {"set Edit28 \"\"\nset Edit29 \"\"\nclick Button2", "<OPTION =>"},
        {"set Edit28 \"\\\"v\\\"\"\nset Edit29 \"<B>First</B>\"\nclick Button2",
         "<OPTION =\"v\"><B>First</B>"},
        {"click Button43", "<TEXTAREA NAME = Name ROWS=4 COLS=40></TEXTAREA>"},
        {"set Edit24 \"\"\nset Edit25 many\nset Edit26 \" 9 \"\nclick Button43",
         "<TEXTAREA NAME =  ROWS=many COLS= 9 ></TEXTAREA>"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.commands);
        EXPECT_EQ(onSelection(test.commands), writtenOnSelection(test.written));
    }
}

// "Mail-to <FORM>" only opens the panel; its "OK" writes the form start, closes the panel and shows
// "</FORM>", which "INPUT" had hidden.
TEST_F(SnippetTabs, MailToPanel) {
    EXPECT_EQ(onSelection(R"(show visible Panel19
click Button3
show visible Panel19
show text Edit51
show text Memo1
click BitBtn15
show visible Panel19
show visible Button62
show text Memo1
click Button4
show visible Button62
click Button3
show visible Button62
set Edit51 "me@example.org"
select Memo1 0 0
click BitBtn15
show visible Panel19
show visible Button62
show visible Panel12)"),
              printed(R"out(visible Panel19 = false
visible Panel19 = true
text Edit51 = "yourname@example.com"
text Memo1 = "(x)"
visible Panel19 = false
visible Button62 = true
text Memo1 = "(<FORM METHOD = Post ACTION =mailto:yourname@example.com>)"
visible Button62 = false
visible Button62 = false
visible Panel19 = false
visible Button62 = true
visible Panel12 = true
text Memo1 = "<FORM METHOD = Post ACTION =mailto:me@example.org>(<FORM METHOD = Post ACTION =mailto:yourname@example.com>)"
selection Memo1 = 50 0
boxes =
)out"));
}

// The bounds of the input panel with its height replaced.
std::string withHeight(const std::string& boundsLine, int height) {
    return boundsLine.substr(0, boundsLine.rfind(' ') + 1) + std::to_string(height);
}

// "INPUT" fills the two fields for the kind and opens the panel, hiding "</FORM>"; "OK" writes the
// element, closes the panel and shows "</FORM>" again. Only the Radio kind shows "Checked" and
// "Unchecked", and it makes the panel taller.
TEST_F(SnippetTabs, InputPanelForEachKind) {
    struct Kind {
        std::string button, first, second, written;
        bool radio;
    };
    const Kind kinds[] = {
        {"RadioButton1", "Button text", "OnClick event",
         "<INPUT TYPE =button VALUE = \"Button text\" onClick=\"OnClick event\">", false},
        {"RadioButton2", "Name", "Display", "<INPUT TYPE =text NAME = Name>Display", false},
        {"RadioButton3", "Name", "Display", "<INPUT TYPE =Checkbox NAME = Name>Display", false},
        {"RadioButton4", "Name", "Display", "<INPUT TYPE =Radio NAME = Name VALUE =y>Display", true},
    };
    const std::string panelAtStart = folder.drive("start\nshow bounds Panel12\n").out;
    ASSERT_EQ(panelAtStart.substr(panelAtStart.size() - 4), " 81\n");
    const std::string bounds = panelAtStart.substr(0, panelAtStart.size() - 1);
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.button);
        const std::string radio = kind.radio ? "true" : "false";
        EXPECT_EQ(
            onSelection("show visible RadioButton55\ncheck " + kind.button +
                        "\nclick Button4\nshow text Edit22\nshow text Edit13\nshow visible Panel12\n"
                        "show visible Button62\nshow visible RadioButton55\nshow visible RadioButton56\n"
                        "show bounds Panel12\nclick BitBtn12\nshow visible Panel12\nshow visible Button62\n"
                        "show visible RadioButton55\nshow visible RadioButton56\nshow bounds Panel12"),
            writtenOnSelection(kind.written,
                               "visible RadioButton55 = false\ntext Edit22 = " + scriptText(kind.first) +
                                   "\ntext Edit13 = " + scriptText(kind.second) +
                                   "\nvisible Panel12 = true\nvisible Button62 = false\n"
                                   "visible RadioButton55 = " +
                                   radio + "\nvisible RadioButton56 = " + radio + "\n" +
                                   withHeight(bounds, kind.radio ? 85 : 81) +
                                   "\nvisible Panel12 = false\nvisible Button62 = true\n"
                                   "visible RadioButton55 = false\nvisible RadioButton56 = "
                                   "false\n" +
                                   withHeight(bounds, kind.radio ? 85 : 81) + "\n"));
    }
}

TEST_F(SnippetTabs, InputPanelReadsTheKindAndFieldsAtOk) {
    const Case cases[] = {
        // "Unchecked" for the Radio kind.
        {"check RadioButton4\nclick Button4\ncheck RadioButton56\nclick BitBtn12",
         "<INPUT TYPE =Radio NAME = Name VALUE =n>Display"},
        // The kind is read again at "OK".
        {"click Button4\ncheck RadioButton2\nclick BitBtn12",
         "<INPUT TYPE =text NAME = Button text>OnClick event"},
        {"check RadioButton4\nclick Button4\ncheck RadioButton1\nclick BitBtn12",
         "<INPUT TYPE =button VALUE = \"Name\" onClick=\"Display\">"},
        // A second "INPUT" fills the fields again for the kind selected then.
        {"click Button4\nset Edit22 typed\nset Edit13 typed\ncheck RadioButton3\nclick Button4\nclick "
         "BitBtn12",
         "<INPUT TYPE =Checkbox NAME = Name>Display"},
        // Typed fields are written as they are, empty ones as nothing.
        {"check RadioButton2\nclick Button4\nset Edit22 \" a \\\"b\\\" <c> \"\nset Edit13 \"\"\nclick "
         "BitBtn12",
         "<INPUT TYPE =text NAME =  a \"b\" <c> >"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.commands);
        EXPECT_EQ(onSelection(test.commands), writtenOnSelection(test.written));
    }
}

// The panel keeps its Radio height for the other kinds; the two panels may be open together, the one
// opened last on top.
TEST_F(SnippetTabs, InputPanelKeepsItsTallerHeight) {
    const DriveResult result = folder.drive(R"(start
show bounds Panel12
check RadioButton4
click Button4
click BitBtn12
check RadioButton1
click Button4
show visible RadioButton55
show bounds Panel12
click BitBtn12
show bounds Panel12
show boxes
)");
    const std::string atStart = result.out.substr(0, result.out.find('\n'));
    EXPECT_EQ(result, printed(atStart + "\nvisible RadioButton55 = false\n" + withHeight(atStart, 85) + "\n" +
                              withHeight(atStart, 85) + "\nboxes =\n"));
}

TEST_F(SnippetTabs, JavaScriptButtons) {
    const Case cases[] = {
        {"click Button50", "<SCRIPT>"},      {"click Button53", "</SCRIPT>"},
        {"click Button51", "function (){}"}, {"set Edit36 init\nclick Button51", "function init(){}"},
        {"click Button52", "alert(\"\")"},   {"check RadioButton41\nclick Button52", "while()"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.commands);
        EXPECT_EQ(onSelection(test.commands), writtenOnSelection(test.written));
    }
}

TEST_F(SnippetTabs, StatementOfEachKind) {
    const std::pair<std::string, std::string> kinds[] = {
        {"RadioButton19", "alert(\"Hello\")"},   {"RadioButton20", "document.write(\"Hello\")"},
        {"RadioButton21", "confirm(\"Hello\")"}, {"RadioButton22", "prompt(\"Hello\")"},
        {"RadioButton37", "if(Hello)"},          {"RadioButton38", "else if(Hello)"},
        {"RadioButton39", "else(Hello)"},        {"RadioButton40", "for(Hello)"},
        {"RadioButton41", "while(Hello)"},
    };
    std::string script = "start\nshow checked RadioButton19\nset Edit37 Hello\n";
    std::string expected = "checked RadioButton19 = true\n";
    for (const auto& [button, written] : kinds) {
        script +=
            "set Memo1 \"(x)\"\nselect Memo1 1 1\ncheck " + button + "\nclick Button52\nshow text Memo1\n";
        expected += "text Memo1 = " + scriptText("(" + written + ")") + "\n";
    }
    // A double quote in the text is written as it is.
    script +=
        "check RadioButton20\nset Edit37 \"a \\\"b\\\"\"\nset Memo1 \"\"\nclick Button52\nshow text Memo1\n";
    expected += "text Memo1 = " + scriptText("document.write(\"a \"b\"\")") + "\n";
    EXPECT_EQ(folder.drive(script + "show boxes\n"), printed(expected + "boxes =\n"));
}

} // namespace
} // namespace pagewick::e2e
