/*
 * Converts between a file's bytes and UTF-8 text so that a file can be written back in the
 * encoding it was read in. decodeBytes tries a UTF-16 byte-order mark followed by well-formed
 * units first, then valid UTF-8, and otherwise reads Windows-1252, one character per byte;
 * encodeText takes the reverse path for the chosen encoding. Both directions rest on utf8Sequence,
 * which accepts only well-formed sequences, and on nextCodePoint, which turns each byte it rejects
 * into U+FFFD. The only state is constant: the byte-order marks and the table for bytes 80 to 9F.
 */
#include "text/codec.h"

#include <array>

namespace pagewick {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Bytes 80 to 9F of Windows-1252 as the web defines it; the five bytes the code page leaves
// unassigned stand for the C1 control of the same number.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// The length of the well-formed UTF-8 sequence at bytes[at], and its code point; 0 when the bytes
// there are not one.
std::size_t utf8Sequence(std::string_view bytes, std::size_t at, char32_t& code) {
    // The cast to unsigned keeps bytes from 80 up above 0x7F, where a signed char would make them
    // negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    std::size_t length;
    char32_t minimum;
    // The lead byte gives the length and its payload bits; for C3 A9 the code starts as 3, and the
    // loop makes it (3 << 6) | 0x29 = 0xE9.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        // A continuation byte (10xxxxxx) or a byte from F8 up cannot start a sequence.
        return 0;
    }
    // A sequence cut short by the end of the text is rejected.
    if (bytes.size() - at < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, which is below 0x80. Surrogates and
    // values past U+10FFFF (such as F4 90 80 80) are rejected too.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// The code point at utf8[at], moving `at` past it; a malformed byte is U+FFFD.
char32_t nextCodePoint(std::string_view utf8, std::size_t& at) {
    char32_t code;
    const std::size_t length = utf8Sequence(utf8, at, code);
    if (length == 0) {
        // Only one byte is skipped, so the next byte is tried as a fresh start and each bad byte
        // gives exactly one U+FFFD.
        ++at;
        return kReplacement;
    }
    at += length;
    return code;
}

// Expects code at most 0x10FFFF, which holds for every value the callers pass. For U+00E9 this
// writes C3 A9.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// The Windows-1252 byte of a code point, or -1 when it has none.
int eightBitByte(char32_t code) {
    // ASCII and A0 to FF are the byte of the same value; a code found at table index i is byte
    // 0x80 + i.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<int>(code);
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i)
        if (kWindows1252High[i] == code)
            return static_cast<int>(0x80 + i);
    return -1;
}

char16_t unitAt(std::string_view bytes, std::size_t at, bool bigEndian) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    // For little-endian input the bytes 41 00 give the unit 0x0041.
    return static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// UTF-16 code units as UTF-8; nothing when they are not whole units with their surrogates in pairs.
std::optional<std::string> utf16ToUtf8(std::string_view units, bool bigEndian) {
    // An odd count leaves half a unit, so the bytes are not UTF-16.
    if (units.size() % 2 != 0)
        return std::nullopt;
    std::string utf8;
    // A unit yields at most three UTF-8 bytes, and a surrogate pair yields four for its two units.
    utf8.reserve(units.size() / 2 * 3);
    for (std::size_t at = 0; at < units.size(); at += 2) {
        const char16_t unit = unitAt(units, at, bigEndian);
        // A low surrogate with no high one before it makes the text invalid; decodeBytes then
        // reads the bytes another way.
        if (isLowSurrogate(unit))
            return std::nullopt;
        if (!isHighSurrogate(unit)) {
            appendUtf8(utf8, unit);
            continue;
        }
        // A high surrogate needs a whole unit after it, so at least four bytes must remain.
        if (units.size() - at < 4)
            return std::nullopt;
        const char16_t low = unitAt(units, at + 2, bigEndian);
        if (!isLowSurrogate(low))
            return std::nullopt;
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        appendUtf8(utf8, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00));
        // Skips the low unit, since the loop's own step moves only past the high one.
        at += 2;
    }
    return utf8;
}

void appendUnit(std::string& out, char32_t unit, bool bigEndian) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    out.push_back(bigEndian ? high : low);
    out.push_back(bigEndian ? low : high);
}

std::string utf8ToUtf16(std::string_view utf8, bool bigEndian) {
    // The byte-order mark leads the output, because decodeBytes dropped it from the text and needs
    // it to recognise the file again.
    std::string units(bigEndian ? kUtf16BeBom : kUtf16LeBom);
    units.reserve(units.size() + utf8.size() * 2);
    for (std::size_t at = 0; at < utf8.size();) {
        // A malformed byte becomes U+FFFD, which is written as one unit.
        const char32_t code = nextCodePoint(utf8, at);
        if (code < 0x10000) {
            appendUnit(units, code, bigEndian);
        } else {
            // The reverse of the pair formula: 0x1F600 splits into D83D and DE00.
            appendUnit(units, 0xD800 + ((code - 0x10000) >> 10), bigEndian);
            appendUnit(units, 0xDC00 + ((code - 0x10000) & 0x3FF), bigEndian);
        }
    }
    return units;
}

std::string wellFormedUtf8(std::string_view utf8) {
    // Valid text is copied unchanged; otherwise it is rebuilt with each bad byte as EF BF BD.
    if (isValidUtf8(utf8))
        return std::string(utf8);
    std::string out;
    out.reserve(utf8.size() + 16);
    for (std::size_t at = 0; at < utf8.size();)
        appendUtf8(out, nextCodePoint(utf8, at));
    return out;
}

EncodedText utf8ToEightBitWithReferences(std::string_view utf8) {
    EncodedText encoded;
    encoded.bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t code = nextCodePoint(utf8, at);
        const int byte = eightBitByte(code);
        if (byte >= 0) {
            encoded.bytes.push_back(static_cast<char>(byte));
        } else {
            // A decimal reference of the code point: U+4E2D is written as "&#20013;". A malformed
            // byte arrives as U+FFFD, which has no 8-bit byte, so it becomes "&#65533;".
            encoded.bytes += "&#" + std::to_string(static_cast<unsigned long>(code)) + ';';
            ++encoded.characterReferences;
        }
    }
    return encoded;
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    char32_t code;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = utf8Sequence(bytes, at, code);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

DecodedText decodeBytes(std::string_view bytes) {
    // The little-endian mark FF FE is checked first. If the units after a mark are not valid
    // UTF-16, the whole input, mark included, falls through to the UTF-8 and 8-bit checks.
    for (const bool bigEndian : {false, true}) {
        if (bytes.starts_with(bigEndian ? kUtf16BeBom : kUtf16LeBom)) {
            if (auto utf8 = utf16ToUtf8(bytes.substr(2), bigEndian))
                return {std::move(*utf8), bigEndian ? Encoding::Utf16Be : Encoding::Utf16Le};
        }
    }
    if (isValidUtf8(bytes)) {
        // The mark is kept out of the text; Utf8WithBom writes it again on encoding.
        if (bytes.starts_with(kUtf8Bom))
            return {std::string(bytes.substr(kUtf8Bom.size())), Encoding::Utf8WithBom};
        return {std::string(bytes), Encoding::Utf8};
    }
    // This branch cannot fail: every byte stands for a character.
    return {eightBitToUtf8(bytes), Encoding::EightBit};
}

EncodedText encodeText(std::string_view utf8, Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8:
        // The text may have been edited, so malformed bytes are replaced rather than copied.
        return {wellFormedUtf8(utf8)};
    case Encoding::Utf8WithBom:
        return {std::string(kUtf8Bom) + wellFormedUtf8(utf8)};
    case Encoding::EightBit:
        return utf8ToEightBitWithReferences(utf8);
    case Encoding::Utf16Le:
        return {utf8ToUtf16(utf8, false)};
    case Encoding::Utf16Be:
        return {utf8ToUtf16(utf8, true)};
    }
    // Reached only for a value that is none of the five enumerators.
    return {wellFormedUtf8(utf8)};
}

std::string eightBitToUtf8(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            utf8.push_back(c);
        else if (byte < 0xA0)
            appendUtf8(utf8, kWindows1252High[byte - 0x80]);
        else
            appendUtf8(utf8, byte);
    }
    return utf8;
}

std::optional<std::string> utf8ToEightBit(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t code;
        const std::size_t length = utf8Sequence(utf8, at, code);
        // Unlike encodeText, a malformed sequence or a character with no byte makes the whole
        // conversion fail.
        const int byte = length == 0 ? -1 : eightBitByte(code);
        if (byte < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>(byte));
        at += length;
    }
    return bytes;
}

std::string characterReferencesNotice(std::size_t count) {
    // The singular wording is used only for exactly one; a count of zero would read "0
    // characters".
    if (count == 1)
        return "1 character that 8-bit text cannot hold was written as a character reference.";
    return std::to_string(count) +
           " characters that 8-bit text cannot hold were written as character references.";
}

} // namespace pagewick
