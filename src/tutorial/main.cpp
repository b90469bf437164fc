// qst: the Pagewick quick-start tutorial.
//
// Hidden options for checking the pages: "--check" shows every page and reports what would spoil
// it (exit status 1 when anything does); "--grab DIR" does the same and also writes page1.png,
// page2.png ... into DIR.
#include "tutorial/tutorial_window.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace {

int checkPages(pagewick::tutorial::TutorialWindow& window, const QString& grabFolder) {
    window.show();
    QTextStream err(stderr);
    bool clean = true;
    for (int i = 0; i < window.pageCount(); ++i) {
        window.showPage(i);
        QApplication::processEvents();
        for (const QString& problem : window.pageProblems()) {
            err << problem << '\n';
            clean = false;
        }
        if (!grabFolder.isEmpty()) {
            const QString file = QDir(grabFolder).filePath(QStringLiteral("page%1.png").arg(i + 1));
            if (!window.grab().save(file)) {
                err << "cannot write " << file << '\n';
                clean = false;
            }
        }
    }
    return clean ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qst"));
    pagewick::tutorial::TutorialWindow window;

    const QStringList arguments = QApplication::arguments();
    if (arguments.contains(QStringLiteral("--check"))) {
        return checkPages(window, {});
    }
    const qsizetype grab = arguments.indexOf(QStringLiteral("--grab"));
    if (grab > 0 && grab + 1 < arguments.size()) {
        QDir().mkpath(arguments[grab + 1]);
        return checkPages(window, arguments[grab + 1]);
    }
    window.show();
    return QApplication::exec();
}
