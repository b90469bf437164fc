#include "app/application.h"
#include "app/main_window.h"
#include "ui/desktop_platform.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    pagewick::prepareApplication(application);
    pagewick::DesktopPlatform platform;
    pagewick::TForm1 window(platform);
    platform.setWindow(&window);
    // Without a window manager nobody maximizes the window: give it the whole screen in any case.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
