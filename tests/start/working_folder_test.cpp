/*
 * Tests how the program fills a per-user working folder from a delivered data folder, and where it
 * finds the delivered files. Each fixture test starts from a fresh temporary tree. That tree holds
 * a data folder with two files and an empty Help folder, plus a read-and-run-only tutorial
 * program. The test then calls seedWorkingFolder or enterWorkingFolder and compares the result
 * byte for byte through treeOf. Failures are checked by the exact text of the WorkingFolderError
 * they throw. A separate test gives locateDeliveredFiles one set of DeliveryPlaces and resolves it
 * from a build folder and from an install folder.
 */
#include "app/working_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace pagewick {
namespace {

// Parent folders are made first, so callers can write nested paths such as DB/ItemNames.ini in one
// call. A failed open ends only this helper, since gtest's ASSERT returns from the function it is
// in.
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// Every file below the folder, by its relative path, with its bytes.
std::map<std::string, std::string> treeOf(const QString& folder) {
    std::map<std::string, std::string> tree;
    // Only files are listed, so empty folders such as Help never show up in the map and must be
    // checked on their own. Hidden files are included so that dot files count too.
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        // Keys are paths relative to the folder, such as "DB/ItemNames.ini". std::map keeps them
        // sorted, so two trees compare equal whatever order the iterator walks in.
        tree[QDir(folder).relativeFilePath(path).toStdString()] = file.readAll().toStdString();
    }
    return tree;
}

// A delivery of two files in two folders and a tutorial program, in a temporary folder.
class WorkingFolderTest : public ::testing::Test {
protected:
    // The tutorial gets read and run permissions but no write bit. The first-start test then
    // checks that the user's copies come out writable.
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        write(data() + "/set.ini", "delivered settings\r\n");
        write(data() + "/DB/ItemNames.ini", "Example Item\r\n");
        // Help is left empty, so the first-start test can check that a delivered folder with no
        // files is still recreated.
        QDir().mkpath(data() + "/Help");
        write(tutorial(), "tutorial program v1");
        QFile::setPermissions(tutorial(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }

    QString data() const { return temp_.filePath(QStringLiteral("share/pagewick")); }
    QString tutorial() const { return temp_.filePath(QStringLiteral("libexec/qst")); }
    QString work() const { return temp_.filePath(QStringLiteral("home/.local/share/pagewick")); }
    // Only the data folder and the tutorial program are given; the last two fields stay empty.
    DeliveredFiles delivered() const { return {data(), tutorial(), {}, {}}; }

    // The tree expected after a first seeding: the two data files with their CR LF endings
    // unchanged, and no tutorial program.
    const std::map<std::string, std::string> kSeeded{{"set.ini", "delivered settings\r\n"},
                                                     {"DB/ItemNames.ini", "Example Item\r\n"}};

    QTemporaryDir temp_;
};

TEST_F(WorkingFolderTest, FirstStartCopiesEveryDeliveredFile) {
    seedWorkingFolder(work(), delivered());
    EXPECT_EQ(treeOf(work()), kSeeded);
    EXPECT_TRUE(QFileInfo(work() + "/Help").isDir());
    // The user's copies are the user's to change.
    EXPECT_TRUE(QFile::permissions(work() + "/set.ini") & QFile::WriteOwner);
}

// A second seeding keeps the user's changed set.ini and the user's own snippet. It restores the
// deleted ItemNames.ini from the delivery and leaves the old qst.exe untouched.
TEST_F(WorkingFolderTest, LaterStartsKeepTheUsersFilesAndRestoreMissingOnes) {
    seedWorkingFolder(work(), delivered());
    write(work() + "/set.ini", "my settings\r\n");
    QFile::remove(work() + "/DB/ItemNames.ini");
    write(work() + "/DB/My snippet.txt", "mine");
    // A tutorial copy that an older version put here stays as it is: it is the user's file now.
    write(work() + "/qst.exe", "tutorial program v0");

    seedWorkingFolder(work(), delivered());
    EXPECT_EQ(treeOf(work()), (std::map<std::string, std::string>{{"set.ini", "my settings\r\n"},
                                                                  {"DB/ItemNames.ini", "Example Item\r\n"},
                                                                  {"DB/My snippet.txt", "mine"},
                                                                  {"qst.exe", "tutorial program v0"}}));
}

// The link points at a file that does not exist, so the user's set.ini looks missing to a plain
// existence check. Seeding must neither replace the link nor write the delivered file through it,
// which would create nowhere.ini.
TEST_F(WorkingFolderTest, ALinkInTheUsersPlaceIsLeftAlone) {
    QDir().mkpath(work());
    ASSERT_TRUE(QFile::link(temp_.filePath(QStringLiteral("nowhere.ini")), work() + "/set.ini"));
    seedWorkingFolder(work(), delivered());
    EXPECT_TRUE(QFileInfo(work() + "/set.ini").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(temp_.filePath(QStringLiteral("nowhere.ini"))));
}

// underFile lies below a regular file, so no folder can ever be made or found there.
TEST_F(WorkingFolderTest, FailuresNameTheFolder) {
    const QString file = temp_.filePath(QStringLiteral("a-file"));
    write(file, "not a folder");
    const QString underFile = file + "/pagewick";
    const QString work = this->work();
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { seedWorkingFolder(underFile, delivered()); },
         "Cannot create the working folder " + underFile.toStdString() + "."},
        {[&] {
             // The data folder "none" was never created, so seeding stops before copying anything.
             seedWorkingFolder(work, {temp_.filePath(QStringLiteral("none")), tutorial(), {}, {}});
         },
         "Cannot prepare the working folder " + work.toStdString() + ": the delivered files are not in " +
             temp_.filePath(QStringLiteral("none")).toStdString() + "."},
        {[&] {
             // A Given folder is only entered, never created, so a missing one is an error rather
             // than being made.
             enterWorkingFolder({StartRequest::Folder::Given, underFile, {}}, delivered());
         },
         "The working folder " + underFile.toStdString() + " does not exist."},
    };
    // Each case must throw; a case that returns is reported by ADD_FAILURE. An exception of
    // another type escapes the loop and fails the whole test.
    for (const auto& [run, message] : cases) {
        try {
            run();
            ADD_FAILURE() << "no error for: " << message;
        } catch (const WorkingFolderError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

// The current folder is read right after entering and restored before any check, so a failed check
// cannot leave the process inside the temporary tree.
TEST_F(WorkingFolderTest, AGivenFolderIsUsedAsItIs) {
    const QString before = QDir::currentPath();
    const QString given = temp_.filePath(QStringLiteral("given"));
    QDir().mkpath(given);
    const QString entered = enterWorkingFolder({StartRequest::Folder::Given, given, {}}, delivered());
    const QString current = QDir::currentPath();
    QDir::setCurrent(before);
    // canonicalFilePath resolves links and dot parts, so the comparison holds even where the
    // temporary folder's path runs through a link.
    EXPECT_EQ(entered, QFileInfo(given).canonicalFilePath());
    EXPECT_EQ(current, entered);
    // A Given folder is used as it is: nothing is copied into it.
    EXPECT_TRUE(treeOf(given).empty());
}

// The same places resolve in two ways. From the build folder, the absolute build-side entries are
// used as they stand. From any other folder, the relative entries are joined to the program's
// folder, so usr/bin with ../share/pagewick gives usr/share/pagewick.
TEST(DeliveredFiles, TheBuildFolderUsesTheSourceTree) {
    QTemporaryDir temp;
    const QString build = temp.filePath(QStringLiteral("build/src"));
    const QString installed = temp.filePath(QStringLiteral("usr/bin"));
    QDir().mkpath(build);
    QDir().mkpath(installed);
    const DeliveryPlaces places{build,
                                QStringLiteral("/src/data"),
                                build + "/tutorial/qst",
                                build + "/check/pagewick-check",
                                QStringLiteral("../share/pagewick"),
                                QStringLiteral("../libexec/pagewick/qst"),
                                QStringLiteral("../libexec/pagewick/pagewick-check"),
                                build + "/pagewick-preview.so",
                                QStringLiteral("../libexec/pagewick/pagewick-preview.so")};
    // The trailing "/." shows that the build folder is recognised after the path is cleaned, not
    // by plain text equality.
    const DeliveredFiles fromBuild = locateDeliveredFiles(build + "/.", places);
    EXPECT_EQ(fromBuild.dataFolder, QStringLiteral("/src/data"));
    EXPECT_EQ(fromBuild.tutorialProgram, build + "/tutorial/qst");
    EXPECT_EQ(fromBuild.checkProgram, build + "/check/pagewick-check");
    EXPECT_EQ(fromBuild.previewModule, build + "/pagewick-preview.so");
    const DeliveredFiles fromInstall = locateDeliveredFiles(installed, places);
    EXPECT_EQ(fromInstall.dataFolder, temp.filePath(QStringLiteral("usr/share/pagewick")));
    EXPECT_EQ(fromInstall.tutorialProgram, temp.filePath(QStringLiteral("usr/libexec/pagewick/qst")));
    EXPECT_EQ(fromInstall.checkProgram, temp.filePath(QStringLiteral("usr/libexec/pagewick/pagewick-check")));
    EXPECT_EQ(fromInstall.previewModule,
              temp.filePath(QStringLiteral("usr/libexec/pagewick/pagewick-preview.so")));
}

} // namespace
} // namespace pagewick
