// recovery_stall: how long a copy of unsaved text holds the window. A text area holds the 20 MB sample
// page with an unsaved change; a copy is written as the editor writes it, while a timer that should fire
// every millisecond stands for the window's event loop. Prints, in milliseconds, the time the copy
// took on the window's thread, the longest gap between two timer rounds while the copy was being
// written, and the time until the copy was in the folder, for each of RUNS copies.
//
//   recovery_stall [RUNS]     (offscreen; the copies go to a temporary folder)

#include "document/recovery.h"
#include "document/text_area.h"
#include "sample_text.h"
#include "support/recording_platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    QTemporaryDir state;
    pagewick::RecordingPlatform platform; // a copy that cannot be written is a box

    pagewick::TextArea area;
    area.resize(569, 505);
    area.show();
    const std::string page = pagewick::bench::samplePage(20 * 1000 * 1000);
    area.setText(QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())));
    area.document()->setModified(false);
    QCoreApplication::processEvents();

    pagewick::Recovery recovery(state.filePath(QStringLiteral("recovery")), platform);
    recovery.watch(
        QStringLiteral("main"), area, [](pagewick::RecoveryCopy&) {}, [](const pagewick::RecoveryCopy&) {});
    const QString copy = recovery.copyPath(QStringLiteral("main"));

    std::printf("run  on-thread-ms  longest-gap-ms  written-after-ms\n");
    for (int run = 1; run <= runs; ++run) {
        QFile::remove(copy);
        area.moveCursor(QTextCursor::End);
        area.insertPlainText(QStringLiteral("x"));
        QCoreApplication::processEvents();

        QElapsedTimer clock;
        qint64 lastTick = 0;
        qint64 longestGap = 0;
        QTimer ticks;
        ticks.setInterval(1);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longestGap = std::max(longestGap, now - lastTick);
            lastTick = now;
        });
        clock.start();
        ticks.start();
        const qint64 before = clock.elapsed();
        recovery.writeNow();
        const qint64 onThread = clock.elapsed() - before;
        longestGap = std::max(longestGap, onThread);
        lastTick = clock.elapsed();
        // The event loop runs while the writer works, until the copy is in the folder.
        while (!QFile::exists(copy)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (!platform.boxes.isEmpty()) {
                std::fprintf(stderr, "recovery_stall: %s\n",
                             qPrintable(platform.boxes.join(QLatin1Char(' '))));
                return 1;
            }
            if (clock.elapsed() > 60000) {
                std::fprintf(stderr, "recovery_stall: no copy after a minute\n");
                return 1;
            }
        }
        const qint64 writtenAfter = clock.elapsed();
        recovery.finishWrites();
        ticks.stop();
        std::printf("%3d  %12lld  %14lld  %16lld\n", run, static_cast<long long>(onThread),
                    static_cast<long long>(longestGap), static_cast<long long>(writtenAfter));
    }
    return 0;
}
