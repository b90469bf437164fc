#pragma once

// What the editor and its check program (pagewick-check) say to each other. The editor writes a request
// on the program's standard input: one line naming the exchange, the HTML version and the document's
// encoding, then the page's text to its end. The program answers on its standard output, one line per
// finding and a last line that counts them, or one line that says why it could not check the page.
// Every line ends with LF; a message's bytes are escaped so that it stays on its line. An answer that
// is cut short or malformed in any way is not read as an answer.

#include "check/page_check.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pagewick {

struct CheckRequest {
    std::string htmlVersion; // one of htmlVersions()
    Encoding encoding = Encoding::Utf8;
    std::string text; // UTF-8, with its line ends

    bool operator==(const CheckRequest&) const = default;
};

// The check program's answer: the findings in Tidy's order, or why the page could not be checked.
struct CheckAnswer {
    std::vector<Finding> findings;
    std::optional<std::string> failure;

    bool operator==(const CheckAnswer&) const = default;
};

std::string requestBytes(const CheckRequest& request);
// Nothing when the bytes are not a request: no first line, another exchange, an unknown encoding, or an
// HTML version holding a blank or a control character.
std::optional<CheckRequest> readRequest(std::string_view bytes);

std::string answerBytes(const CheckAnswer& answer);
// Nothing unless the bytes are one whole answer, its count matching its findings.
std::optional<CheckAnswer> readAnswer(std::string_view bytes);

// What the check program does with a request's bytes: checks the page and gives the answer's bytes.
// A request it cannot read, an HTML version Tidy does not offer and a page it has no memory for are
// answered with the reason.
std::string answerRequest(std::string_view requestBytes);

} // namespace pagewick
