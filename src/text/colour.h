#pragma once

#include <string>

namespace pagewick {

// A colour number (red in bits 0 to 7, green in 8 to 15, blue in 16 to 23) as the hex colour text the
// generators write: six upper-case hex digits, red, green, blue, each with its leading zero, no "#".
// Bits above the 24 colour bits are ignored.
std::string hexColour(int colourNumber);

} // namespace pagewick
