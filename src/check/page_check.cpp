#include "check/page_check.h"

#include <tidy/tidy.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <new>
#include <stdexcept>
#include <tuple>

namespace pagewick {

namespace {

// Tidy keeps a little state of its own across documents (its message language among it), which it sets
// up while creating a document: documents are created one at a time.
std::mutex& documentCreation() {
    static std::mutex creation;
    return creation;
}

// One Tidy document, released however the check ends.
class TidyDocument {
public:
    TidyDocument() {
        const std::lock_guard lock(documentCreation());
        // Tidy speaks the language of the environment unless told otherwise; the editor speaks English.
        static const bool english = tidySetLanguage("en");
        (void)english;
        doc_ = tidyCreate();
        if (!doc_)
            throw std::bad_alloc();
    }
    ~TidyDocument() { tidyRelease(doc_); }
    TidyDocument(const TidyDocument&) = delete;
    TidyDocument& operator=(const TidyDocument&) = delete;

    TidyDoc get() const { return doc_; }

private:
    TidyDoc doc_ = nullptr;
};

// The page's bytes as Tidy reads them, one at a time: the input ends early once the check is cancelled,
// which ends the parse soon after.
struct PageSource {
    std::string_view bytes;
    std::size_t next = 0;
    const std::atomic<bool>& cancelled;

    bool ended() const { return next >= bytes.size() || cancelled.load(std::memory_order_relaxed); }
};

int TIDY_CALL nextByte(void* data) {
    auto& source = *static_cast<PageSource*>(data);
    if (source.ended())
        return static_cast<int>(EndOfStream);
    return static_cast<unsigned char>(source.bytes[source.next++]);
}

// Tidy only ever puts back the byte it took last.
void TIDY_CALL putBack(void* data, byte) {
    auto& source = *static_cast<PageSource*>(data);
    if (source.next > 0)
        --source.next;
}

Bool TIDY_CALL atEnd(void* data) {
    return static_cast<PageSource*>(data)->ended() ? yes : no;
}

std::optional<FindingLevel> levelOf(TidyReportLevel level) {
    switch (level) {
    case TidyWarning:
        return FindingLevel::Warning;
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        return FindingLevel::Error;
    default:
        // Information, accessibility, configuration and Tidy's own summary are not findings on the page.
        return std::nullopt;
    }
}

Bool TIDY_CALL collect(TidyMessage message) {
    auto& findings = *static_cast<std::vector<Finding>*>(tidyGetAppData(tidyGetMessageDoc(message)));
    if (const auto level = levelOf(tidyGetMessageLevel(message)))
        findings.push_back(
            {tidyGetMessageLine(message), tidyGetMessageColumn(message), *level, tidyGetMessage(message)});
    return no; // nothing goes to Tidy's own error output
}

void setOption(bool done, const char* what) {
    if (!done)
        throw std::logic_error(std::string("Tidy refused the option ") + what);
}

} // namespace

std::vector<std::string> htmlVersions() {
    const TidyDocument document;
    const TidyOption option = tidyGetOption(document.get(), TidyDoctype);
    std::vector<std::string> versions;
    for (TidyIterator pick = tidyOptGetPickList(option); pick;) {
        const std::string version = tidyOptGetNextPick(option, &pick);
        if (version != "user")
            versions.push_back(version);
    }
    return versions;
}

std::optional<std::vector<Finding>> checkPage(std::string_view text, Encoding encoding,
                                              const std::string& htmlVersion,
                                              const std::atomic<bool>& cancelled) {
    static const std::vector<std::string> versions = htmlVersions();
    if (std::find(versions.begin(), versions.end(), htmlVersion) == versions.end())
        throw std::invalid_argument("Tidy offers no HTML version " + htmlVersion);

    // The text as a browser reads it: an 8-bit document as the bytes it is saved as (a character it
    // cannot hold as a character reference), read as the web reads 8-bit text; any other as its text.
    std::optional<std::string> eightBit;
    const char* tidyEncoding = "utf8";
    if (encoding == Encoding::EightBit) {
        eightBit = encodeText(text, Encoding::EightBit).bytes;
        tidyEncoding = "win1252";
    }

    const TidyDocument document;
    const TidyDoc doc = document.get();
    std::vector<Finding> findings;
    tidySetAppData(doc, &findings);
    setOption(tidySetMessageCallback(doc, collect), "message callback");
    setOption(tidyOptSetInt(doc, TidyShowErrors, std::numeric_limits<int>::max()), "show-errors");
    setOption(tidyOptSetBool(doc, TidyShowWarnings, yes), "show-warnings");
    setOption(tidyOptSetBool(doc, TidyShowInfo, no), "show-info");
    setOption(tidyOptSetBool(doc, TidyQuiet, yes), "quiet");
    // With a tab one column wide, Tidy's columns count characters.
    setOption(tidyOptSetInt(doc, TidyTabSize, 1), "tab-size");
    setOption(tidyOptSetValue(doc, TidyDoctype, htmlVersion.c_str()), "doctype");
    setOption(tidySetInCharEncoding(doc, tidyEncoding) == 0, "input-encoding");

    PageSource page{eightBit ? std::string_view(*eightBit) : text, 0, cancelled};
    TidyInputSource source;
    tidyInitSource(&source, &page, nextByte, putBack, atEnd);
    int status = tidyParseSource(doc, &source);
    if (cancelled.load())
        return std::nullopt;
    if (status >= 0)
        status = tidyCleanAndRepair(doc);
    if (cancelled.load())
        return std::nullopt;
    if (status >= 0)
        tidyRunDiagnostics(doc);
    if (cancelled.load())
        return std::nullopt;
    return findings;
}

std::vector<Finding> listedFindings(std::vector<Finding> findings, bool showWarnings) {
    if (!showWarnings)
        std::erase_if(findings,
                      [](const Finding& finding) { return finding.level == FindingLevel::Warning; });
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return std::tie(a.level, a.line, a.column) < std::tie(b.level, b.line, b.column);
    });
    return findings;
}

std::string findingRow(const Finding& finding) {
    std::string row;
    if (finding.line > 0)
        row = "line " + std::to_string(finding.line) + " column " + std::to_string(finding.column) + " - ";
    row += finding.level == FindingLevel::Error ? "Error: " : "Warning: ";
    return row + finding.message;
}

std::size_t columnOffset(std::u16string_view line, int column) {
    std::size_t offset = 0;
    for (int at = 1; at < column && offset < line.size(); ++at) {
        const bool pair = offset + 1 < line.size() && line[offset] >= 0xD800 && line[offset] <= 0xDBFF &&
                          line[offset + 1] >= 0xDC00 && line[offset + 1] <= 0xDFFF;
        offset += pair ? 2 : 1;
    }
    return offset;
}

} // namespace pagewick
