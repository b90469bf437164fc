/*
 * Builds form markup as Pieces from the tab's field values, and steps the Forms tab's panels as a
 * state machine: each after... function takes the current FormsPanels and returns the next one
 * without touching any controls.
 */
#include "tabs/forms.h"

#include <initializer_list>

namespace pagewick {

Pieces submitButton() {
    return {"<INPUT TYPE = Submit VALUE = \"Send\">"};
}

Pieces resetButton() {
    return {"<INPUT TYPE = Reset VALUE = \"Clear the Form\">"};
}

Pieces formEnd() {
    return {"</FORM>"};
}

Pieces selectStart(const std::string& name) {
    return {"<SELECT NAME =", name, ">"};
}

Pieces selectEnd() {
    return {"</SELECT>"};
}

Pieces selectOption(const OptionFields& fields) {
    return {"<OPTION =", fields.value, ">", fields.display};
}

Pieces textArea(const TextAreaFields& fields) {
    return {"<TEXTAREA NAME = ", fields.name, " ROWS=", fields.rows, " COLS=", fields.cols, "></TEXTAREA>"};
}

Pieces mailToForm(const std::string& address) {
    return {"<FORM METHOD = Post ACTION =mailto:", address, ">"};
}

Pieces inputElement(const InputFields& fields) {
    Pieces pieces{"<INPUT TYPE ="};
    // Appends the pieces of the selected kind after the shared "<INPUT TYPE =" opening.
    const auto add = [&pieces](std::initializer_list<std::string> more) {
        pieces.insert(pieces.end(), more);
    };
    switch (fields.kind) {
    case InputKind::Button:
        add({"button VALUE = \"", fields.first, "\" onClick=\"", fields.second, "\">"});
        break;
    case InputKind::Text:
        add({"text NAME = ", fields.first, ">", fields.second});
        break;
    case InputKind::Checkbox:
        add({"Checkbox NAME = ", fields.first, ">", fields.second});
        break;
    case InputKind::Radio:
        // Only the Radio kind reads the Checked / Unchecked choice, writing "y>" or "n>" after
        // VALUE.
        add({"Radio NAME = ", fields.first, " VALUE =", fields.radio == RadioStart::Checked ? "y>" : "n>",
             fields.second});
        break;
    }
    return pieces;
}

InputPrefill inputPrefill(InputKind kind) {
    // Only Button gets its own labels; Text, Checkbox and Radio all share "Name" and "Display".
    if (kind == InputKind::Button)
        return {"Button text", "OnClick event"};
    return {"Name", "Display"};
}

FormsPanels afterMailToButton(FormsPanels panels) {
    panels.mailToPanel = true;
    return panels;
}

FormsPanels afterMailToOk(FormsPanels panels) {
    panels.mailToPanel = false;
    panels.formEnd = true;
    return panels;
}

FormsPanels afterInputButton(FormsPanels panels, InputKind kind) {
    // The taller height is never set back, not even by afterInputOk(), so after Radio and then
    // Text the panel stays 85 high.
    if (kind == InputKind::Radio) {
        panels.radioStart = true;
        panels.inputPanelHeight = kInputPanelRadioHeight;
    }
    panels.inputPanel = true;
    // "</FORM>" stays hidden while the input panel is open and comes back with either panel's OK.
    panels.formEnd = false;
    return panels;
}

FormsPanels afterInputOk(FormsPanels panels) {
    panels.inputPanel = false;
    panels.formEnd = true;
    panels.radioStart = false;
    return panels;
}

} // namespace pagewick
