// The page check's own process: the real check program's answer, and every way a run can go wrong
// ending in a reason for the findings window while the editor's process goes on.

#include "ui/tools/page_check_process.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>

namespace pagewick {

void PrintTo(const CheckAnswer& answer, std::ostream* os) {
    *os << (answer.failure ? "failed " + *answer.failure : "") << answer.findings.size() << " findings";
}

namespace {

const QString kChecker = QStringLiteral(PAGEWICK_CHECK_PROGRAM);

// Runs one check to its answer.
CheckAnswer runCheck(const QString& program, const CheckRequest& request, const CheckLimits& limits = {}) {
    std::optional<CheckAnswer> answer;
    PageCheckProcess check(program, request, limits,
                           [&answer](CheckAnswer given) { answer = std::move(given); });
    const QDeadlineTimer deadline(std::chrono::minutes(5));
    while (!answer && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(answer.has_value()) << "no answer from " << program.toStdString();
    return answer.value_or(CheckAnswer{});
}

CheckRequest pageRequest(std::string text) {
    return {kDefaultHtmlVersion, Encoding::Utf8, std::move(text)};
}

// A stand-in for the check program: a shell script in a folder of its own.
class StandIn {
public:
    explicit StandIn(const char* script) {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("#!/bin/sh\n") + script + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path() const { return folder_.filePath(QStringLiteral("pagewick-check")); }
    QString file(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

private:
    QTemporaryDir folder_;
};

TEST(PageCheckProcess, TheCheckProgramAnswersWithTidysFindings) {
    const std::string page = "<!DOCTYPE html>\r\n<html>\r\n<head><title>Page</title></head>\r\n<body>\r\n"
                             "<p>An <b>unclosed tag</p>\r\n<p>A <blinky>new</blinky> tag</p>\r\n</body>\r\n"
                             "</html>\r\n";
    const std::atomic<bool> neverCancelled = false;
    const auto inProcess = checkPage(page, Encoding::Utf8, kDefaultHtmlVersion, neverCancelled);
    ASSERT_TRUE(inProcess.has_value());
    ASSERT_EQ(inProcess->size(), 5u);
    EXPECT_EQ(runCheck(kChecker, pageRequest(page)), (CheckAnswer{*inProcess, std::nullopt}));
    // An HTML version Tidy does not offer is the check program's own answer.
    EXPECT_EQ(runCheck(kChecker, {"HTML5", Encoding::Utf8, page}),
              (CheckAnswer{{}, "Tidy offers no HTML version HTML5"}));
}

// Tidy recurses once per level of the page: a million levels are more than any stack. The check
// program ends on it (or, with a stack that holds them, answers), never the process that asked.
TEST(PageCheckProcess, APageNestedAMillionLevelsDeepEndsOnlyTheCheckProgram) {
    std::string deep;
    for (int level = 0; level < 1'000'000; ++level)
        deep += "<div>";
    const CheckAnswer answer = runCheck(kChecker, pageRequest(deep));
    if (answer.failure)
        EXPECT_EQ(*answer.failure, "the check program crashed on it");
    else
        EXPECT_FALSE(answer.findings.empty());
}

// Every way a run goes wrong is a reason; a run is timed in processor time and in wall time.
TEST(PageCheckProcess, ARunThatGoesWrongGivesItsReason) {
    const StandIn crashes("kill -SEGV $$");
    const StandIn spins("while :; do :; done");
    const StandIn sleeps("exec sleep 60");
    const StandIn babbles("echo hello");
    const StandIn cutShort("printf 'warning 1 1 missing </b>\\n'");
    const StandIn readsNothing("exit 0");
    struct Case {
        QString program;
        std::string text;
        std::string failure;
    };
    const Case cases[] = {
        {crashes.path(), "<p>", "the check program crashed on it"},
        {spins.path(), "<p>", "it took longer than 1 second"},
        {sleeps.path(), "<p>", "it took longer than 1 second"},
        {babbles.path(), "<p>", "the check program gave no answer that could be read"},
        {cutShort.path(), "<p>", "the check program gave no answer that could be read"},
        // A page the program never reads: the editor is not hurt by the pipe it closed.
        {readsNothing.path(), std::string(20'000'000, 'x'),
         "the check program gave no answer that could be read"},
        {QStringLiteral("/nonexistent/pagewick-check"), "<p>",
         "the check program /nonexistent/pagewick-check cannot be started"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        EXPECT_EQ(
            runCheck(c.program, pageRequest(c.text), {std::chrono::seconds(1), std::chrono::seconds(1)}),
            (CheckAnswer{{}, c.failure}));
    }
}

#if !defined(__SANITIZE_ADDRESS__)
// Memory beyond the limit is refused; the check says so instead of taking the desktop's memory.
TEST(PageCheckProcess, APageThatNeedsTooMuchMemoryIsNotChecked) {
    std::string page;
    while (page.size() < 8'000'000)
        page += "<p class=\"a\">Some <b>bold</b> text and <a href=\"x.html\">a link</a></p>\r\n";
    // Tidy takes about 150 MB for this page.
    EXPECT_EQ(runCheck(kChecker, pageRequest(page),
                       {std::chrono::seconds(60), std::chrono::seconds(300), 64LL << 20, 0}),
              (CheckAnswer{{}, "there is not enough memory to check it"}));
}
#endif

// Destroying a run kills its program at once, and its answer never comes.
TEST(PageCheckProcess, ACancelledRunKillsItsProgram) {
    const StandIn waits("echo $$ > \"$(dirname \"$0\")/pid\"; exec sleep 60");
    bool answered = false;
    qint64 pid = 0;
    {
        PageCheckProcess check(waits.path(), pageRequest("<p>"), {},
                               [&answered](CheckAnswer) { answered = true; });
        const QDeadlineTimer deadline(std::chrono::seconds(20));
        while (!QFileInfo(waits.file("pid")).size() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QFile pidFile(waits.file("pid"));
        ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
        pid = pidFile.readAll().trimmed().toLongLong();
        ASSERT_GT(pid, 0);
        EXPECT_EQ(::kill(static_cast<pid_t>(pid), 0), 0);
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
    EXPECT_NE(::kill(static_cast<pid_t>(pid), 0), 0) << "the check program still runs";
}

} // namespace
} // namespace pagewick
