#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pagewick {

// How a file's bytes became text, so that they can be written back the same way.
enum class Encoding {
    Utf8,        // valid UTF-8 without a byte-order mark
    Utf8WithBom, // valid UTF-8 after the byte-order mark EF BB BF
    EightBit,    // anything else: Windows-1252 as the web defines it, each byte one character
    Utf16Le,     // valid UTF-16 after the byte-order mark FF FE
    Utf16Be,     // valid UTF-16 after the byte-order mark FE FF
};

bool isValidUtf8(std::string_view bytes);

struct DecodedText {
    std::string utf8; // without the byte-order mark
    Encoding encoding;

    bool operator==(const DecodedText&) const = default;
};

// A file's bytes as text. A UTF-16 byte-order mark followed by valid UTF-16 (whole code units,
// surrogates in pairs) is UTF-16; valid UTF-8 is UTF-8, with or without its byte-order mark; anything
// else is 8-bit text. encodeText(decodeBytes(b)) gives b back, byte for byte, for every b.
DecodedText decodeBytes(std::string_view bytes);

struct EncodedText {
    std::string bytes;
    // How many characters 8-bit text could not hold and were written as character references.
    std::size_t characterReferences = 0;

    bool operator==(const EncodedText&) const = default;
};

// The bytes of a UTF-8 text in the given encoding, with the encoding's byte-order mark. In 8-bit text a
// character outside Windows-1252 is written as a decimal HTML character reference of its code point
// ("&#23435;"); every other character is its one byte. A malformed UTF-8 sequence in the text stands
// for U+FFFD.
EncodedText encodeText(std::string_view utf8, Encoding encoding);

// 8-bit text (Windows-1252 as the web defines it) as UTF-8; every byte is one character.
std::string eightBitToUtf8(std::string_view bytes);
// UTF-8 text as 8-bit text; nothing when a character does not fit.
std::optional<std::string> utf8ToEightBit(std::string_view utf8);

// What a save tells the user after it wrote `count` (at least one) character references.
std::string characterReferencesNotice(std::size_t count);

} // namespace pagewick
