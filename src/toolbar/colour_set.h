#pragma once

#include "settings/settings_store.h"

#include <array>
#include <string>
#include <vector>

namespace pagewick {

// The page's colour set of the colour panel, in the order of its set.ini lines.
enum class PageColour {
    Background,  // swatch Panel7, hex field Edit10
    Text,        // swatch Panel8, hex field Edit11
    Link,        // swatch Panel9, hex field Edit12
    VisitedLink, // swatch Panel28, hex field Edit57
    ActiveLink,  // swatch Panel29, hex field Edit58
    Font,        // swatch Panel27, hex field Edit59
};

inline constexpr std::array<PageColour, 6> kPageColours = {
    PageColour::Background,  PageColour::Text,       PageColour::Link,
    PageColour::VisitedLink, PageColour::ActiveLink, PageColour::Font,
};

// Each colour twice: the hex text the generators write and the swatch's colour number. Both arrays are
// indexed by PageColour.
struct ColourSet {
    std::array<std::string, 6> hex;
    std::array<int, 6> swatch{};

    bool operator==(const ColourSet&) const = default;
};

// The colours the panel starts with before set.ini is read: those of the design settings.
ColourSet defaultColourSet();

// set.ini indexes of a colour's hex text (15 to 20) and of its swatch colour number (21 to 26). Opening
// the panel sets every hex field from its line, then each swatch from parseInteger of its line in
// kPageColours order, so a bad number stops the opening with the swatches before it already set.
int colourHexLine(PageColour colour);
int colourSwatchLine(PageColour colour);

// The lines the panel's "OK" writes into set.ini: the six hex texts as they are, then the six swatch
// colour numbers as decimal text.
std::vector<SettingLine> colourSetLines(const ColourSet& colours);

} // namespace pagewick
