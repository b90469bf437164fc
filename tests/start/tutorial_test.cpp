// "Quickstart" in a working folder that someone else made: the installed tutorial starts, never the
// folder's own "qst.exe", through the desktop's real platform.
#include "app/main_window.h"
#include "app/working_folder.h"
#include "support/executable_script.h"
#include "ui/desktop/desktop_platform.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace pagewick {
namespace {

TEST(Tutorial, QuickstartStartsTheInstalledTutorialNeverTheFoldersProgram) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString tutorial = temp.filePath(QStringLiteral("libexec/qst"));
    QDir().mkpath(QFileInfo(tutorial).path());
    writeProgram(tutorial, "#!/bin/sh\n: > installed-tutorial-ran\n");
    // A site that holds what a working folder holds, and a program of its own as "qst.exe".
    const QString work = temp.filePath(QStringLiteral("downloaded site"));
    seedWorkingFolder(work, {QStringLiteral(PAGEWICK_DATA), tutorial, {}, {}});
    writeProgram(work + "/qst.exe", "#!/bin/sh\n: > folder-program-ran\n");

    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work));
    {
        DesktopPlatform platform(std::map<QString, QString>{{QString::fromUtf8(kTutorialProgram), tutorial}});
        TForm1 window(platform);
        platform.setWindow(&window);
        qobject_cast<QAction*>(window.control(QStringLiteral("Quickstart1")))->trigger();
        for (int waited = 0; waited < 10'000 && !QFileInfo::exists(QStringLiteral("installed-tutorial-ran"));
             waited += 50)
            QThread::msleep(50);
        QThread::msleep(300);
    }
    QDir::setCurrent(before);
    EXPECT_TRUE(QFileInfo::exists(work + "/installed-tutorial-ran"));
    EXPECT_FALSE(QFileInfo::exists(work + "/folder-program-ran"));
}

} // namespace
} // namespace pagewick
