// The live preview's cost to the main window, measured in the editor's own process:
//
//   live_preview_bench typing closed|open   10,000 characters typed into a 100 KB page, with the preview
//                                           never opened or open beside it: the process's CPU time
//                                           (every thread of the editor, not the browser engine's own
//                                           processes) and wall time, in ms
//   live_preview_bench stall                the longest gap between ticks of a 1 ms timer of the main
//                                           window, and how long it took: while the preview opens for the
//                                           first time (the engine starts, on an empty page); while it
//                                           opens again on the 20 MB page; and while it shows that page
//                                           again after a key and F5
//
// Runs offscreen in a fresh working folder made from the delivered files. scripts/bench --preview runs
// it several times and prints medians.

#include "app/application.h"
#include "app/main_window.h"
#include "document/text_area.h"
#include "support/recording_platform.h"
#include "ui/tools/live_preview.h"
#include "ui/tools/live_preview_pane.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>

namespace {

using namespace pagewick;

// The application that times every event it hands out at the outermost level, so that a gap of the
// window can be laid to the event that took it.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_++ > 0) {
            const bool done = QApplication::notify(receiver, event);
            --depth_;
            return done;
        }
        QElapsedTimer took;
        took.start();
        const QEvent::Type type = event->type();
        const char* name = receiver->metaObject()->className();
        const bool done = QApplication::notify(receiver, event);
        --depth_;
        if (const qint64 ms = took.elapsed(); ms > longest_) {
            longest_ = ms;
            what_ = std::string(name) + " event " + std::to_string(static_cast<int>(type));
        }
        return done;
    }

    void restart() {
        longest_ = 0;
        what_.clear();
    }
    std::string longestEvent() const { return what_ + " " + std::to_string(longest_) + " ms"; }

private:
    int depth_ = 0;
    qint64 longest_ = 0;
    std::string what_;
};

double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir())
            copyFolder(entry.filePath(), target);
        else
            QFile::copy(entry.filePath(), target);
    }
}

// A page of hand-written-looking HTML of about `bytes` bytes, CR LF line ends.
QByteArray page(qsizetype bytes) {
    QByteArray text = "<HTML><HEAD><TITLE>A page</TITLE></HEAD>\r\n<BODY>\r\n";
    for (int i = 0; text.size() < bytes; ++i) {
        switch (i % 4) {
        case 0:
            text += "<P>Some text with words about the page and its markup, line " + QByteArray::number(i) +
                    "</P>\r\n";
            break;
        case 1:
            text += "<A HREF=\"page" + QByteArray::number(i) + ".html\">a link</A><BR>\r\n";
            break;
        case 2:
            text += "<DIV CLASS=\"c" + QByteArray::number(i % 17) + "\">a division</DIV>\r\n";
            break;
        default:
            text += "<LI>an item of a list</LI>\r\n";
            break;
        }
    }
    return text + "</BODY></HTML>\r\n";
}

// Runs the window until the condition holds; false when it did not within two minutes.
// The window sleeps between events as it does in the user's hands: processEvents with a time limit would
// poll instead, taking a whole processor from the engine's processes.
bool runUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    QTimer awake; // so that the condition and the deadline are seen while no event comes
    awake.start(5);
    while (!done()) {
        if (waited.hasExpired(120'000))
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void runFor(int ms) {
    QElapsedTimer waited;
    waited.start();
    runUntil([&waited, ms] { return waited.hasExpired(ms); });
}

LivePreviewPane& openPreview(TForm1& window) {
    qobject_cast<QAction*>(window.control(QStringLiteral("Livepreview1")))->trigger();
    auto* preview = qobject_cast<LivePreviewPane*>(window.control(QStringLiteral("Form3")));
    if (!runUntil([preview] { return preview->isCurrent(); }))
        std::printf("(the preview did not show the page within 2 minutes) ");
    return *preview;
}

// The driver's typing: one key press and release per character, an Enter every 64 characters, each
// followed by one round of event processing.
void type10000(TextArea& memo) {
    const std::string sentence = "the quick brown fox jumps over the lazy dog and types on ";
    memo.setFocus();
    for (int i = 0; i < 10'000; ++i) {
        const bool enter = i % 64 == 63;
        const QString text = enter ? QStringLiteral("\r") : QString(QChar(sentence[i % sentence.size()]));
        const int key =
            enter ? static_cast<int>(Qt::Key_Return) : static_cast<int>(text[0].toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&memo, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(&memo, &release);
        QCoreApplication::processEvents();
    }
}

int typing(TForm1& window, bool open, const QString& folder) {
    QFile file(folder + QStringLiteral("/page100.html"));
    file.open(QIODevice::WriteOnly);
    file.write(page(100'000));
    file.close();
    window.openFile(file.fileName());
    auto& memo = *qobject_cast<TextArea*>(window.control(QStringLiteral("Memo1")));
    QTextCursor middle(memo.document()->findBlockByNumber(memo.document()->blockCount() / 2));
    memo.setTextCursor(middle);
    LivePreviewPane* preview = open ? &openPreview(window) : nullptr;
    runFor(500);

    const double cpu = processCpuMs();
    QElapsedTimer wall;
    wall.start();
    type10000(memo);
    // The pause after the typing, in which the preview shows the typed text.
    runFor(400);
    if (preview && !runUntil([preview] { return preview->isCurrent(); }))
        std::printf("(the preview did not show the text within 2 minutes) ");
    std::printf("%.1f %lld\n", processCpuMs() - cpu, static_cast<long long>(wall.elapsed()));
    return 0;
}

int stall(TForm1& window, const QString& folder) {
    QFile file(folder + QStringLiteral("/page20.html"));
    file.open(QIODevice::WriteOnly);
    file.write(page(20'000'000));
    file.close();
    auto& memo = *qobject_cast<TextArea*>(window.control(QStringLiteral("Memo1")));

    // The longest gap between two ticks of a timer of the main window.
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.elapsed();
    qint64 longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start(1);
    // Runs the work and then the window until the preview shows the text; prints the longest gap and the
    // time in all.
    auto measured = [&](const char* what, const std::function<void()>& work, LivePreviewPane* preview) {
        runFor(200);
        longest = 0;
        last = clock.elapsed();
        static_cast<TimedApplication*>(QCoreApplication::instance())->restart();
        QElapsedTimer took;
        took.start();
        work();
        if (!preview)
            preview = qobject_cast<LivePreviewPane*>(window.control(QStringLiteral("Form3")));
        if (!runUntil([preview] { return preview->isCurrent(); }))
            std::printf("(the preview did not show the page within 2 minutes) ");
        std::printf("%s: longest gap %lld ms (the longest event: %s), %lld ms in all; ", what,
                    static_cast<long long>(longest),
                    static_cast<TimedApplication*>(QCoreApplication::instance())->longestEvent().c_str(),
                    static_cast<long long>(took.elapsed()));
        return preview;
    };

    auto* item = qobject_cast<QAction*>(window.control(QStringLiteral("Livepreview1")));
    LivePreviewPane* preview = measured("first open", [item] { item->trigger(); }, nullptr);
    preview->close();
    window.openFile(file.fileName());
    measured("opened on 20 MB", [item] { item->trigger(); }, preview);
    measured(
        "a key and F5",
        [&memo, preview] {
            memo.insertPlainText(QStringLiteral("x"));
            preview->refreshNow();
        },
        preview);

    // Taking the text on the main window's thread at once, as the preview does not.
    QElapsedTimer took;
    took.start();
    const TextArea::RawText raw = memo.rawText();
    std::printf("taking the whole text at once would hold it %lld ms (%lld characters)\n",
                static_cast<long long>(took.elapsed()), static_cast<long long>(raw.raw.size()));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string what = argc > 1 ? argv[1] : "";
    const bool typingRun =
        what == "typing" && argc == 3 && (std::string(argv[2]) == "open" || std::string(argv[2]) == "closed");
    if (!typingRun && what != "stall") {
        std::fprintf(stderr, "usage: live_preview_bench typing closed|open | live_preview_bench stall\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folder;
    copyFolder(QStringLiteral(PAGEWICK_DATA), folder.path());
    QDir::setCurrent(folder.path());
    // The preview keeps its window's place in the user's settings: here, in the working folder.
    qputenv("XDG_CONFIG_HOME", (folder.path() + QStringLiteral("/.config")).toLocal8Bit());
    // And its copies of unsaved text too, never beside the user's.
    qputenv("XDG_STATE_HOME", (folder.path() + QStringLiteral("/.state")).toLocal8Bit());

    TimedApplication application(argc, argv);
    pagewick::prepareApplication(application);
    pagewick::setLivePreviewModule(QStringLiteral(PAGEWICK_BUILT_PREVIEW));
    pagewick::RecordingPlatform platform;
    pagewick::TForm1 window(platform);
    window.resize(800, 600);
    window.show();
    return typingRun ? typing(window, std::string(argv[2]) == "open", folder.path())
                     : stall(window, folder.path());
}
