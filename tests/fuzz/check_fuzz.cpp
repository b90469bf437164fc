// The page check's exchange with its program: any page goes to the program and comes back as Tidy's
// findings, exactly; any bytes read as a request or as an answer are refused or read back as written.

#include "check/check_exchange.h"
#include "check/page_check.h"
#include "fuzz_check.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace pagewick;
using fuzz::require;

namespace {

constexpr Encoding kEncodings[] = {Encoding::Utf8, Encoding::Utf8WithBom, Encoding::EightBit,
                                   Encoding::Utf16Le, Encoding::Utf16Be};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // Bytes from anywhere: a request or an answer they read as is written back the same.
    if (const auto request = readRequest(input))
        require(requestBytes(*request) == input, "a request reads back as its bytes");
    if (const auto answer = readAnswer(input))
        require(answerBytes(*answer) == input, "an answer reads back as its bytes");

    // The input as a page: its first byte chooses the encoding and the HTML version.
    static const std::vector<std::string> versions = htmlVersions();
    const unsigned choice = size > 0 ? static_cast<unsigned char>(input[0]) : 0;
    const CheckRequest request{versions[choice / 8 % versions.size()], kEncodings[choice % 8 % 5],
                               std::string(input.substr(size > 0 ? 1 : 0))};
    const std::string sent = requestBytes(request);
    require(readRequest(sent) == request, "the page reaches the check program whole");

    const std::atomic<bool> neverCancelled = false;
    const CheckAnswer checked{
        checkPage(request.text, request.encoding, request.htmlVersion, neverCancelled).value(), std::nullopt};
    const std::string answered = answerRequest(sent);
    require(answered == answerBytes(checked), "the program answers with Tidy's findings");
    require(readAnswer(answered) == checked, "the findings come back as Tidy gave them");

    // Every message, the page's own bytes in it, comes back whole: as a finding and as a failure.
    const CheckAnswer anyMessage{{{7, 3, FindingLevel::Error, request.text}}, std::nullopt};
    require(readAnswer(answerBytes(anyMessage)) == anyMessage, "a finding's message comes back whole");
    const CheckAnswer failure{{}, request.text};
    require(readAnswer(answerBytes(failure)) == failure, "a failure's reason comes back whole");
    // An answer cut short is no answer.
    require(!readAnswer(answered.substr(0, answered.size() - 1 - size % (answered.size()))),
            "an answer cut short is refused");
    return 0;
}
