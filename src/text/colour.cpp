/*
 * Formats a colour number as six hex digits, red first, for generated pages.
 */
#include "text/colour.h"

namespace pagewick {

std::string hexColour(int colourNumber) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const auto bits = static_cast<unsigned>(colourNumber);
    std::string text;
    // The lowest byte is written first: 0x0080FF gives "FF8000".
    for (const int shift : {0, 8, 16}) {
        const unsigned channel = (bits >> shift) & 0xFFu;
        text += kDigits[channel >> 4];
        text += kDigits[channel & 0xFu];
    }
    return text;
}

} // namespace pagewick
