/*
 * Splits text into a LineList and joins it back; joining always writes CR LF, so a split then join
 * turns every line end into CR LF.
 */
#include "text/lines.h"

namespace pagewick {

LineList splitLines(std::string_view text) {
    LineList result;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        result.lines.emplace_back(text.substr(start, i - start));
        // CR LF ends one line, not two: "a\r\nb" gives "a" and "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A text ending on a line end adds no empty last line and sets finalLineEnd instead; empty
    // text gives no lines and no flag.
    if (start < text.size())
        result.lines.emplace_back(text.substr(start));
    else
        result.finalLineEnd = !text.empty();
    return result;
}

std::string joinLines(const LineList& text) {
    std::string joined;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        if (i > 0)
            joined += "\r\n";
        joined += text.lines[i];
    }
    if (text.finalLineEnd && !text.lines.empty())
        joined += "\r\n";
    return joined;
}

} // namespace pagewick
