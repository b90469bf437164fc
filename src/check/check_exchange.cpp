/*
 * Turns check requests and answers into the line-based bytes that the editor and its check program
 * exchange, and reads them back, refusing anything not exactly in that form. A request is one
 * header line holding the exchange name, the HTML version and the encoding name, followed by the
 * page text as it is. An answer is finding lines closed by an end line that counts them, or a
 * single failed line. Messages go through escaped() when written and unescaped() when read, and
 * each accepts exactly the other's output. answerRequest is the program's side: it reads the
 * request, runs checkPage and writes the answer.
 */
#include "check/check_exchange.h"

#include <charconv>
#include <new>
#include <stdexcept>

namespace pagewick {

namespace {

// The first words of every request header; readRequest refuses any other value, so both sides must
// agree on it.
constexpr std::string_view kExchange = "pagewick-check 1";
constexpr std::string_view kEnd = "end";
constexpr std::string_view kFailed = "failed";

struct EncodingName {
    Encoding encoding;
    std::string_view name;
};
// The names each encoding is written with; encodingNamed matches them exactly, case included.
constexpr EncodingName kEncodings[] = {
    {Encoding::Utf8, "utf-8"},       {Encoding::Utf8WithBom, "utf-8-bom"}, {Encoding::EightBit, "8-bit"},
    {Encoding::Utf16Le, "utf-16le"}, {Encoding::Utf16Be, "utf-16be"},
};

std::string_view nameOf(Encoding encoding) {
    for (const auto& [known, name] : kEncodings)
        if (known == encoding)
            return name;
    // An encoding missing from the table is written with the first name.
    return kEncodings[0].name;
}

std::optional<Encoding> encodingNamed(std::string_view name) {
    for (const auto& [encoding, known] : kEncodings)
        if (known == name)
            return encoding;
    return std::nullopt;
}

// Bytes from 0x80 up are not controls, so UTF-8 text passes through escaped() unchanged.
bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// Every byte as it is but the backslash and the control characters: "\\", "\n", "\r" and "\xHH".
std::string escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Each byte has exactly one written form: only backslash, LF and CR have short forms, and
        // other controls use their high and low nibbles, so a tab (0x09) becomes "\x09".
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (isControl(byte))
            out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        else
            out += c;
    }
    return out;
}

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

// The text escaped() wrote; nothing for any other text.
std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // escaped() never writes a raw control byte, so one here means the text was not written by
        // it.
        if (isControl(static_cast<unsigned char>(c)))
            return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the last byte escapes nothing.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 'x': {
            const auto high = i + 1 < text.size() ? hexDigit(text[i + 1]) : std::nullopt;
            const auto low = i + 2 < text.size() ? hexDigit(text[i + 2]) : std::nullopt;
            if (!high || !low)
                return std::nullopt;
            const char byte = static_cast<char>(*high * 16 + *low);
            // LF, CR and printable bytes each have another single form, so accepting them here
            // would give one text two spellings and the reading would no longer be exact.
            if (byte == '\n' || byte == '\r' || !isControl(static_cast<unsigned char>(byte)))
                return std::nullopt; // written otherwise
            out += byte;
            // Steps over the two hex digits; the loop's own increment then moves past the last
            // one.
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

// A decimal number without sign or leading zeros that an int holds.
std::optional<int> number(std::string_view digits) {
    // Leading zeros are refused so that each count has one spelling: "0" passes, "07" does not.
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0'))
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars accepts a leading minus and reports a value too large for int as an error, so
    // "-5" and an overflowing count both give nothing; trailing non-digits leave end short.
    if (error != std::errc() || end != digits.data() + digits.size() || value < 0)
        return std::nullopt;
    return value;
}

// Takes the next word of a line: up to the next blank, which is dropped.
std::string_view nextWord(std::string_view& line) {
    // Without a blank the whole rest is the word and the line becomes empty: "12 3 msg" gives "12"
    // and leaves "3 msg".
    const std::size_t blank = line.find(' ');
    const std::string_view word = line.substr(0, blank);
    line.remove_prefix(blank == std::string_view::npos ? line.size() : blank + 1);
    return word;
}

} // namespace

std::string requestBytes(const CheckRequest& request) {
    std::string bytes;
    // The 64 spare bytes leave room for the header line.
    bytes.reserve(request.text.size() + 64);
    bytes.append(kExchange).append(" ").append(request.htmlVersion).append(" ");
    // The text follows the first LF unchanged; readRequest takes everything after that LF, so the
    // text's own line ends need no escaping.
    bytes.append(nameOf(request.encoding)).append("\n").append(request.text);
    return bytes;
}

std::optional<CheckRequest> readRequest(std::string_view bytes) {
    const std::size_t lineEnd = bytes.find('\n');
    if (lineEnd == std::string_view::npos)
        return std::nullopt;
    std::string_view line = bytes.substr(0, lineEnd);
    // The exchange name must be followed by a blank, so a header starting "pagewick-check 12" is
    // refused rather than read as a version.
    if (!line.starts_with(kExchange) || line.substr(kExchange.size(), 1) != " ")
        return std::nullopt;
    line.remove_prefix(kExchange.size() + 1);
    const std::string_view version = nextWord(line);
    // After the version, the rest of the line must be exactly one encoding name, with nothing
    // after it.
    const auto encoding = encodingNamed(line);
    if (version.empty() || !encoding)
        return std::nullopt;
    for (const char c : version)
        if (isControl(static_cast<unsigned char>(c)))
            return std::nullopt;
    return CheckRequest{std::string(version), *encoding, std::string(bytes.substr(lineEnd + 1))};
}

std::string answerBytes(const CheckAnswer& answer) {
    // A failure is written alone even when findings are present, as one failed line with no count.
    if (answer.failure)
        return std::string(kFailed) + " " + escaped(*answer.failure) + "\n";
    std::string bytes;
    for (const Finding& finding : answer.findings) {
        bytes += finding.level == FindingLevel::Error ? "error " : "warning ";
        bytes += std::to_string(finding.line) + " " + std::to_string(finding.column) + " ";
        bytes += escaped(finding.message) + "\n";
    }
    return bytes + std::string(kEnd) + " " + std::to_string(answer.findings.size()) + "\n";
}

std::optional<CheckAnswer> readAnswer(std::string_view bytes) {
    CheckAnswer answer;
    // Each pass takes one LF-ended line; empty input never enters the loop and is refused.
    while (!bytes.empty()) {
        const std::size_t lineEnd = bytes.find('\n');
        if (lineEnd == std::string_view::npos)
            return std::nullopt; // cut short
        std::string_view line = bytes.substr(0, lineEnd);
        bytes.remove_prefix(lineEnd + 1);
        const std::string_view kind = nextWord(line);
        if (kind == kEnd || kind == kFailed) {
            if (!bytes.empty())
                return std::nullopt; // the last line is the last
            if (kind == kFailed) {
                auto reason = unescaped(line);
                // A failed line may not follow findings, because answerBytes writes a failure
                // alone.
                if (!answer.findings.empty() || !reason)
                    return std::nullopt;
                answer.failure = std::move(*reason);
                return answer;
            }
            const auto count = number(line);
            // The count catches lost finding lines: "end 2" after one finding is refused.
            if (!count || static_cast<std::size_t>(*count) != answer.findings.size())
                return std::nullopt;
            return answer;
        }
        Finding finding;
        // A Finding starts as a warning, so only "error" needs setting; any first word other than
        // "warning" is refused.
        if (kind == "error")
            finding.level = FindingLevel::Error;
        else if (kind != "warning")
            return std::nullopt;
        const auto lineNumber = number(nextWord(line));
        const auto column = number(nextWord(line));
        // The message is the rest of the line, blanks included.
        auto message = unescaped(line);
        if (!lineNumber || !column || !message)
            return std::nullopt;
        finding.line = *lineNumber;
        finding.column = *column;
        finding.message = std::move(*message);
        answer.findings.push_back(std::move(finding));
    }
    return std::nullopt; // no last line
}

std::string answerRequest(std::string_view bytes) {
    CheckAnswer answer;
    try {
        const auto request = readRequest(bytes);
        if (!request) {
            answer.failure = "the check program was not given a page";
        } else {
            // With a flag that is never set, checkPage does not report a cancellation, so value()
            // has findings to give.
            const std::atomic<bool> neverCancelled = false;
            auto findings = checkPage(request->text, request->encoding, request->htmlVersion, neverCancelled);
            answer.findings = std::move(findings.value());
        }
    } catch (const std::bad_alloc&) {
        // Replaces any findings gathered so far with just the reason.
        answer = {{}, "there is not enough memory to check it"};
    } catch (const std::invalid_argument& error) {
        // checkPage throws invalid_argument for an HTML version Tidy does not offer; its message
        // becomes the failure reason.
        answer = {{}, error.what()};
    }
    return answerBytes(answer);
}

} // namespace pagewick
