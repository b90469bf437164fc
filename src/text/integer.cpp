/*
 * Converts between decimal text and int: parsing strips one sign itself, reads the rest as a long
 * long, and throws notAnInteger unless every character was used and the value fits an int.
 */
#include "text/integer.h"

#include "text/user_error.h"

#include <charconv>
#include <limits>

namespace pagewick {

int parseInteger(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // from_chars takes its own '-' for a signed type, so without these checks a second sign as in
    // "--5" would pass.
    const bool allDigits = !digits.empty() && end == digits.data() + digits.size() && digits.front() != '-' &&
                           digits.front() != '+';
    const long long value = negative ? -magnitude : magnitude;
    // Reading the magnitude as long long lets "-2147483648" through (2147483648 fits, negates to
    // the int minimum), while "2147483648" is refused here.
    if (error != std::errc() || !allDigits || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        throw notAnInteger(std::string(text));
    return static_cast<int>(value);
}

std::string formatInteger(int value) {
    return std::to_string(value);
}

} // namespace pagewick
