#pragma once

#include "settings/settings_store.h"

#include <functional>
#include <string>
#include <vector>

namespace pagewick {

// The two colours of the positioned-divisions tab, each held as the hex text the generators write and
// as its swatch's colour number. The defaults are those the tab opens with.
struct DivisionColours {
    std::string backgroundHex = "8080FF"; // Edit53
    std::string fontHex = "FFFF80";       // Edit52
    int backgroundSwatch = 16744576;      // "BG" Panel25
    int fontSwatch = 8454143;             // "Font" Panel24

    bool operator==(const DivisionColours&) const = default;
};

enum class DivisionSwatch {
    Background, // "BG" Panel25: set.ini lines 28 and 30
    Font,       // "Font" Panel24: set.ini lines 29 and 31
};

// The set.ini lines a swatch click writes at once, whether or not its colour dialog was confirmed: that
// swatch's hex text as it is, then its colour number as decimal text. The other swatch's lines are
// left as the file holds them.
std::vector<SettingLine> divisionSwatchLines(DivisionSwatch swatch, const DivisionColours& colours);

// The colours after the tab page is selected, read from set.ini by `line` (the empty text for a line
// past the end): line 28 into the background hex text and line 29 into the font hex text as they are,
// line 30 into the "BG" swatch and line 31 into the "Font" swatch as decimal colour numbers. An empty
// line, or a swatch line that is not a whole number from 0 to 16777215, leaves its value as `current`
// has it.
DivisionColours restoredDivisionColours(const DivisionColours& current,
                                        const std::function<std::string(int index)>& line);

} // namespace pagewick
