#pragma once

#include <string>
#include <string_view>

namespace pagewick {

// Reads a decimal integer: an optional sign followed by decimal digits, nothing else, within the
// range of a 32-bit int. Anything else throws notAnInteger(text).
int parseInteger(std::string_view text);

// Writes a decimal integer without leading zeros or blanks, a negative one with a leading "-".
std::string formatInteger(int value);

} // namespace pagewick
