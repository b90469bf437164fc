#include "app/application.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/working_folder.h"
#include "ui/desktop/desktop_platform.h"
#include "ui/tools/live_preview.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

// The arguments as the system gave them: the command line reads them itself, Qt gets none of them.
QByteArrayList argumentsOf(int argc, char* argv[]) {
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}

int print(const pagewick::CommandLineAnswer& answer) {
    std::fputs(answer.output.toLocal8Bit().constData(), stdout);
    std::fputs(answer.error.toLocal8Bit().constData(), stderr);
    return answer.exitStatus;
}

// Whether the windowing system has somewhere to show the window. Without a display Qt would end the
// program with a message about its plug-ins; the user learns more from ours.
bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Said on standard error; a user who started the editor from the desktop's menu has no terminal to
// read it in, so on a real display it is shown in a box as well.
void reportUnusableFolder(const QString& message) {
    std::fprintf(stderr, "pagewick: %s\n", message.toLocal8Bit().constData());
    const QString platform = QGuiApplication::platformName();
    if (!isatty(STDERR_FILENO) && platform != QLatin1String("offscreen") &&
        platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, QApplication::applicationName(), message);
}

// Where the build and the installation put the delivered files.
const pagewick::DeliveryPlaces kDeliveryPlaces{
    QString::fromUtf8(PAGEWICK_BUILD_FOLDER),      QString::fromUtf8(PAGEWICK_SOURCE_DATA),
    QString::fromUtf8(PAGEWICK_BUILT_TUTORIAL),    QString::fromUtf8(PAGEWICK_BUILT_CHECKER),
    QString::fromUtf8(PAGEWICK_INSTALLED_DATA),    QString::fromUtf8(PAGEWICK_INSTALLED_TUTORIAL),
    QString::fromUtf8(PAGEWICK_INSTALLED_CHECKER), QString::fromUtf8(PAGEWICK_BUILT_PREVIEW),
    QString::fromUtf8(PAGEWICK_INSTALLED_PREVIEW),
};

} // namespace

int main(int argc, char* argv[]) {
    const QByteArrayList arguments = argumentsOf(argc, argv);
    // Qt is given the program's name only, so that no argument of the user's is taken for one of Qt's
    // own options ("-reverse", "-style", "-platform"): the environment still sets those.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    // The help and the version need no display.
    if (pagewick::asksForHelpOrVersion(arguments)) {
        QCoreApplication application(qtArgc, qtArgv);
        return print(pagewick::readCommandLine(arguments, QDir::currentPath()));
    }
    if (!hasDisplay()) {
        std::fputs("pagewick: There is no display to show the editor on: it needs a graphical desktop "
                   "session.\n",
                   stderr);
        return 1;
    }

    QApplication application(qtArgc, qtArgv);
    pagewick::prepareApplication(application);
    QGuiApplication::setDesktopFileName(QString::fromUtf8(PAGEWICK_APP_ID));
    // A relative file name means the folder the user started in, so it is resolved before the
    // program moves into its working folder.
    const pagewick::CommandLineAnswer answer = pagewick::readCommandLine(arguments, QDir::currentPath());
    if (!answer.start)
        return print(answer);
    const pagewick::DeliveredFiles delivered =
        pagewick::locateDeliveredFiles(QApplication::applicationDirPath(), kDeliveryPlaces);
    try {
        pagewick::setLivePreviewModule(delivered.previewModule);
        pagewick::enterWorkingFolder(*answer.start, delivered);
    } catch (const pagewick::WorkingFolderError& error) {
        reportUnusableFolder(QString::fromUtf8(error.what()));
        return 1;
    }

    pagewick::DesktopPlatform platform({
        {QString::fromUtf8(pagewick::kTutorialProgram), delivered.tutorialProgram},
        {QString::fromUtf8(pagewick::kCheckProgram), delivered.checkProgram},
    });
    pagewick::TForm1 window(platform);
    platform.setWindow(&window);
    // Without a window manager nobody maximizes the window: give it the whole screen in any case.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    if (const QString file = answer.start->file; !file.isEmpty())
        QTimer::singleShot(0, &window, [&window, file] { window.openFile(file); });
    return QApplication::exec();
}
