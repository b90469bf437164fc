// The editor program from outside: its command line, and the working folder it prepares and enters.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

namespace {

const QString kProgram = QStringLiteral(PAGEWICK_PROGRAM);
const QString kData = QStringLiteral(PAGEWICK_DATA);

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The absolute path without links, also for a path that does not exist yet.
QString canonical(const QString& path) {
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : QDir(canonical(info.path())).filePath(info.fileName());
}

// The environment of a user's session, without a display unless the test gives one.
QProcessEnvironment sessionWith(const std::map<QString, QString>& settings) {
    static const QTemporaryDir runtime; // private to the user, as a session's own is
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const auto& [name, value] : settings)
        environment.insert(name, value);
    return environment;
}

Outcome runToEnd(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(kProgram, arguments);
    EXPECT_TRUE(program.waitForFinished(30000)) << "still running: " << arguments.join(' ').toStdString();
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput().toStdString(), program.readAllStandardError().toStdString()};
}

// Starts the editor on the offscreen display and waits until it has entered its working folder,
// which it does once the folder is ready and before the window is built; then ends it. Returns the
// folder it entered, or what it said when it ended by itself.
std::string startAndStopInFolder(const QStringList& arguments, const std::map<QString, QString>& settings,
                                 const QString& expectedFolder) {
    std::map<QString, QString> withDisplay = settings;
    withDisplay[QStringLiteral("QT_QPA_PLATFORM")] = QStringLiteral("offscreen");
    QProcess program;
    program.setProcessEnvironment(sessionWith(withDisplay));
    program.start(kProgram, arguments);
    if (!program.waitForStarted(10000))
        return "did not start";
    const QString cwd = QStringLiteral("/proc/%1/cwd").arg(program.processId());
    const QString expected = canonical(expectedFolder);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    QString entered;
    while (program.state() == QProcess::Running && std::chrono::steady_clock::now() < deadline) {
        entered = QFileInfo(cwd).canonicalFilePath();
        if (entered == expected)
            break;
        QThread::msleep(20);
    }
    if (program.state() != QProcess::Running)
        return "ended: " + program.readAllStandardError().toStdString();
    program.kill();
    program.waitForFinished(10000);
    return entered.toStdString();
}

std::map<std::string, QByteArray> treeOf(const QString& folder) {
    std::map<std::string, QByteArray> tree;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        tree[QDir(folder).relativeFilePath(file.fileName()).toStdString()] = file.readAll();
    }
    return tree;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Starts the editor on the offscreen display in startFolder, in a working folder of its own, and waits
// until it has opened a file, which it then lists as its most recent one; then ends it. Returns the
// files the editor lists, or what it said when it ended by itself.
QStringList filesOpenedBy(const QStringList& arguments, const QString& startFolder) {
    QTemporaryDir session;
    const QString settings = session.filePath(QStringLiteral("config/Pagewick/Pagewick.conf"));
    QProcess program;
    program.setProcessEnvironment(
        sessionWith({{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
                     {QStringLiteral("XDG_DATA_HOME"), session.filePath(QStringLiteral("data"))},
                     {QStringLiteral("XDG_CONFIG_HOME"), session.filePath(QStringLiteral("config"))}}));
    program.setWorkingDirectory(startFolder);
    program.start(kProgram, arguments);
    if (!program.waitForStarted(10000))
        return {QStringLiteral("did not start")};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    QStringList recent;
    while (program.state() == QProcess::Running && std::chrono::steady_clock::now() < deadline) {
        recent =
            QSettings(settings, QSettings::IniFormat).value(QStringLiteral("recentFiles")).toStringList();
        if (!recent.isEmpty())
            break;
        QThread::msleep(50);
    }
    if (program.state() != QProcess::Running)
        return {QStringLiteral("ended: ") + QString::fromLocal8Bit(program.readAllStandardError())};
    program.kill();
    program.waitForFinished(10000);
    return recent;
}

TEST(Program, VersionAndHelpNeedNoDisplay) {
    const Outcome version = runToEnd({QStringLiteral("--version")}, sessionWith({}));
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Pagewick 2.4\nLicense GPL-3.0-or-later: GNU GPL version 3 or later "
                           "<https://gnu.org/licenses/gpl.html>\nQt " +
                               std::string(qVersion()) + "\n");
    EXPECT_EQ(version.err, "");

    const Outcome help = runToEnd({QStringLiteral("--help")}, sessionWith({}));
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.substr(0, help.out.find('\n')), "Usage: pagewick [options] [FILE]");
    EXPECT_NE(help.out.find("--working-folder <DIR>"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");
}

TEST(Program, RefusesWhatItCannotDoWithoutAWindow) {
    QTemporaryDir temp;
    const QString file = temp.filePath(QStringLiteral("a-file"));
    write(file, "in the way");
    const auto offscreen = [](const QString& dataHome) {
        return sessionWith({{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
                            {QStringLiteral("XDG_DATA_HOME"), dataHome}});
    };
    struct Case {
        QStringList arguments;
        QProcessEnvironment environment;
        Outcome expected;
    };
    const Case cases[] = {
        {{},
         offscreen(file),
         {1, "", "pagewick: Cannot create the working folder " + file.toStdString() + "/pagewick.\n"}},
        {{QStringLiteral("--working-folder"), file},
         offscreen(temp.path()),
         {1, "", "pagewick: The working folder " + file.toStdString() + " does not exist.\n"}},
        {{QStringLiteral("a.html"), QStringLiteral("b.html")},
         offscreen(temp.path()),
         {2, "", "pagewick: Give one file at most.\nTry 'pagewick --help' for more.\n"}},
        {{},
         sessionWith({{QStringLiteral("XDG_DATA_HOME"), temp.path()}}),
         {1, "",
          "pagewick: There is no display to show the editor on: it needs a graphical desktop session.\n"}},
    };
    for (const Case& c : cases) {
        const Outcome run = runToEnd(c.arguments, c.environment);
        EXPECT_EQ(run.exitCode, c.expected.exitCode) << run.err;
        EXPECT_EQ(run.out, c.expected.out);
        EXPECT_EQ(run.err, c.expected.err);
    }
    // Nothing was made anywhere.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"a-file"});
    EXPECT_EQ(treeOf(temp.path()), (std::map<std::string, QByteArray>{{"a-file", "in the way"}}));
}

TEST(Program, PreparesTheUsersOwnFolderAndKeepsTheirFiles) {
    QTemporaryDir home;
    const QString work = home.filePath(QStringLiteral("pagewick"));
    const std::map<QString, QString> session{{QStringLiteral("XDG_DATA_HOME"), home.path()}};
    // The delivered files and nothing else: the tutorial is started from where it is installed.
    std::map<std::string, QByteArray> expected = treeOf(kData);

    ASSERT_EQ(startAndStopInFolder({}, session, work), canonical(work).toStdString());
    EXPECT_EQ(treeOf(work), expected);

    write(work + "/set.ini", "my settings\r\n");
    QFile::remove(work + "/New.html");
    ASSERT_EQ(startAndStopInFolder({}, session, work), canonical(work).toStdString());
    expected["set.ini"] = "my settings\r\n";
    EXPECT_EQ(treeOf(work), expected);
}

TEST(Program, AGivenFolderIsUsedAsItIs) {
    QTemporaryDir temp;
    const QString given = temp.filePath(QStringLiteral("given"));
    QDir().mkpath(given);
    const std::map<QString, QString> session{{QStringLiteral("XDG_DATA_HOME"), temp.filePath("data")}};
    EXPECT_EQ(startAndStopInFolder({QStringLiteral("--working-folder"), given}, session, given),
              canonical(given).toStdString());
    // Neither the given folder nor the user's own got anything.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
              QStringList{"given"});
    EXPECT_TRUE(QDir(given).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

} // namespace

namespace {

// Every argument is the editor's: after "--" Qt's options are file names, and the name opened is the
// file the system names, byte for byte (a decomposed "é" stays decomposed).
TEST(Program, EveryArgumentAfterTheDoubleDashIsAFile) {
    QTemporaryDir start;
    const QString decomposed = QStringLiteral("cafe\u0301.htm");
    for (const QString& name :
         {QStringLiteral("-reverse"), QStringLiteral("-style"), QStringLiteral("-platform"), decomposed})
        write(start.filePath(name), "<P>page</P>");
    const std::pair<QStringList, QString> cases[] = {
        {{QStringLiteral("--"), QStringLiteral("-reverse")}, QStringLiteral("-reverse")},
        {{QStringLiteral("--"), QStringLiteral("-style")}, QStringLiteral("-style")},
        {{QStringLiteral("--"), QStringLiteral("-platform")}, QStringLiteral("-platform")},
        {{decomposed}, decomposed},
    };
    for (const auto& [arguments, file] : cases)
        EXPECT_EQ(filesOpenedBy(arguments, start.path()), QStringList{canonical(start.filePath(file))})
            << arguments.join(QLatin1Char(' ')).toStdString();
}

// Qt never takes an argument as its own option, and a name that is not UTF-8 is refused by name
// instead of being looked for under another one.
TEST(Program, QtsOptionsAndNamesThatAreNotUtf8AreRefused) {
    QTemporaryDir start;
    const auto offscreen = sessionWith({{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
                                        {QStringLiteral("XDG_DATA_HOME"), start.path()}});
    const std::pair<QStringList, std::string> cases[] = {
        {{QStringLiteral("-reverse")}, "Unknown option 'reverse'."},
        {{QStringLiteral("-platform"), QStringLiteral("nowhere")}, "Unknown option 'platform'."},
        {{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("page.html")},
         "Unknown option 'style'."},
    };
    for (const auto& [arguments, reason] : cases) {
        const Outcome run = runToEnd(arguments, offscreen);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(run.err, "pagewick: " + reason + "\nTry 'pagewick --help' for more.\n");
    }
    // The shell hands the program the bytes "caf\xE9.htm", which QProcess cannot write.
    QProcess shell;
    shell.setProcessEnvironment(offscreen);
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf 'caf\\351.htm')\""), kProgram});
    ASSERT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(shell.exitCode(), 2);
    EXPECT_EQ(
        shell.readAllStandardError().toStdString(),
        "pagewick: Cannot use the name caf\\xE9.htm: it is not UTF-8.\nTry 'pagewick --help' for more.\n");
    // Nothing was made.
    EXPECT_TRUE(QDir(start.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

} // namespace
