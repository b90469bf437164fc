#include "app/application.h"
#include "app/main_window.h"
#include "ui/desktop_platform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    pagewick::prepareApplication(application);
    pagewick::DesktopPlatform platform;
    pagewick::TForm1 window(platform);
    platform.setWindow(&window);
    window.showMaximized();
    return QApplication::exec();
}
