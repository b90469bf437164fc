#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pagewick {

// How a file's bytes became text, so that they can be written back the same way.
enum class Encoding { Utf8, Latin1 };

bool isValidUtf8(std::string_view bytes);

struct DecodedText {
    std::string utf8;
    Encoding encoding;
};

// Valid UTF-8 is taken as it is; anything else is 8-bit text, one byte one character.
DecodedText decodeBytes(std::string_view bytes);

// The bytes of a UTF-8 text in the given encoding; nothing when a character does not fit in 8 bits.
std::optional<std::string> encodeText(std::string_view utf8, Encoding encoding);

} // namespace pagewick
