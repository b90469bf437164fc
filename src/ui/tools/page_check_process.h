#pragma once

#include "check/check_exchange.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <string>

namespace pagewick {

// What one check may take. The program is ended when it has used `processorTime`, or when `wallTime`
// has passed (a long page is checked at a lower priority, which a busy machine slows down); the system
// refuses it more address space than `memory` bytes and `memoryPerByte` for each byte of the page. Tidy
// takes about 20 bytes for each byte of a page.
struct CheckLimits {
    std::chrono::seconds processorTime{60};
    std::chrono::seconds wallTime{300};
    long long memory = 1LL << 30;
    long long memoryPerByte = 32;
};

// One run of the check program (pagewick-check) on a page: the request goes to its standard input, its
// answer comes back from its standard output. Whatever happens to the program, `done` receives one
// answer on the object's thread: the program's own, or the failure of the run ("the check program
// crashed on it", …) as the answer's failure. Destroying the object before then kills the program and
// `done` is never called.
class PageCheckProcess : public QObject {
public:
    PageCheckProcess(const QString& program, const CheckRequest& request, const CheckLimits& limits,
                     std::function<void(CheckAnswer)> done);
    ~PageCheckProcess() override;

private:
    void end(CheckAnswer answer);
    void ended(int exitCode, QProcess::ExitStatus status);

    QProcess process_;
    QTimer deadline_;
    std::string output_;
    std::function<void(CheckAnswer)> done_;
    QString program_;
    CheckLimits limits_;
    bool timedOut_ = false;
    bool answered_ = false;
};

} // namespace pagewick
