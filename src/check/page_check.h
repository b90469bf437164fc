#pragma once

// The page check: HTML Tidy's diagnostics on a page's text, as findings with their places in the text.
// Standard library and libtidy only, so that it runs on any thread and is tested without a window.

#include "text/codec.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pagewick {

enum class FindingLevel { Error, Warning };

// One of Tidy's reports on the page.
struct Finding {
    int line = 0;   // counted from 1; 0 when Tidy gives the report no place in the text
    int column = 0; // characters counted from 1, a tab counting as one
    FindingLevel level = FindingLevel::Warning;
    std::string message; // Tidy's own words

    bool operator==(const Finding&) const = default;
};

// The HTML version the page is checked against when the user has chosen none.
inline constexpr char kDefaultHtmlVersion[] = "auto";

// The HTML versions Tidy offers to check against, in its own order and with its own names: its
// document type choices, less the one that needs a document type text of the user's own.
std::vector<std::string> htmlVersions();

// Tidy's errors and warnings on the page as a browser reads it: the text (UTF-8, with its line ends)
// in the bytes of the document's encoding. Empty when `cancelled` became true before the check ended;
// a check that is cancelled stops soon after. Runs on any thread. Throws std::invalid_argument for an
// HTML version that is not one of htmlVersions().
std::optional<std::vector<Finding>> checkPage(std::string_view text, Encoding encoding,
                                              const std::string& htmlVersion,
                                              const std::atomic<bool>& cancelled);

// The findings as the list shows them: the errors, then the warnings when they are shown, each kind in
// the order of its places in the text.
std::vector<Finding> listedFindings(std::vector<Finding> findings, bool showWarnings);

// A finding as a row of the list, in Tidy's own report form: "line 3 column 5 - Warning: MESSAGE"; a
// finding without a place is "Warning: MESSAGE".
std::string findingRow(const Finding& finding);

// Where a column (characters counted from 1) stands in a line held as UTF-16 code units: a character
// outside the Basic Multilingual Plane takes two. A column past the line's end stands at its end, and
// one before its start at the start.
std::size_t columnOffset(std::u16string_view line, int column);

} // namespace pagewick
