/*
 * Builds the settings lines in memory, one slot for each set.ini index up to kCutAndPasteMode, and
 * ends the last line.
 */
#include "settings/design_settings.h"

#include "settings/set_ini_lines.h"

namespace pagewick {

LineList designSettingsLines() {
    using namespace setini;
    // Slots that nothing sets, the layout line among them, stay empty. Every index written below
    // must not exceed kCutAndPasteMode.
    LineList lines{std::vector<std::string>(kCutAndPasteMode + 1), true};
    auto set = [&](int index, const char* text) { lines.lines[static_cast<std::size_t>(index)] = text; };
    set(0, "[Screen Resolution]");
    // The two arrays are paired by position: entry i goes to kPageColourHexFirst + i and
    // kPageSwatchFirst + i.
    const char* hex[] = {"FFFF80", "8080FF", "FFFFFF", "0080C0", "0000A0", "FFFF80"};
    const char* swatches[] = {"8454143", "16744576", "16777215", "12615680", "10485760", "8454143"};
    for (int i = 0; i < 6; ++i) {
        set(kPageColourHexFirst + i, hex[i]);
        set(kPageSwatchFirst + i, swatches[i]);
    }
    set(kDivsBackgroundHex, "8080FF");
    set(kDivsFontHex, "FFFF80");
    set(kDivsBackgroundSwatch, "16744576");
    set(kDivsFontSwatch, "8454143");
    set(kTextAreaColour, "16711680");
    set(kTextAreaFontColour, "16777215");
    set(kTextAreaFontHeight, "-11");
    set(kTextAreaFontName, "MS Sans Serif");
    set(kTextAreaFontSize, "8");
    set(kCutAndPasteMode, "false");
    return lines;
}

} // namespace pagewick
