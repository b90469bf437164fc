/*
 * Joins a colour panel to its hidden hex field. choose() runs the shared colour dialog and, on
 * confirmation, writes the hex text first and the panel colour second. colour() reads the panel's
 * window colour back as a number, so the panel itself holds the colour.
 */
#include "ui/kit/swatch.h"

#include "text/colour.h"
#include "ui/kit/fields.h"
#include "ui/kit/shared_dialogs.h"
#include "ui/kit/widgets.h"

namespace pagewick {

Swatch::Swatch(const PageContext& page, const char* panel, const char* hexField)
    : page_(page), panel_(page.get<Panel>(panel)), hexField_(page.get<LineEdit>(hexField)) {}

std::optional<int> Swatch::choose() {
    const auto chosen = chooseColour(page_.platform, page_.dialogs);
    if (chosen) {
        setHex(hexColour(*chosen));
        setColour(*chosen);
    }
    return chosen;
}

int Swatch::colour() const {
    return numberFromColour(panel_.palette().color(QPalette::Window));
}

void Swatch::setColour(int colour) {
    pagewick::setColour(panel_, QPalette::Window, colour);
    // A lightness below 128 counts as dark: a navy panel gets a white caption, a silver one black.
    pagewick::setColour(panel_, QPalette::WindowText,
                        colourFromNumber(colour).lightness() < 128 ? colours::kWhite : colours::kBlack);
}

std::string Swatch::hex() const {
    return textOf(hexField_);
}

void Swatch::setHex(const std::string& text) {
    setTextOf(hexField_, text);
}

} // namespace pagewick
