#pragma once

#include "text/pieces.h"

#include <string>

namespace pagewick {

// The address field Edit51 of the mail-to panel starts with this placeholder.
inline constexpr char kMailToPlaceholder[] = "yourname@example.com";

// "Send" Button26.
Pieces submitButton();
// "Clear" Button39.
Pieces resetButton();
// "</FORM>" Button62.
Pieces formEnd();

// "<SELECT>" Button37 with the selection-list name field Edit27.
Pieces selectStart(const std::string& name);
// "</SELECT>" Button78.
Pieces selectEnd();

// "Option" Button2.
struct OptionFields {
    std::string value;   // Edit28
    std::string display; // Edit29
};

Pieces selectOption(const OptionFields& fields);

// "Text Area" Button43.
struct TextAreaFields {
    std::string name; // Edit24
    std::string rows; // Edit25
    std::string cols; // Edit26
};

Pieces textArea(const TextAreaFields& fields);

// "OK" BitBtn15 of the mail-to panel Panel19, with the address field Edit51.
Pieces mailToForm(const std::string& address);

// The selected one of RadioButton1 "Button", RadioButton2 "Text", RadioButton3 "Checkbox" and
// RadioButton4 "Radio", read when "INPUT" or the input panel's "OK" is pressed.
enum class InputKind { Button, Text, Checkbox, Radio };

// The selected one of RadioButton55 "Checked" and RadioButton56 "Unchecked".
enum class RadioStart { Checked, Unchecked };

// "OK" BitBtn12 of the input panel Panel12.
struct InputFields {
    InputKind kind = InputKind::Button;
    std::string first;                      // Edit22
    std::string second;                     // Edit13
    RadioStart radio = RadioStart::Checked; // read for the Radio kind only
};

Pieces inputElement(const InputFields& fields);

// What "INPUT" Button4 puts into the input panel's two fields for the selected kind, overwriting
// whatever they held.
struct InputPrefill {
    std::string first;  // Edit22
    std::string second; // Edit13

    bool operator==(const InputPrefill&) const = default;
};

InputPrefill inputPrefill(InputKind kind);

// The input panel's height; it grows once the Radio kind has been used, so that "Checked" and
// "Unchecked" show, and keeps that height.
inline constexpr int kInputPanelHeight = 81;
inline constexpr int kInputPanelRadioHeight = 85;

// What the tab shows of its panels. A default value is the state at start; each command takes the
// current state and gives the next one, which the page applies to its controls.
struct FormsPanels {
    bool mailToPanel = false;                 // Panel19
    bool inputPanel = false;                  // Panel12
    int inputPanelHeight = kInputPanelHeight; // Panel12
    bool radioStart = false;                  // RadioButton55 and RadioButton56
    bool formEnd = true;                      // "</FORM>" Button62

    bool operator==(const FormsPanels&) const = default;
};

// "Mail-to <FORM>" Button3: shows the mail-to panel.
FormsPanels afterMailToButton(FormsPanels panels);
// "OK" BitBtn15: hides the mail-to panel and shows "</FORM>".
FormsPanels afterMailToOk(FormsPanels panels);
// "INPUT" Button4: shows the input panel and hides "</FORM>"; the Radio kind also shows "Checked" and
// "Unchecked" and makes the panel taller.
FormsPanels afterInputButton(FormsPanels panels, InputKind kind);
// "OK" BitBtn12: hides the input panel and "Checked" / "Unchecked", shows "</FORM>".
FormsPanels afterInputOk(FormsPanels panels);

} // namespace pagewick
