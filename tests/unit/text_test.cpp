#include "text/codec.h"
#include "text/integer.h"
#include "text/lines.h"
#include "text/user_error.h"

#include <gtest/gtest.h>

namespace pagewick {
namespace {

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

TEST(Lines, JoinWritesCrLfAndKeepsTheFinalLineEndChoice) {
    for (const std::string text : {"", "a", "\r\n", "a\r\nb", "a\r\nb\r\n", "a\r\n\r\n", "\r\n\r\nx"}) {
        EXPECT_EQ(joinLines(splitLines(text)), text);
    }
    EXPECT_EQ(joinLines(splitLines("a\nb\rc\n")), "a\r\nb\r\nc\r\n");
}

TEST(Codec, KeepsEveryByteOfUtf8And8BitFiles) {
    const std::string utf8 = "caf\xC3\xA9 \xC2\xA0\t\xE2\x82\xAC";
    const auto asUtf8 = decodeBytes(utf8);
    EXPECT_EQ(asUtf8.encoding, Encoding::Utf8);
    EXPECT_EQ(encodeText(asUtf8.utf8, asUtf8.encoding), utf8);

    const std::string latin1 = "caf\xE9 \xA0\t\xFF";
    const auto as8Bit = decodeBytes(latin1);
    EXPECT_EQ(as8Bit.encoding, Encoding::Latin1);
    EXPECT_EQ(as8Bit.utf8, "caf\xC3\xA9 \xC2\xA0\t\xC3\xBF");
    EXPECT_EQ(encodeText(as8Bit.utf8, as8Bit.encoding), latin1);

    EXPECT_EQ(encodeText("\xE2\x82\xAC", Encoding::Latin1), std::nullopt);
}

TEST(Codec, RejectsMalformedUtf8) {
    for (const std::string bytes :
         {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "a\xE2\x82"}) {
        EXPECT_FALSE(isValidUtf8(bytes)) << bytes;
    }
    EXPECT_TRUE(isValidUtf8("\xF0\x9F\x98\x80 plain"));
}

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
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const UserError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + bad + "' is not a valid integer value");
        }
    }
}

} // namespace
} // namespace pagewick
