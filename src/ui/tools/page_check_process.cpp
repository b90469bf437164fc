#include "ui/tools/page_check_process.h"

#include <QDir>

#include <csignal>

#include <sys/prctl.h>
#include <sys/resource.h>

namespace pagewick {

namespace {

// A page this long takes a check of a second or more: the program runs at a lower priority, so that
// typing goes on as fast as without a check. A shorter page is checked at full speed, done before the
// user notices.
constexpr std::size_t kLongPage = 1'000'000;
constexpr int kLongPageNiceness = 10;

// The sanitizers reserve more address space than any limit would give.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLimitAddressSpace = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kLimitAddressSpace = false;
#else
constexpr bool kLimitAddressSpace = true;
#endif
#else
constexpr bool kLimitAddressSpace = true;
#endif

std::string tookTooLong(std::chrono::seconds time) {
    return "it took longer than " + std::to_string(time.count()) +
           (time.count() == 1 ? " second" : " seconds");
}

} // namespace

PageCheckProcess::PageCheckProcess(const QString& program, const CheckRequest& request,
                                   const CheckLimits& limits, std::function<void(CheckAnswer)> done)
    : done_(std::move(done)), program_(program), limits_(limits) {
    const rlim_t seconds = static_cast<rlim_t>(limits.processorTime.count());
    const rlim_t memory =
        static_cast<rlim_t>(limits.memory) + static_cast<rlim_t>(limits.memoryPerByte) * request.text.size();
    const bool longPage = request.text.size() >= kLongPage;
    // Runs in the new process before the program starts: only calls that are safe after a fork.
    process_.setChildProcessModifier([seconds, memory, longPage] {
        const rlimit cpu{seconds, seconds + 1};
        setrlimit(RLIMIT_CPU, &cpu);
        if (kLimitAddressSpace) {
            const rlimit space{memory, memory};
            setrlimit(RLIMIT_AS, &space);
        }
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // The check goes with the editor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (longPage)
            setpriority(PRIO_PROCESS, 0, kLongPageNiceness);
    });
    process_.setWorkingDirectory(QDir::rootPath());
    process_.setStandardErrorFile(QProcess::nullDevice());
    connect(&process_, &QProcess::readyReadStandardOutput, this, [this] {
        const QByteArray got = process_.readAllStandardOutput();
        output_.append(got.constData(), static_cast<std::size_t>(got.size()));
    });
    connect(&process_, &QProcess::finished, this, &PageCheckProcess::ended);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end({{},
                 "the check program " + QDir::toNativeSeparators(program_).toStdString() +
                     " cannot be started"});
    });
    deadline_.setSingleShot(true);
    deadline_.setInterval(std::chrono::milliseconds(limits.wallTime));
    connect(&deadline_, &QTimer::timeout, this, [this] {
        timedOut_ = true;
        process_.kill();
    });

    const std::string bytes = requestBytes(request);
    process_.start(program, {});
    process_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    process_.closeWriteChannel();
    deadline_.start();
}

PageCheckProcess::~PageCheckProcess() {
    answered_ = true;
    process_.disconnect(this);
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(10'000);
    }
}

void PageCheckProcess::ended(int exitCode, QProcess::ExitStatus status) {
    deadline_.stop();
    const QByteArray rest = process_.readAllStandardOutput();
    output_.append(rest.constData(), static_cast<std::size_t>(rest.size()));
    if (timedOut_)
        return end({{}, tookTooLong(limits_.wallTime)});
    if (status == QProcess::CrashExit && exitCode == SIGXCPU)
        return end({{}, tookTooLong(limits_.processorTime)});
    if (status == QProcess::CrashExit)
        return end({{}, "the check program crashed on it"});
    auto answer = readAnswer(output_);
    std::string().swap(output_);
    if (!answer)
        return end({{}, "the check program gave no answer that could be read"});
    end(std::move(*answer));
}

void PageCheckProcess::end(CheckAnswer answer) {
    if (answered_)
        return;
    answered_ = true;
    // Called back once the process's own signal has returned, so that `done` may destroy this object.
    QMetaObject::invokeMethod(
        this,
        [this, answer = std::move(answer)]() mutable {
            const auto done = std::move(done_);
            done(std::move(answer));
        },
        Qt::QueuedConnection);
}

} // namespace pagewick
