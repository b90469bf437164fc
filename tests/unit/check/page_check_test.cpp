#include "check/page_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <thread>

namespace pagewick {

// Defined in the pagewick namespace so gtest finds it by argument-dependent lookup and prints
// findings readably when a comparison fails.
void PrintTo(const Finding& finding, std::ostream* os) {
    *os << "{" << finding.line << ", " << finding.column << ", "
        << (finding.level == FindingLevel::Error ? "Error" : "Warning") << ", \"" << finding.message << "\"}";
}

namespace {

using Level = FindingLevel;

// A page around the body's lines, which start on line 5.
std::string page(const std::string& body) {
    return "<!DOCTYPE html>\r\n<html>\r\n<head><title>Page</title></head>\r\n<body>\r\n" + body +
           "</body>\r\n</html>\r\n";
}

std::vector<Finding> check(const std::string& text, Encoding encoding = Encoding::Utf8,
                           const std::string& version = kDefaultHtmlVersion) {
    // The flag is never set, so the check must run to its end.
    const std::atomic<bool> cancelled = false;
    const auto findings = checkPage(text, encoding, version, cancelled);
    EXPECT_TRUE(findings.has_value());
    // An empty vector stands in for a missing result, so the caller's comparison still runs and
    // reports the difference.
    return findings.value_or(std::vector<Finding>{});
}

// With warnings on, listedFindings keeps all three warnings in the order of the text.
TEST(PageCheck, ThreeFaultsGiveTheirFindingsAtTheirPlaces) {
    const std::string text = page("<p><img src=\"photo.jpg\"></p>\r\n"
                                  "<p colr=\"red\">A misspelt attribute</p>\r\n"
                                  "<p>An <b>unclosed tag</p>\r\n");
    EXPECT_EQ(listedFindings(check(text), true),
              (std::vector<Finding>{
                  {5, 4, Level::Warning, "<img> lacks \"alt\" attribute"},
                  {6, 1, Level::Warning, "<p> proprietary attribute \"colr\""},
                  {7, 7, Level::Warning, "missing </b> before </p>"},
              }));
}

TEST(PageCheck, ACleanPageHasNoFindings) {
    EXPECT_EQ(check(page("<p>Some <b>bold</b> text.</p>\r\n<p><img src=\"a.gif\" alt=\"A\"></p>\r\n")),
              std::vector<Finding>{});
}

// The error is listed first although its place, 6:6, comes after the first warning; errors always
// precede warnings.
TEST(PageCheck, AnUnknownElementIsAnError) {
    EXPECT_EQ(
        listedFindings(check(page("<p>Text <b>bold</p>\r\n<p>A <blinky>new</blinky> tag</p>\r\n")), true),
        (std::vector<Finding>{
            {6, 6, Level::Error, "<blinky> is not recognized!"},
            {5, 9, Level::Warning, "missing </b> before </p>"},
            {6, 4, Level::Warning, "inserting implicit <b>"},
            {6, 6, Level::Warning, "discarding unexpected <blinky>"},
            {6, 17, Level::Warning, "discarding unexpected </blinky>"},
        }));
}

// Columns count characters as the text holds them: a tab is one, and so is a character that UTF-8 writes
// in four bytes or UTF-16 in two code units. Lines end at CR LF, CR or LF.
TEST(PageCheck, PlacesCountCharactersAndLines) {
    struct Case {
        std::string body;
        int line, column;
    };
    const Case cases[] = {
        {"<p>\t<b>x</p>\r\n", 5, 5},
        {"<p>\xC3\xA9\xF0\x9F\x98\x80\xE2\x80\x9C<b>x</p>\r\n", 5, 7},
        {"\r\n\r\n<p><b>x</p>\r\n", 7, 4},
        {"\n\r<p><b>x</p>\r\n", 7, 4},
    };
    for (const auto& [body, line, column] : cases) {
        SCOPED_TRACE(body);
        EXPECT_EQ(check(page(body)),
                  (std::vector<Finding>{{line, column, Level::Warning, "missing </b> before </p>"}}));
    }
}

// An 8-bit document is read as the web reads 8-bit pages (the euro sign and the typographic quotes are
// one byte each), and a character the encoding cannot hold is the character reference it is saved as.
TEST(PageCheck, TheDocumentsEncodingIsTheBrowsers) {
    const std::string eightBit = page("<p>\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9C <b>x</p>\r\n");
    EXPECT_EQ(check(eightBit, Encoding::EightBit),
              (std::vector<Finding>{{5, 10, Level::Warning, "missing </b> before </p>"}}));
    EXPECT_EQ(check(page("<p>\xE5\xAE\x8B <b>x</p>\r\n"), Encoding::EightBit),
              (std::vector<Finding>{{5, 13, Level::Warning, "missing </b> before </p>"}}));
}

TEST(PageCheck, TheHtmlVersionsAreTidysChoices) {
    // The names are exact and lowercase; any other name, including a differently cased one, throws
    // invalid_argument.
    EXPECT_EQ(htmlVersions(), (std::vector<std::string>{"html5", "omit", "auto", "strict", "transitional"}));
    EXPECT_THROW(check(page(""), Encoding::Utf8, "user"), std::invalid_argument);
    EXPECT_THROW(check(page(""), Encoding::Utf8, "HTML5"), std::invalid_argument);
}

TEST(PageCheck, TheHtmlVersionDecidesWhatIsReported) {
    const std::string oldPage =
        "<HTML><HEAD><TITLE>Old</TITLE></HEAD><BODY>\r\n<FONT COLOR=\"red\">x</FONT>\r\n"
        "</BODY></HTML>\r\n";
    // "omit" drops the missing-doctype warning. "strict" and "transitional" do not report the
    // removed font element.
    const Finding noDoctype{1, 1, Level::Warning, "missing <!DOCTYPE> declaration"};
    const Finding fontRemoved{2, 1, Level::Warning, "<font> element removed from HTML5"};
    struct Case {
        const char* version;
        std::vector<Finding> findings;
    };
    const Case cases[] = {
        {"auto", {noDoctype, fontRemoved}},
        {"html5", {noDoctype, fontRemoved}},
        {"omit", {fontRemoved}},
        {"strict", {noDoctype}},
        {"transitional", {noDoctype}},
    };
    for (const auto& [version, findings] : cases) {
        SCOPED_TRACE(version);
        EXPECT_EQ(check(oldPage, Encoding::Utf8, version), findings);
    }
}

TEST(PageCheck, ACancelledCheckGivesNothing) {
    // A flag already set before the call gives nullopt even for a page with a fault.
    const std::atomic<bool> cancelled = true;
    EXPECT_EQ(checkPage(page("<p><b>x</p>\r\n"), Encoding::Utf8, kDefaultHtmlVersion, cancelled),
              std::nullopt);
}

// A check cancelled while it runs stops reading the page at once instead of checking it to its end.
TEST(PageCheck, ACheckStopsSoonAfterItIsCancelled) {
    // An 8 MB body makes the check long enough to be cancelled while it runs.
    std::string body;
    while (body.size() < 8'000'000)
        body += "<p class=\"a\">Some <b>bold</b> text and <a href=\"x.html\">a link</a></p>\r\n";
    const std::string text = page(body);
    std::atomic<bool> cancelled = false;
    // The result starts as an empty vector, not nullopt, so a nullopt at the end shows that the
    // cancel reached the check.
    std::optional<std::vector<Finding>> findings{std::vector<Finding>{}};
    std::thread checking([&] { findings = checkPage(text, Encoding::Utf8, kDefaultHtmlVersion, cancelled); });
    // The pause lets the check get under way before the flag is set.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto cancelledAt = std::chrono::steady_clock::now();
    cancelled = true;
    checking.join();
    // Measured from setting the flag to the thread's end, so only the time the check takes to
    // notice counts.
    const auto stoppedAfter = std::chrono::steady_clock::now() - cancelledAt;
    EXPECT_EQ(findings, std::nullopt);
    // The whole check takes seconds; reading stops at the next byte.
    EXPECT_LT(stoppedAfter, std::chrono::milliseconds(500));
}

// Errors come first, ordered by line and then column; e1 and e3 share 3:9 and keep their given
// order. Warnings follow in text order, and only when the flag is true.
TEST(PageCheck, ListedFindingsPutErrorsFirstInTheOrderOfTheText) {
    const std::vector<Finding> found = {
        {7, 2, Level::Warning, "w1"}, {3, 9, Level::Error, "e1"}, {3, 1, Level::Warning, "w2"},
        {0, 0, Level::Error, "e2"},   {3, 9, Level::Error, "e3"}, {2, 4, Level::Error, "e4"},
    };
    EXPECT_EQ(listedFindings(found, true), (std::vector<Finding>{
                                               {0, 0, Level::Error, "e2"},
                                               {2, 4, Level::Error, "e4"},
                                               {3, 9, Level::Error, "e1"},
                                               {3, 9, Level::Error, "e3"},
                                               {3, 1, Level::Warning, "w2"},
                                               {7, 2, Level::Warning, "w1"},
                                           }));
    EXPECT_EQ(listedFindings(found, false), (std::vector<Finding>{
                                                {0, 0, Level::Error, "e2"},
                                                {2, 4, Level::Error, "e4"},
                                                {3, 9, Level::Error, "e1"},
                                                {3, 9, Level::Error, "e3"},
                                            }));
}

// A finding at 0:0 has no place, so its row drops the "line … column … -" prefix.
TEST(PageCheck, FindingRowsAreTidysReportLines) {
    struct Case {
        Finding finding;
        const char* row;
    };
    const Case cases[] = {
        {{3, 5, Level::Warning, "missing </b> before </p>"},
         "line 3 column 5 - Warning: missing </b> before </p>"},
        {{12, 1, Level::Error, "<foo> is not recognized!"},
         "line 12 column 1 - Error: <foo> is not recognized!"},
        {{0, 0, Level::Error, "no place"}, "Error: no place"},
    };
    for (const auto& [finding, row] : cases)
        EXPECT_EQ(findingRow(finding), row);
}

// Columns are 1-based, and the offset counts the UTF-16 code units before the column. A character
// outside the basic plane takes two units, so column 2 after it is offset 2. A column past the end
// gives the line length (9 gives 3), and column 0 or an empty line gives 0.
TEST(PageCheck, ColumnOffsetsCountUtf16CodeUnits) {
    struct Case {
        std::u16string line;
        int column;
        std::size_t offset;
    };
    const Case cases[] = {
        {u"<p>", 1, 0},       {u"<p>", 3, 2},           {u"<p>", 4, 3},
        {u"<p>", 9, 3},       {u"\U0001F600<b>", 2, 2}, {u"\U0001F600<b>", 3, 3},
        {u"\u00E9<b>", 2, 1}, {u"<p>", 0, 0},           {u"", 5, 0},
    };
    for (const auto& [line, column, offset] : cases)
        EXPECT_EQ(columnOffset(line, column), offset) << "column " << column;
}

} // namespace
} // namespace pagewick
