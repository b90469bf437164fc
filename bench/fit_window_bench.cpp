// fit_window_bench: what "Fit window" costs with a 20 MB page in the main text area, beside the largest
// layout of fixed places, in the same process and at the same text-area size (a client area of
// 1017 x 697, where the fit gives the largest layout's places):
//
// - typing: lines of HTML typed a key at a time, each key drawn, in rounds that take turns between the
//   two layouts; the median processor time per key of each;
// - a resize: the window resized among six room sizes from 1024 x 582 to 1920 x 1062 and drawn again, each
//   resize timed alone from the resize to the end of the drawing, in wall and processor time; the
//   median and the longest of each.
//
// Beside them the plain-text widget alone, with the same text and font, typed into and resized as the fit
// resizes the text area: what a width change costs the widget itself.
//
//   fit_window_bench [ROUNDS]     # offscreen; default 5 rounds
//
// It works in a temporary folder with the delivered files and needs no display.

#include "app/application.h"
#include "app/main_window.h"
#include "document/text_area.h"
#include "sample_text.h"
#include "support/recording_platform.h"
#include "ui/kit/controls.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace pagewick;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Figures {
    std::vector<double> keyMs;       // processor time per key, one figure per round
    std::vector<double> resizeMs;    // wall time of every resize
    std::vector<double> resizeCpuMs; // processor time of the window's thread for every resize
};

// Processor time of the calling thread, the window's, in milliseconds: on a machine shared with other
// work it is the steadier figure; on a quiet one the wall time of a resize is close to it.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The folder's set.ini with its layout line set to the largest layout.
void prepareFolder(const std::filesystem::path& folder) {
    std::filesystem::copy(PAGEWICK_DATA, folder, std::filesystem::copy_options::recursive);
    std::ifstream in(folder / "set.ini", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::size_t first = text.find("\r\n") + 2;
    text.replace(first, text.find("\r\n", first) - first, "1024 x 768");
    std::ofstream(folder / "set.ini", std::ios::binary | std::ios::trunc) << text;
}

// Typing into the text area, then resizes of what shows it, each given the size of the window's room.
void measure(QWidget& shown, QPlainTextEdit& text, const std::function<void(QSize)>& resizeTo,
             Figures& figures) {
    QTextCursor middle(text.document()->findBlockByNumber(text.document()->blockCount() / 2));
    text.setTextCursor(middle);
    text.setFocus();
    QApplication::processEvents();
    if (text.width() != 785 || text.height() != 665)
        std::fprintf(stderr, "the text area is %d x %d, not 785 x 665\n", text.width(), text.height());

    const QString line = QStringLiteral("<P CLASS=\"note\">A line typed into the page.</P>\r");
    constexpr int kLines = 20;
    const double typingStart = threadCpuMs();
    for (int i = 0; i < kLines; ++i)
        for (const QChar c : line) {
            if (c == QLatin1Char('\r'))
                QTest::keyClick(&text, Qt::Key_Return);
            else
                QTest::keyClicks(&text, QString(c));
            text.repaint();
        }
    figures.keyMs.push_back((threadCpuMs() - typingStart) / double(kLines * line.size()));

    const QSize kRooms[] = {{1280, 782}, {1024, 582}, {1920, 1062}, {1366, 750}, {1100, 682}, {1017, 697}};
    QElapsedTimer timer;
    for (int turn = 0; turn < 3; ++turn)
        for (const QSize room : kRooms) {
            timer.start();
            const double cpuStart = threadCpuMs();
            resizeTo(room);
            QApplication::processEvents();
            shown.repaint();
            figures.resizeCpuMs.push_back(threadCpuMs() - cpuStart);
            figures.resizeMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
}

// One round of the window in one layout, with the page opened.
void runWindow(bool fit, const QString& page, Figures& figures) {
    RecordingPlatform platform;
    TForm1 window(platform);
    window.showMaximized();
    QApplication::processEvents();
    qobject_cast<QWidget*>(window.control(QStringLiteral("Panel6")))->hide(); // the About panel
    // The room of the largest layout, so that both layouts give the text area the same size.
    const int menuBar = window.menuBar()->height();
    window.showNormal();
    window.resize(1017, 697 + menuBar);
    QApplication::processEvents();
    if (fit)
        window.fitWindow();
    window.openFile(page);
    auto& text = *qobject_cast<TextArea*>(window.control(QStringLiteral("Memo1")));
    measure(
        window, text, [&](QSize room) { window.resize(room.width(), room.height() + menuBar); }, figures);
    if (fit && text.width() != 1017 - 232)
        std::fprintf(stderr, "the fitted text area did not follow the window\n");
}

// One round of the plain-text widget alone, in the text area's font, sized as the fit sizes the text area.
void runWidgetAlone(const QString& page, Figures& figures) {
    QFile file(page);
    file.open(QIODevice::ReadOnly);
    QPlainTextEdit text;
    text.setFont(designFont("MS Sans Serif", 8));
    text.resize(785, 665);
    text.show();
    text.setPlainText(QString::fromUtf8(file.readAll()));
    measure(
        text, text, [&](QSize room) { text.resize(room.width() - 232, room.height() - 32); }, figures);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    prepareApplication(application);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    QTemporaryDir work;
    const std::filesystem::path folder = work.path().toStdString();
    prepareFolder(folder);
    qputenv("XDG_CONFIG_HOME", (work.path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", (work.path() + QStringLiteral("/.state")).toLocal8Bit());
    const std::string pagePath = (folder / "page20.html").string();
    std::ofstream(pagePath, std::ios::binary) << bench::samplePage(20'000'000);
    const QString page = QString::fromStdString(pagePath);
    QDir::setCurrent(work.path());

    Figures fixed, fitted, alone;
    runWindow(false, page, fixed); // warm-up
    fixed = {};
    for (int round = 0; round < rounds; ++round) {
        // In turns, each layout first every other round.
        runWindow(round % 2 == 1, page, round % 2 == 1 ? fitted : fixed);
        runWindow(round % 2 == 0, page, round % 2 == 0 ? fitted : fixed);
        runWidgetAlone(page, alone);
    }
    auto longest = [](const std::vector<double>& values) {
        return *std::max_element(values.begin(), values.end());
    };
    std::printf(
        "| 20 MB page, text area 785 x 665 | CPU ms per typed key (median of %d rounds) | per resize: "
        "wall ms median, longest | CPU ms median, longest (of %zu) |\n",
        rounds, fitted.resizeMs.size());
    std::printf("|---|---:|---:|---:|\n");
    for (const auto& [name, figures] :
         {std::pair{"1024 x 768 layout", &fixed}, std::pair{"Fit window", &fitted},
          std::pair{"the plain-text widget alone, sized as fitted", &alone}})
        std::printf("| %s | %.3f | %.1f, %.1f | %.1f, %.1f |\n", name, median(figures->keyMs),
                    median(figures->resizeMs), longest(figures->resizeMs), median(figures->resizeCpuMs),
                    longest(figures->resizeCpuMs));
    return 0;
}
