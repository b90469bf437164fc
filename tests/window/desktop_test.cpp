// The window's pieces that meet the desktop directly: the shell's open, the command wrapper and where
// the file dialogs start.

#include "support/executable_script.h"
#include "support/recording_platform.h"
#include "text/user_error.h"
#include "ui/desktop/desktop_platform.h"
#include "ui/kit/command.h"
#include "ui/kit/controls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace pagewick {
namespace {

// Changes into a folder for the life of the object.
class InFolder {
public:
    explicit InFolder(const QString& path) : previous_(QDir::currentPath()) { QDir::setCurrent(path); }
    ~InFolder() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

// A page that is a program in disguise: mode 755 and a script for its first line. The shell's open
// must hand it to the desktop's handler for pages, never run it.
TEST(DesktopShell, APageIsNeverRunWhateverItsMode) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    InFolder in(folder.path());
    // No desktop handler at all on this path: the page must still not be run by the editor itself.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.filePath(QStringLiteral("no-programs")).toUtf8());
    for (const char* page : {"test.htm", "help.htm"}) {
        QFile file(QString::fromUtf8(page));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n: > ran\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                            QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                            QFileDevice::ExeOther);
        DesktopPlatform().shellOpen(QString::fromUtf8(page));
    }
    QThread::msleep(500);
    qputenv("PATH", path);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("ran")));
}

// A working folder may come from someone else: its "qst.exe" is never run, whatever its mode. The
// tutorial is the program installed with the editor, started in the working folder.
TEST(DesktopShell, TheTutorialIsTheInstalledProgramNeverTheFolders) {
    QTemporaryDir installed;
    QTemporaryDir folder;
    ASSERT_TRUE(installed.isValid() && folder.isValid());
    InFolder in(folder.path());
    const QString tutorial = installed.filePath(QStringLiteral("qst"));
    writeProgram(tutorial, "#!/bin/sh\n: > installed-tutorial-ran\n");
    writeProgram(QStringLiteral("qst.exe"), "#!/bin/sh\n: > folder-program-ran\n");

    DesktopPlatform(std::map<QString, QString>{{QString::fromUtf8(kTutorialProgram), tutorial}})
        .startProgram(QString::fromUtf8(kTutorialProgram));
    for (int waited = 0; waited < 10'000 && !QFileInfo::exists(QStringLiteral("installed-tutorial-ran"));
         waited += 50)
        QThread::msleep(50);
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("installed-tutorial-ran")));
    // Without an installed tutorial nothing starts, the folder's program neither.
    DesktopPlatform().startProgram(QString::fromUtf8(kTutorialProgram));
    QThread::msleep(500);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("folder-program-ran")));
}

// Whatever a command throws ends in an error box, never in the end of the program.
TEST(CommandWrapper, EveryFailureOfACommandIsAnErrorBox) {
    ControlRegistry controls;
    RecordingPlatform platform;
    const Commands commands(controls, platform);
    commands.run([] { throw cannotOpenFile("big.htm"); });
    commands.run([] { throw std::bad_alloc(); });
    commands.run([] { throw std::length_error("basic_string::_M_create"); });
    bool ran = false;
    commands.run([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(platform.boxes, QStringList({QStringLiteral("Cannot open file big.htm."),
                                           QStringLiteral("There is not enough memory for this command."),
                                           QStringLiteral("The command failed: basic_string::_M_create.")}));
}

// The file dialogs start where the user's files are: the folder of the file they start with, the
// document's, the one last used in any of them, else the user's documents; never the working folder.
TEST(DesktopDialogs, StartWhereTheUsersFilesAre) {
    QTemporaryDir root;
    const QString work = root.path() + QStringLiteral("/work");
    const QString pages = root.path() + QStringLiteral("/pages");
    const QString last = root.path() + QStringLiteral("/last");
    for (const QString& folder : {work, pages, last})
        ASSERT_TRUE(QDir().mkpath(folder));
    InFolder inWork(work);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString nothingYet = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    FileDialogState ofDocument;
    ofDocument.folder = pages;

    struct Case {
        const char* what;
        FileDialogState dialog;
        QString fileName;
        QString lastUsed;
        QString folder;
    };
    const Case cases[] = {
        {"the file it starts with", ofDocument, last + QStringLiteral("/copy.htm"), pages, last},
        {"a file named from the working folder", {}, QStringLiteral("copy.htm"), last, work},
        {"the document's folder", ofDocument, {}, last, pages},
        {"the folder last used", {}, {}, last, last},
        {"a last folder that is gone", {}, {}, root.path() + QStringLiteral("/gone"), nothingYet},
        {"nothing yet", {}, {}, {}, nothingYet},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(startFolder(test.dialog, test.fileName, test.lastUsed), test.folder);
    }
}

} // namespace
} // namespace pagewick
