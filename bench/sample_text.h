#pragma once

#include <string>

namespace pagewick::bench {

// About `bytes` bytes of hand-written-looking page source, the same on every call: lines of 40 to 100
// bytes ending with CR LF, a few non-ASCII characters among them (valid UTF-8).
std::string samplePage(std::size_t bytes);

// The same page as 8-bit text: every non-ASCII character one byte (not valid UTF-8).
std::string samplePage8Bit(std::size_t bytes);

// The sample page with its line ends mixed: CR LF, lone LF and lone CR in turn.
std::string samplePageMixedLineEnds(std::size_t bytes);

} // namespace pagewick::bench
