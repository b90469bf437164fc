#pragma once

// A swatch: a small coloured panel that shows a colour, paired with a hidden field holding its hex
// colour text; a click runs the shared colour dialog and, on confirmation, changes both.

#include <optional>
#include <string>

namespace pagewick {

class LineEdit;
class Panel;
struct PageContext;

class Swatch {
public:
    // Resolves the panel and its hex field; the click is connected by the page, which knows what a
    // chosen colour does besides.
    Swatch(const PageContext& page, const char* panel, const char* hexField);

    // Runs the colour dialog from the colour chosen last; a confirmed colour is shown and its hex text
    // put into the field. Returns the confirmed colour.
    std::optional<int> choose();

    int colour() const;
    // Shows the colour on the panel, its caption in black or white, whichever stands out.
    void setColour(int colour);
    std::string hex() const;
    void setHex(const std::string& text);

private:
    const PageContext& page_;
    Panel& panel_;
    LineEdit& hexField_;
};

} // namespace pagewick
