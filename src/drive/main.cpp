// pagewick-drive: runs the editor's main window from a script, without a screen or a person.

#include "app/application.h"
#include "drive/driver.h"
#include "ui/tools/live_preview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pagewick-drive SCRIPT   (or - for standard input)\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder; without one it says so on standard error.
        const QByteArray runtime =
            QDir::tempPath().toLocal8Bit() + "/pagewick-drive-runtime-" + QByteArray::number(getuid());
        if (QDir().mkpath(QString::fromLocal8Bit(runtime)) &&
            QFile::setPermissions(QString::fromLocal8Bit(runtime),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            qputenv("XDG_RUNTIME_DIR", runtime);
    }
    // The offscreen platform says what it cannot do for a window: pass size hints on, or raise a combo
    // box's drop-down list and give it the keyboard. Nothing here needs them. The live preview's browser
    // engine says, offscreen, that it draws without a graphics processor, and in a test run as root that
    // its sandbox is off.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message == QLatin1String("This plugin does not support propagateSizeHints()") ||
            message == QLatin1String("This plugin does not support raise()") ||
            message == QLatin1String("This plugin does not support grabbing the keyboard") ||
            message == QLatin1String("Sandboxing disabled by user.") ||
            message.contains(QLatin1String("No suitable graphics backend found")) ||
            message.contains(QLatin1String("GL Type: ")) ||
            message.startsWith(QLatin1String("WebEngineContext used before QtWebEngineCore::initialize()")))
            return;
        qt_message_output(type, context, message);
    });
    QApplication application(argc, argv);
    pagewick::prepareApplication(application);
    // The build's module; a test may name another, to see what a missing one does.
    const QString module = qEnvironmentVariable("PAGEWICK_DRIVE_PREVIEW_MODULE");
    pagewick::setLivePreviewModule(module.isEmpty() ? QString::fromUtf8(PAGEWICK_BUILT_PREVIEW) : module);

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
