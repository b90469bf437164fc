#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pagewick {

// A text as a list of lines. On reading, a line ends at CR LF, at a lone CR or at a lone LF; on
// writing, CR LF separates the lines, and follows the last one only when finalLineEnd is set.
struct LineList {
    std::vector<std::string> lines;
    bool finalLineEnd = false;

    bool operator==(const LineList&) const = default;
};

LineList splitLines(std::string_view text);
std::string joinLines(const LineList& text);

} // namespace pagewick
