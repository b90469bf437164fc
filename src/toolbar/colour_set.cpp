/*
 * Maps the six page colours to their set.ini lines: slot turns a PageColour into the index of both
 * ColourSet arrays and into the offset from each block's first line, so kPageColours order is the
 * written order.
 */
#include "toolbar/colour_set.h"

#include "settings/design_settings.h"
#include "settings/set_ini_lines.h"
#include "text/integer.h"

#include <cstddef>

namespace pagewick {

namespace {

std::size_t slot(PageColour colour) {
    return static_cast<std::size_t>(colour);
}

} // namespace

ColourSet defaultColourSet() {
    const LineList design = designSettingsLines();
    ColourSet colours;
    for (const PageColour colour : kPageColours) {
        // designSettingsLines must hold every line up to the last swatch line; a swatch line that
        // is not an integer throws notAnInteger out of defaultColourSet.
        colours.hex[slot(colour)] = design.lines[static_cast<std::size_t>(colourHexLine(colour))];
        colours.swatch[slot(colour)] =
            parseInteger(design.lines[static_cast<std::size_t>(colourSwatchLine(colour))]);
    }
    return colours;
}

int colourHexLine(PageColour colour) {
    return setini::kPageColourHexFirst + static_cast<int>(slot(colour));
}

int colourSwatchLine(PageColour colour) {
    return setini::kPageSwatchFirst + static_cast<int>(slot(colour));
}

std::vector<SettingLine> colourSetLines(const ColourSet& colours) {
    std::vector<SettingLine> lines;
    for (const PageColour colour : kPageColours)
        lines.push_back({colourHexLine(colour), colours.hex[slot(colour)]});
    // Every hex line is pushed before any swatch line, the order of the two blocks.
    for (const PageColour colour : kPageColours)
        lines.push_back({colourSwatchLine(colour), formatInteger(colours.swatch[slot(colour)])});
    return lines;
}

} // namespace pagewick
