// pagewick-drive: runs the editor's main window from a script, without a screen or a person.

#include "app/application.h"
#include "drive/driver.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pagewick-drive SCRIPT   (or - for standard input)\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    pagewick::prepareApplication(application);

    QFile script;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const bool opened = path == QLatin1String("-")
                            ? script.open(stdin, QIODevice::ReadOnly)
                            : (script.setFileName(path), script.open(QIODevice::ReadOnly));
    if (!opened) {
        std::fprintf(stderr, "error: cannot read the script %s\n", argv[1]);
        return 2;
    }
    QString text = QString::fromUtf8(script.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    pagewick::drive::Driver driver;
    return driver.run(lines);
}
