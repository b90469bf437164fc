#include "blocks/division_colours.h"

#include "settings/set_ini_lines.h"
#include "text/integer.h"
#include "text/user_error.h"

namespace pagewick {

namespace {

void restoreHex(std::string& hex, const std::string& line) {
    if (!line.empty())
        hex = line;
}

// The largest colour number: white, all 24 colour bits set.
constexpr int kWhite = 0xFFFFFF;

// A line that does not read as a colour number is passed over without a word: the swatch keeps the
// colour it shows. A whole number outside the 24 colour bits is no colour either: a swatch could not
// show it, and the next swatch click would write another number in its place.
void restoreSwatch(int& swatch, const std::string& line) {
    if (line.empty())
        return;
    try {
        const int number = parseInteger(line);
        if (number >= 0 && number <= kWhite)
            swatch = number;
    } catch (const UserError&) {
    }
}

} // namespace

std::vector<SettingLine> divisionSwatchLines(DivisionSwatch swatch, const DivisionColours& colours) {
    switch (swatch) {
    case DivisionSwatch::Background:
        return {{setini::kDivsBackgroundHex, colours.backgroundHex},
                {setini::kDivsBackgroundSwatch, formatInteger(colours.backgroundSwatch)}};
    case DivisionSwatch::Font:
        return {{setini::kDivsFontHex, colours.fontHex},
                {setini::kDivsFontSwatch, formatInteger(colours.fontSwatch)}};
    }
    return {};
}

DivisionColours restoredDivisionColours(const DivisionColours& current,
                                        const std::function<std::string(int index)>& line) {
    DivisionColours colours = current;
    restoreHex(colours.backgroundHex, line(setini::kDivsBackgroundHex));
    restoreHex(colours.fontHex, line(setini::kDivsFontHex));
    restoreSwatch(colours.backgroundSwatch, line(setini::kDivsBackgroundSwatch));
    restoreSwatch(colours.fontSwatch, line(setini::kDivsFontSwatch));
    return colours;
}

} // namespace pagewick
