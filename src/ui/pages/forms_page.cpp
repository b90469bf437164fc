/*
 * Builds the form tab, whose buttons insert form element pieces into the main text from the field
 * values at the moment of the click. Two hidden panels, one for the mail-to address and one for
 * input elements, follow the panels_ state. Each click computes the next state from panels_
 * through a transition function, and the show lambda applies it to the widgets. The INPUT button
 * prefills the input panel's two fields for the checked kind, and that panel's "OK" inserts the
 * element.
 */
#include "ui/pages/forms_page.h"

#include "document/main_text.h"
#include "ui/kit/fields.h"
#include "ui/kit/widgets.h"

#include <QPushButton>
#include <QRadioButton>

namespace pagewick {

namespace {

constexpr char kPage[] = "TabSheet2";

constexpr ControlDecl button(const char* name, Bounds at, const char* caption) {
    return rows::button(name, kPage, at, caption);
}

// Fields are all 21 pixels high.
constexpr ControlDecl field(const char* name, int left, int top, int width, const char* text) {
    return rows::field(name, kPage, {left, top, width, 21}, text);
}

// A label stands level with the text of the field beside it.
constexpr ControlDecl label(const char* name, int left, int top, int width, const char* caption) {
    // The label is 3 pixels lower than its field's top: a field at top 116 gets a label at 119.
    return rows::label(name, kPage, {left, top + 3, width, 16}, caption);
}

constexpr ControlDecl inputKind(const char* name, int left, int top, int width, const char* caption) {
    return rows::radio(name, kPage, {left, top, width, 17}, caption);
}

// Both panels lie over the input kinds and the "Text Area" row; each opens on top of the other.
constexpr Bounds panelAt(int height) {
    // Both panels share left 4 and top 30; only their heights differ (57 for the mail-to panel,
    // kInputPanelHeight for the input panel).
    return {4, 30, 189, height};
}

// clang-format off
constexpr ControlDecl kControls[] = {
    button("Button3", {4, 6, 97, 21}, "Mail-to <FORM>"),
    button("Button26", {104, 6, 43, 21}, "Send"),
    button("Button39", {150, 6, 43, 21}, "Clear"),

    button("Button4", {4, 34, 57, 21}, "INPUT"),
    inputKind("RadioButton1", 68, 32, 60, "Button").checkedAtStart(),
    inputKind("RadioButton2", 130, 32, 60, "Text"),
    inputKind("RadioButton3", 68, 52, 62, "Checkbox"),
    inputKind("RadioButton4", 130, 52, 60, "Radio"),

    button("Button43", {4, 88, 57, 21}, "Text Area"),
    field("Edit24", 66, 88, 123, "Name"),
    label("Label25", 66, 116, 28, "Rows"), field("Edit25", 96, 116, 30, "4").withHint("ROWS"),
    label("Label26", 130, 116, 28, "Cols"), field("Edit26", 159, 116, 30, "40").withHint("COLS"),

    button("Button37", {4, 146, 57, 21}, "<SELECT>"),
    field("Edit27", 66, 146, 123, "Name"),
    button("Button2", {4, 172, 57, 21}, "Option"),
    field("Edit28", 66, 172, 123, "Name"),
    field("Edit29", 66, 196, 123, "Display").withAccessibleName("Option display text"),

    button("Button78", {4, 226, 89, 25}, "</SELECT>"),
    button("Button62", {100, 226, 89, 25}, "</FORM>"),

    // The mail-to panel.
    rows::panel("Panel19", kPage, panelAt(57)).hidden(),
    rows::field("Edit51", "Panel19", {4, 4, 181, 21}, kMailToPlaceholder).withAccessibleName("Mail address"),
    rows::pictureButton("BitBtn15", "Panel19", {128, 28, 57, 25}, "OK"),

    // The input panel; "Checked" and "Unchecked" show for the Radio kind.
    rows::panel("Panel12", kPage, panelAt(kInputPanelHeight)).hidden(),
    rows::field("Edit22", "Panel12", {4, 4, 181, 21}).withAccessibleName("Input name or button text"),
    rows::field("Edit13", "Panel12", {4, 28, 181, 21}).withAccessibleName("Input label or click script"),
    rows::radio("RadioButton55", "Panel12", {4, 56, 62, 17}, "Checked").checkedAtStart().hidden(),
    rows::radio("RadioButton56", "Panel12", {66, 56, 76, 17}, "Unchecked").hidden(),
    rows::pictureButton("BitBtn12", "Panel12", {144, 52, 41, 25}, "OK"),
};
// clang-format on

// Tested in this order.
constexpr std::pair<const char*, InputKind> kInputKinds[] = {
    {"RadioButton1", InputKind::Button},
    {"RadioButton3", InputKind::Checkbox},
    {"RadioButton4", InputKind::Radio},
    {"RadioButton2", InputKind::Text},
};

// Checked comes first, so checkedOrFirst gives Checked when neither radio is checked.
constexpr std::pair<const char*, RadioStart> kRadioStarts[] = {
    {"RadioButton55", RadioStart::Checked},
    {"RadioButton56", RadioStart::Unchecked},
};

} // namespace

std::span<const ControlDecl> FormsPage::controls() {
    return kControls;
}

FormsPage::FormsPage(const PageContext& page) {
    page.build(kControls);
    MainText& text = page.text;
    // This looks a field up by name in the built controls.
    auto field = [&page](const char* name) -> LineEdit& { return page.get<LineEdit>(name); };

    page.onClick("Button26", [&text] { text.insertPieces(submitButton()); });
    page.onClick("Button39", [&text] { text.insertPieces(resetButton()); });
    page.onClick("Button62", [&text] { text.insertPieces(formEnd()); });

    const auto& textAreaName = field("Edit24");
    const auto& rowCount = field("Edit25");
    const auto& columnCount = field("Edit26");
    // Rows and columns go to textArea as typed; nothing checks here that they are numbers.
    page.onClick("Button43", [&] {
        text.insertPieces(textArea({textOf(textAreaName), textOf(rowCount), textOf(columnCount)}));
    });

    const auto& listName = field("Edit27");
    page.onClick("Button37", [&] { text.insertPieces(selectStart(textOf(listName))); });
    const auto& optionValue = field("Edit28");
    const auto& optionDisplay = field("Edit29");
    page.onClick("Button2", [&] {
        text.insertPieces(selectOption({textOf(optionValue), textOf(optionDisplay)}));
    });
    page.onClick("Button78", [&text] { text.insertPieces(selectEnd()); });

    // What the panels show follows panels_; a panel that opens comes to the top.
    auto& mailToPanel = page.get<Panel>("Panel19");
    auto& inputPanel = page.get<Panel>("Panel12");
    auto& checked = page.get<QRadioButton>("RadioButton55");
    auto& unchecked = page.get<QRadioButton>("RadioButton56");
    auto& formEndButton = page.get<QPushButton>("Button62");
    // A panel is raised only when it goes from hidden to shown, so an already open panel keeps its
    // place in the stack. panels_ is updated before the widgets are set, and each widget then
    // follows the new state. The input panel is resized even while it is hidden.
    auto show = [this, &mailToPanel, &inputPanel, &checked, &unchecked, &formEndButton](FormsPanels next) {
        if (next.mailToPanel && !panels_.mailToPanel)
            mailToPanel.raise();
        if (next.inputPanel && !panels_.inputPanel)
            inputPanel.raise();
        panels_ = next;
        mailToPanel.setVisible(panels_.mailToPanel);
        inputPanel.resize(inputPanel.width(), panels_.inputPanelHeight);
        inputPanel.setVisible(panels_.inputPanel);
        checked.setVisible(panels_.radioStart);
        unchecked.setVisible(panels_.radioStart);
        formEndButton.setVisible(panels_.formEnd);
    };

    const auto& address = field("Edit51");
    // this is captured because each transition must read panels_ as it is at click time.
    page.onClick("Button3", [this, show] { show(afterMailToButton(panels_)); });
    page.onClick("BitBtn15", [this, &text, &address, show] {
        text.insertPieces(mailToForm(textOf(address)));
        show(afterMailToOk(panels_));
    });

    const RadioGroup kinds(page, kInputKinds);
    const RadioGroup radioStarts(page, kRadioStarts);
    auto& first = field("Edit22");
    auto& second = field("Edit13");
    // Each click overwrites whatever was typed into both panel fields with the prefill for the
    // kind.
    page.onClick("Button4", [this, kinds, &first, &second, show] {
        const InputKind kind = kinds.checkedOrFirst();
        const InputPrefill prefill = inputPrefill(kind);
        setTextOf(first, prefill.first);
        setTextOf(second, prefill.second);
        show(afterInputButton(panels_, kind));
    });
    // The kind is read again here: if the radio changed after INPUT, the element uses the new kind
    // with the old prefilled text.
    page.onClick("BitBtn12", [this, &text, kinds, radioStarts, &first, &second, show] {
        text.insertPieces(inputElement(
            {kinds.checkedOrFirst(), textOf(first), textOf(second), radioStarts.checkedOrFirst()}));
        show(afterInputOk(panels_));
    });
}

} // namespace pagewick
