/*
 * Tests the functions behind a forms tab that build HTML form snippets as Pieces, string sequences
 * whose join is the inserted text, and the panel state that decides which panels and buttons show
 * after each command. Most cases check the exact pieces, including empty values and values holding
 * quotes or angle brackets, which pass through unescaped. One test joins the pieces into full
 * text, another checks the values prefilled for each input kind, and the last applies sequences of
 * commands to a default FormsPanels.
 */
#include "tabs/forms.h"

#include <gtest/gtest.h>

#include <functional>

namespace pagewick {
namespace {

TEST(FormsTab, FixedElements) {
    // Fixed elements take no input, so each one is a single piece.
    const std::pair<Pieces, Pieces> cases[] = {
        {submitButton(), {"<INPUT TYPE = Submit VALUE = \"Send\">"}},
        {resetButton(), {"<INPUT TYPE = Reset VALUE = \"Clear the Form\">"}},
        {formEnd(), {"</FORM>"}},
        {selectEnd(), {"</SELECT>"}},
    };
    for (const auto& [actual, expected] : cases) {
        // The first expected piece is streamed so that a failure names the element.
        EXPECT_EQ(actual, expected) << expected.front();
    }
}

TEST(FormsTab, SelectStartWritesTheListName) {
    struct Case {
        std::string name;
        Pieces expected;
    };
    // The name always goes in as its own piece, unchanged, between the fixed parts, so an empty
    // name still gives three pieces.
    const Case cases[] = {
        {"Name", {"<SELECT NAME =", "Name", ">"}},
        {"colours", {"<SELECT NAME =", "colours", ">"}},
        {"", {"<SELECT NAME =", "", ">"}},
        {" \"a b\" <i>", {"<SELECT NAME =", " \"a b\" <i>", ">"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(selectStart(c.name), c.expected) << c.name;
    }
}

TEST(FormsTab, OptionWritesValueThenDisplay) {
    struct Case {
        OptionFields fields;
        Pieces expected;
    };
    // The value piece comes before the closing ">", and the display text follows it as the last
    // piece.
    const Case cases[] = {
        {{"Name", "Display"}, {"<OPTION =", "Name", ">", "Display"}},
        {{"red", "Red colour"}, {"<OPTION =", "red", ">", "Red colour"}},
        {{"", ""}, {"<OPTION =", "", ">", ""}},
        {{"\"v\"", "<B>shown</B> "}, {"<OPTION =", "\"v\"", ">", "<B>shown</B> "}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(selectOption(c.fields), c.expected) << c.fields.value;
    }
}

TEST(FormsTab, TextAreaWritesNameRowsAndCols) {
    struct Case {
        TextAreaFields fields;
        Pieces expected;
    };
    // ROWS and COLS are passed as text, not numbers, so "x" and " 4 " go through as typed.
    const Case cases[] = {
        {{"Name", "4", "40"}, {"<TEXTAREA NAME = ", "Name", " ROWS=", "4", " COLS=", "40", "></TEXTAREA>"}},
        {{"notes", "10", "x"}, {"<TEXTAREA NAME = ", "notes", " ROWS=", "10", " COLS=", "x", "></TEXTAREA>"}},
        {{"", "", ""}, {"<TEXTAREA NAME = ", "", " ROWS=", "", " COLS=", "", "></TEXTAREA>"}},
        {{"\"n\"", " 4 ", "'40'"},
         {"<TEXTAREA NAME = ", "\"n\"", " ROWS=", " 4 ", " COLS=", "'40'", "></TEXTAREA>"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textArea(c.fields), c.expected) << c.fields.name;
    }
}

TEST(FormsTab, MailToFormWritesTheAddress) {
    struct Case {
        std::string address;
        Pieces expected;
    };
    // The first case shows that kMailToPlaceholder holds the address that is prefilled.
    const Case cases[] = {
        {kMailToPlaceholder, {"<FORM METHOD = Post ACTION =mailto:", "yourname@example.com", ">"}},
        {"me@host.org", {"<FORM METHOD = Post ACTION =mailto:", "me@host.org", ">"}},
        {"", {"<FORM METHOD = Post ACTION =mailto:", "", ">"}},
        {"a\"b\" >", {"<FORM METHOD = Post ACTION =mailto:", "a\"b\" >", ">"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mailToForm(c.address), c.expected) << c.address;
    }
}

TEST(FormsTab, InputElementFollowsTheKindReadAtOk) {
    struct Case {
        InputFields fields;
        Pieces expected;
    };
    // Button puts its text and event inside quoted VALUE and onClick; text and checkbox put the
    // name before ">" and the display after it; radio adds VALUE =y when Checked and n when
    // Unchecked. The identical button cases show RadioStart is ignored for button.
    const Case cases[] = {
        {{InputKind::Button, "Button text", "OnClick event", RadioStart::Checked},
         {"<INPUT TYPE =", "button VALUE = \"", "Button text", "\" onClick=\"", "OnClick event", "\">"}},
        {{InputKind::Button, "Go", "alert('hi')", RadioStart::Unchecked},
         {"<INPUT TYPE =", "button VALUE = \"", "Go", "\" onClick=\"", "alert('hi')", "\">"}},
        {{InputKind::Text, "Name", "Display", RadioStart::Unchecked},
         {"<INPUT TYPE =", "text NAME = ", "Name", ">", "Display"}},
        {{InputKind::Checkbox, "Name", "Display", RadioStart::Checked},
         {"<INPUT TYPE =", "Checkbox NAME = ", "Name", ">", "Display"}},
        {{InputKind::Radio, "Name", "Display", RadioStart::Checked},
         {"<INPUT TYPE =", "Radio NAME = ", "Name", " VALUE =", "y>", "Display"}},
        {{InputKind::Radio, "Name", "Display", RadioStart::Unchecked},
         {"<INPUT TYPE =", "Radio NAME = ", "Name", " VALUE =", "n>", "Display"}},
        {{InputKind::Button, "", "", RadioStart::Checked},
         {"<INPUT TYPE =", "button VALUE = \"", "", "\" onClick=\"", "", "\">"}},
        {{InputKind::Radio, "", "", RadioStart::Checked},
         {"<INPUT TYPE =", "Radio NAME = ", "", " VALUE =", "y>", ""}},
        {{InputKind::Text, "\"q\" <x>", " label ", RadioStart::Checked},
         {"<INPUT TYPE =", "text NAME = ", "\"q\" <x>", ">", " label "}},
        {{InputKind::Button, "say \"hi\"", "f(\"x\")", RadioStart::Checked},
         {"<INPUT TYPE =", "button VALUE = \"", "say \"hi\"", "\" onClick=\"", "f(\"x\")", "\">"}},
    };
    for (const auto& c : cases) {
        // On failure the whole expected text is streamed, as joined() builds it.
        EXPECT_EQ(inputElement(c.fields), c.expected) << joined(c.expected);
    }
}

TEST(FormsTab, ResultsWithThePrefilledValues) {
    // Calls with three fields and no RadioStart give VALUE =y for radio, so the omitted field
    // starts as Checked; an empty option joins to "<OPTION =>".
    const std::pair<Pieces, std::string> cases[] = {
        {selectStart("Name"), "<SELECT NAME =Name>"},
        {selectOption({"Name", "Display"}), "<OPTION =Name>Display"},
        {selectOption({"", ""}), "<OPTION =>"},
        {textArea({"Name", "4", "40"}), "<TEXTAREA NAME = Name ROWS=4 COLS=40></TEXTAREA>"},
        {inputElement({InputKind::Button, "Button text", "OnClick event"}),
         "<INPUT TYPE =button VALUE = \"Button text\" onClick=\"OnClick event\">"},
        {inputElement({InputKind::Text, "Name", "Display"}), "<INPUT TYPE =text NAME = Name>Display"},
        {inputElement({InputKind::Checkbox, "Name", "Display"}), "<INPUT TYPE =Checkbox NAME = Name>Display"},
        {inputElement({InputKind::Radio, "Name", "Display"}),
         "<INPUT TYPE =Radio NAME = Name VALUE =y>Display"},
        {inputElement({InputKind::Radio, "Name", "Display", RadioStart::Unchecked}),
         "<INPUT TYPE =Radio NAME = Name VALUE =n>Display"},
    };
    for (const auto& [pieces, expected] : cases) {
        EXPECT_EQ(joined(pieces), expected);
    }
}

TEST(FormsTab, InputPrefillFollowsTheKind) {
    // Only Button gets its own prefill; the other three kinds share "Name" and "Display".
    const std::pair<InputKind, InputPrefill> cases[] = {
        {InputKind::Button, {"Button text", "OnClick event"}},
        {InputKind::Text, {"Name", "Display"}},
        {InputKind::Checkbox, {"Name", "Display"}},
        {InputKind::Radio, {"Name", "Display"}},
    };
    for (const auto& [kind, expected] : cases) {
        EXPECT_EQ(inputPrefill(kind), expected) << expected.first;
    }
}

TEST(FormsTab, PanelsAndTheirButtonsAfterEachCommand) {
    using Step = std::function<FormsPanels(FormsPanels)>;
    const Step mailTo = afterMailToButton;
    const Step mailToOk = afterMailToOk;
    const Step inputOk = afterInputOk;
    // afterInputButton also needs the kind, so the lambda binds it to fit the one-argument Step.
    const auto input = [](InputKind kind) {
        return Step([kind](FormsPanels p) { return afterInputButton(p, kind); });
    };
    // Traced from the cases: radio raises the input panel height from 81 to 85 and later commands
    // keep 85; Checked/Unchecked shows after INPUT radio, stays through INPUT button and hides
    // after OK; "</FORM>" hides while the input panel opens, and shows again after either OK.
    struct Case {
        std::string name;
        std::vector<Step> steps;
        FormsPanels expected;
    };
    // Fields: mail-to panel, input panel, input panel height, Checked/Unchecked, "</FORM>".
    const Case cases[] = {
        {"start", {}, {false, false, 81, false, true}},
        {"mail-to", {mailTo}, {true, false, 81, false, true}},
        {"mail-to OK", {mailTo, mailToOk}, {false, false, 81, false, true}},
        {"INPUT button", {input(InputKind::Button)}, {false, true, 81, false, false}},
        {"INPUT text", {input(InputKind::Text)}, {false, true, 81, false, false}},
        {"INPUT checkbox", {input(InputKind::Checkbox)}, {false, true, 81, false, false}},
        {"INPUT radio", {input(InputKind::Radio)}, {false, true, 85, true, false}},
        {"INPUT radio, OK", {input(InputKind::Radio), inputOk}, {false, false, 85, false, true}},
        {"radio used, INPUT text",
         {input(InputKind::Radio), inputOk, input(InputKind::Text)},
         {false, true, 85, false, false}},
        {"INPUT radio, INPUT button",
         {input(InputKind::Radio), input(InputKind::Button)},
         {false, true, 85, true, false}},
        {"mail-to while INPUT is open", {input(InputKind::Text), mailTo}, {true, true, 81, false, false}},
        {"mail-to OK while INPUT is open",
         {input(InputKind::Text), mailTo, mailToOk},
         {false, true, 81, false, true}},
        {"both OK", {input(InputKind::Radio), mailTo, mailToOk, inputOk}, {false, false, 85, false, true}},
    };
    for (const auto& c : cases) {
        // A default FormsPanels is the "start" state, with both panels closed, height 81 and
        // "</FORM>" shown.
        FormsPanels panels;
        for (const auto& step : c.steps)
            panels = step(panels);
        EXPECT_EQ(panels, c.expected) << c.name;
    }
}

} // namespace
} // namespace pagewick
