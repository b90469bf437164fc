/*
 * Builds deterministic test pages by repeating a fixed set of markup lines until a requested size
 * is reached. samplePage and samplePageMixedLineEnds share one builder and differ only in the line
 * end chosen for each line. samplePage8Bit converts the UTF-8 page byte by byte into one byte per
 * character.
 */
#include "sample_text.h"

#include <array>
#include <string_view>

namespace pagewick::bench {

namespace {

// These are the page's only lines, repeated in this order; the conversion in samplePage8Bit only
// handles the non-ASCII sequences that appear here.
constexpr std::array<std::string_view, 8> kLines = {
    "<P>Welcome to the page about caf\xC3\xA9s and na\xC3\xAFve design, written by hand.</P>",
    "<A HREF=\"section.html#part\">Read the next section</A> <B>now</B>",
    "<TABLE BORDER=\"0\" CELLSPACING=\"2\" CELLPADDING=\"4\"><TR><TD>one</TD><TD>two</TD></TR>",
    "<IMG SRC=\"pictures/photo.jpg\" HEIGHT=\"120\" WIDTH=\"160\" ALT=\"A photo\">",
    "<DIV CLASS=\"note\">Prices in \xE2\x82\xAC and \xC2\xA3, sizes in \xC2\xB5m.</DIV>",
    "<LI>An item of the list with some words in it</LI>",
    "<SCRIPT>function go(n){ for (i=1; i<=n; i++) { step(i); } }</SCRIPT>",
    "<H2>Heading</H2>",
};

// Stops only after a whole line and its end, so the result can run past `bytes` by up to one line;
// the 128 extra reserved bytes leave room for that. A request of 0 bytes returns an empty string.
template <class LineEnd> std::string build(std::size_t bytes, LineEnd lineEnd) {
    std::string text;
    text.reserve(bytes + 128);
    // Because lines are never cut, no multi-byte sequence is split, and samplePage8Bit can always
    // read the bytes that follow a lead byte.
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        text += kLines[i % kLines.size()];
        text += lineEnd(i);
    }
    return text;
}

} // namespace

std::string samplePage(std::size_t bytes) {
    return build(bytes, [](std::size_t) { return std::string_view("\r\n"); });
}

// Each ASCII byte is kept, each two-byte sequence becomes one byte, and each other sequence
// becomes 0x80, so the result is shorter than the page it came from.
std::string samplePage8Bit(std::size_t bytes) {
    std::string utf8 = samplePage(bytes);
    std::string bytes8;
    bytes8.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            bytes8.push_back(utf8[i]);
        } else if (lead == 0xC2 || lead == 0xC3) {
            // Takes the lead's low two bits and the next byte's low six; for example, lead 0xC3
            // followed by 0x80 gives 0xC0.
            bytes8.push_back(static_cast<char>(((lead & 0x03) << 6) | (utf8[i + 1] & 0x3F)));
            ++i;
        } else {
            bytes8.push_back('\x80'); // the euro sign of the common 8-bit code page
            // Skips the two continuation bytes, assuming that every lead other than 0xC2 and 0xC3
            // here begins a three-byte sequence.
            i += 2;
        }
    }
    return bytes8;
}

std::string samplePageMixedLineEnds(std::size_t bytes) {
    return build(bytes, [](std::size_t i) {
        constexpr std::array<std::string_view, 3> kEnds = {"\r\n", "\n", "\r"};
        return kEnds[i % kEnds.size()];
    });
}

} // namespace pagewick::bench
