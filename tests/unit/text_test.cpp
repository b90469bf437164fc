/*
 * Tests the text helpers. The line helpers split text on any line end and join it back with CRLF.
 * The codec works out a file's encoding from its bytes and writes UTF-8 text back in a chosen
 * encoding. Alongside them are a strict UTF-8 validity check and a strict decimal integer parser
 * that throws UserError. Decoding always yields UTF-8 plus the encoding it found, and encoding
 * text in that encoding reproduces the original bytes.
 */
#include "text/codec.h"
#include "text/integer.h"
#include "text/lines.h"
#include "text/user_error.h"

#include <gtest/gtest.h>

namespace pagewick {
namespace {

// The flag records whether the text ended with a line end. Empty text has no lines, and "\r\r\n\n"
// holds three empty lines, because CR, then CRLF, then LF each end one line.
TEST(Lines, SplitsOnEveryLineEndAndRemembersTheFinalOne) {
    struct Case {
        std::string text;
        LineList expected;
    };
    const Case cases[] = {
        {"", {{}, false}},
        {"a", {{"a"}, false}},
        {"\r\n", {{""}, true}},
        {"a\r\nb", {{"a", "b"}, false}},
        {"a\nb\rc\r\n", {{"a", "b", "c"}, true}},
        {"a\r\n\r\nb", {{"a", "", "b"}, false}},
        {"a\n\n", {{"a", ""}, true}},
        {"\r\r\n\n", {{"", "", ""}, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitLines(c.text), c.expected) << c.text;
    }
}

// Text already written with CRLF comes back exactly. Lone CR or LF breaks come back as CRLF.
TEST(Lines, JoinWritesCrLfAndKeepsTheFinalLineEndChoice) {
    for (const std::string text : {"", "a", "\r\n", "a\r\nb", "a\r\nb\r\n", "a\r\n\r\n", "\r\n\r\nx"}) {
        EXPECT_EQ(joinLines(splitLines(text)), text);
    }
    EXPECT_EQ(joinLines(splitLines("a\nb\rc\n")), "a\r\nb\r\nc\r\n");
}

// How a file's bytes are read, and that writing the text back in the same encoding gives the bytes back.
TEST(Codec, DecodesEachKindOfFileAndEncodesItBackByteForByte) {
    using namespace std::string_literals;
    struct Case {
        std::string what, bytes;
        DecodedText decoded;
    };
    // Detection goes in order. First a UTF-16 byte-order mark, with an even length and paired
    // surrogates. Then UTF-8, where only the first of two marks is removed. Anything else is
    // 8-bit, byte by byte. A mark followed by invalid UTF-8 is decoded as 8-bit text, mark bytes
    // included. A failed UTF-16 check also falls back to 8-bit.
    const Case cases[] = {
        {"empty", "", {"", Encoding::Utf8}},
        {"UTF-8",
         "caf\xC3\xA9 \xC2\xA0\t\xE2\x82\xAC\r\n",
         {"caf\xC3\xA9 \xC2\xA0\t\xE2\x82\xAC\r\n", Encoding::Utf8}},
        {"UTF-8 after its byte-order mark",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9",
         {"caf\xC3\xA9", Encoding::Utf8WithBom}},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBFx", {"\xEF\xBB\xBFx", Encoding::Utf8WithBom}},
        {"8-bit", "caf\xE9 co\xFBte 5\x80", {"caf\xC3\xA9 co\xC3\xBBte 5\xE2\x82\xAC", Encoding::EightBit}},
        {"8-bit quotes",
         "\x84quoted\x93 \x91x\x92",
         {"\xE2\x80\x9Equoted\xE2\x80\x9C \xE2\x80\x98x\xE2\x80\x99", Encoding::EightBit}},
        {"8-bit bytes the code page leaves out",
         "\x81\x8D\x8F\x90\x9D\xFF",
         {"\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\xC3\xBF", Encoding::EightBit}},
        {"byte-order mark before 8-bit text",
         "\xEF\xBB\xBF\xE9",
         {"\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA9", Encoding::EightBit}},
        {"UTF-16LE",
         "\xFF\xFEh\0i\0\r\0\n\0\x3D\xD8\x00\xDE\xE9\x00"s,
         {"hi\r\n\xF0\x9F\x98\x80\xC3\xA9", Encoding::Utf16Le}},
        {"UTF-16BE", "\xFE\xFF\0h\0i\x5B\x8B"s, {"hi\xE5\xAE\x8B", Encoding::Utf16Be}},
        {"UTF-16LE byte-order mark alone", "\xFF\xFE", {"", Encoding::Utf16Le}},
        {"UTF-16 of an odd length", "\xFF\xFEh", {"\xC3\xBF\xC3\xBEh", Encoding::EightBit}},
        {"UTF-16 with a lone high surrogate",
         "\xFF\xFE\x00\xD8h\0"s,
         {"\xC3\xBF\xC3\xBE\0\xC3\x98h\0"s, Encoding::EightBit}},
        {"UTF-16 with a lone low surrogate",
         "\xFE\xFF\xDC\x00"s,
         {"\xC3\xBE\xC3\xBF\xC3\x9C\0"s, Encoding::EightBit}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decodeBytes(c.bytes), c.decoded);
        // Encoding the decoded text back must give the same bytes with no character references,
        // whichever path was taken.
        EXPECT_EQ(encodeText(c.decoded.utf8, c.decoded.encoding), (EncodedText{c.bytes, 0}));
    }
}

// The full byte range is not valid UTF-8, so it decodes as 8-bit and encodes back exactly.
TEST(Codec, EachOfThe256BytesIsOneCharacterOf8BitText) {
    std::string every;
    for (int byte = 0; byte < 256; ++byte)
        every.push_back(static_cast<char>(byte));
    const DecodedText decoded = decodeBytes(every);
    EXPECT_EQ(decoded.encoding, Encoding::EightBit);
    EXPECT_EQ(encodeText(decoded.utf8, Encoding::EightBit), (EncodedText{every, 0}));
    // Bytes 80 to 9F, as the web reads them.
    EXPECT_EQ(
        decodeBytes(every.substr(0x80, 0x20) + "\xFF").utf8,
        "\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u008D\u017D\u008F"
        "\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D\u017E\u0178"
        "\u00FF");
}

// 8-bit encoding writes any character without a byte as "&#" plus its decimal value and ";", and
// counts each one. U+0080 and U+009F need references because bytes 80 and 9F stand for other
// characters, while U+0081 keeps byte 81. An invalid UTF-8 byte becomes &#65533;, and existing
// reference text is not touched.
TEST(Codec, EightBitTextWritesWhatItCannotHoldAsCharacterReferences) {
    struct Case {
        std::string utf8;
        EncodedText encoded;
    };
    const Case cases[] = {
        {"caf\u00E9 5\u20AC \u201Eq\u201C \u0178", {"caf\xE9 5\x80 \x84q\x93 \x9F", 0}},
        {"\u5B8B\u4F53", {"&#23435;&#20307;", 2}},
        {"a\U0001F600b", {"a&#128512;b", 1}},
        {"\u0080\u0081\u009F\u0100", {"&#128;\x81&#159;&#256;", 3}},
        {"&#38; stays", {"&#38; stays", 0}},
        {"bad \xFF byte", {"bad &#65533; byte", 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeText(c.utf8, Encoding::EightBit), c.encoded) << c.utf8;
    }
    EXPECT_EQ(utf8ToEightBit("caf\u00E9 \u20AC"), "caf\xE9 \x80");
    // utf8ToEightBit gives nothing as soon as any character has no byte.
    EXPECT_EQ(utf8ToEightBit("\u5B8B"), std::nullopt);
    EXPECT_EQ(characterReferencesNotice(1),
              "1 character that 8-bit text cannot hold was written as a character reference.");
    EXPECT_EQ(characterReferencesNotice(3),
              "3 characters that 8-bit text cannot hold were written as character references.");
}

// The Unicode encodings need no references. Utf8WithBom and both UTF-16 forms write a byte-order
// mark, and the emoji becomes the surrogate pair D83D DE00 in each UTF-16 byte order.
TEST(Codec, UnicodeEncodingsHoldEveryCharacter) {
    using namespace std::string_literals;
    const std::string text = "h\u00E9\U0001F600";
    const std::pair<Encoding, std::string> cases[] = {
        {Encoding::Utf8, "h\xC3\xA9\xF0\x9F\x98\x80"},
        {Encoding::Utf8WithBom, "\xEF\xBB\xBFh\xC3\xA9\xF0\x9F\x98\x80"},
        {Encoding::Utf16Le, "\xFF\xFEh\0\xE9\0\x3D\xD8\x00\xDE"s},
        {Encoding::Utf16Be, "\xFE\xFF\0h\0\xE9\xD8\x3D\xDE\x00"s},
    };
    for (const auto& [encoding, bytes] : cases) {
        EXPECT_EQ(encodeText(text, encoding), (EncodedText{bytes, 0})) << bytes;
        EXPECT_EQ(decodeBytes(bytes), (DecodedText{text, encoding})) << bytes;
    }
}

// Rejected in turn: a truncated sequence, an overlong form, an encoded surrogate, a value above
// U+10FFFF, a lone continuation byte, and a sequence cut off at the end.
TEST(Codec, RejectsMalformedUtf8) {
    for (const std::string bytes :
         {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "a\xE2\x82"}) {
        EXPECT_FALSE(isValidUtf8(bytes)) << bytes;
    }
    EXPECT_TRUE(isValidUtf8("\xF0\x9F\x98\x80 plain"));
}

// Accepted: an optional sign, decimal digits and leading zeros, within int range. Anything else,
// including whitespace, two signs, hex or overflow, throws with the text quoted in the message.
TEST(Integer, ReadsDecimalIntegersAndRejectsEverythingElse) {
    const std::pair<std::string, int> good[] = {
        {"0", 0},
        {"8", 8},
        {"-11", -11},
        {"+5", 5},
        {"16711680", 16711680},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, value] : good) {
        EXPECT_EQ(parseInteger(text), value) << text;
    }
    for (const std::string bad :
         {"", " 8", "8 ", "x", "1.5", "-", "+-1", "--1", "2147483648", "0x10", "true"}) {
        try {
            parseInteger(bad);
            // Reached only if parseInteger returned instead of throwing.
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const UserError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + bad + "' is not a valid integer value");
        }
    }
}

} // namespace
} // namespace pagewick
