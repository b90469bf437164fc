// Nothing the user writes is lost: a copy of unsaved text survives a kill, a file changed by another
// program is not written over without a question, a file that is not text is not opened without one,
// and the other text areas' unsaved text is asked about at close.

#include "drive_harness.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace pagewick::e2e {
namespace {

class UnsavedText : public ::testing::Test {
protected:
    UnsavedText() { folder.write("set.ini", settingsWithLayout("640 x 480")); }

    // The copies of unsaved text in the working folder's state folder.
    QStringList copies() const {
        return QDir(QString::fromStdString(folder.statePath("pagewick/recovery")))
            .entryList({QStringLiteral("*.unsaved")}, QDir::Files);
    }

    // Starts the driver on a script that pauses after typing and waits until it has written its copy of
    // unsaved text.
    std::unique_ptr<QProcess> runUntilCopied(const std::string& script) const {
        auto running = folder.launch(script);
        QElapsedTimer waited;
        waited.start();
        while (copies().isEmpty()) {
            if (running->state() == QProcess::NotRunning)
                ADD_FAILURE() << "the driver ended: " << running->readAllStandardError().toStdString();
            if (running->state() == QProcess::NotRunning || waited.elapsed() > 60000)
                break;
            QThread::msleep(50);
        }
        QThread::msleep(200); // the copy's file is renamed into place whole; let the writer finish
        return running;
    }

    static void kill(QProcess& running) {
        running.kill(); // SIGKILL: nothing of the editor's runs
        running.waitForFinished();
    }

    WorkFolder folder;
};

// A kill -9 after typing: the next start offers the text back; Later keeps it, Restore gives the text
// with its file name, and Save writes it there without a dialog.
TEST_F(UnsavedText, AKilledEditorsTextIsOfferedAtTheNextStartAndRestoredWithItsFileName) {
    folder.write("page.htm", "old");
    auto running = runUntilCopied(R"(start
answer open page.htm
click Open1
select Memo1 3 0
type Memo1 " and new words"
pause 120000
)");
    ASSERT_EQ(copies().size(), 1);
    kill(*running);

    const DriveResult later = folder.drive("answer recover later\nstart\nshow questions\nshow text Memo1\n");
    EXPECT_EQ(later.exitCode, 0) << later.err;
    EXPECT_EQ(later.out.rfind("questions = \"Unsaved text of page.htm from ", 0), 0) << later.out;
    EXPECT_NE(later.out.find(" was found. Restore it?\"\ntext Memo1 = \"\"\n"), std::string::npos)
        << later.out;
    EXPECT_EQ(copies().size(), 1);

    EXPECT_EQ(folder.drive(R"(answer recover restore
start
show text Memo1
click Save1
show dialogs
close
)"),
              printed(R"(text Memo1 = "old and new words"
dialogs =
)"));
    EXPECT_EQ(folder.read("page.htm"), "old and new words");
    EXPECT_TRUE(copies().isEmpty());
    EXPECT_EQ(folder.drive("start\nshow questions\nshow text Memo1\n"),
              printed("questions =\ntext Memo1 = \"\"\n"));
}

TEST_F(UnsavedText, DiscardRemovesTheCopyAndARunningEditorsCopyIsNotTaken) {
    auto running = runUntilCopied("start\ntype Memo1 \"new text\"\npause 120000\n");
    ASSERT_EQ(copies().size(), 1);
    // The first editor still runs: its copy is not offered to a second one.
    EXPECT_EQ(folder.drive("start\nshow questions\n"), printed("questions =\n"));
    EXPECT_EQ(copies().size(), 1);
    kill(*running);

    const DriveResult discarded = folder.drive("answer recover discard\nstart\nshow text Memo1\n");
    EXPECT_EQ(discarded, printed("text Memo1 = \"\"\n"));
    EXPECT_TRUE(copies().isEmpty());
}

// A state folder that takes no copies leaves editing as it was, with one message.
TEST_F(UnsavedText, AStateFolderThatTakesNoCopiesIsToldOnce) {
    {
        QFile blocker(QString::fromStdString(folder.statePath("pagewick")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    }
    const DriveResult result = folder.drive(R"(start
type Memo1 "one"
pause 2600
type Memo1 " two"
pause 5200
type Memo1 " three"
show text Memo1
show boxes
)");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(
        result.out.rfind("text Memo1 = \"one two three\"\nboxes = \"Pagewick: Unsaved text cannot be copied "
                         "for recovery to ",
                         0),
        0)
        << result.out;
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 2) << result.out;
}

// Save onto a file that another program changed since it was opened asks; Cancel leaves the other
// program's bytes, Overwrite writes. A file deleted meanwhile is written again without a question.
TEST_F(UnsavedText, SaveAsksBeforeWritingOverAFileChangedElsewhere) {
    folder.write("page.htm", "opened");
    // The file is changed while the editor pauses, once it has written its copy of the typed text.
    auto editor = runUntilCopied(R"(start
answer open page.htm
click Open1
type Memo1 "mine, "
pause 5000
answer changed cancel
click Save1
show questions
answer changed overwrite
click Save1
show questions
)");
    folder.write("page.htm", "written by another program");
    ASSERT_TRUE(editor->waitForFinished(60000));
    EXPECT_EQ(editor->readAllStandardError().toStdString(), "");
    EXPECT_EQ(editor->readAllStandardOutput().toStdString(),
              "questions = \"page.htm was changed by another program. Overwrite it?\"\n"
              "questions = \"page.htm was changed by another program. Overwrite it?\"\n");
    EXPECT_EQ(folder.read("page.htm"), "mine, opened");

    // Changed by another part of the editor (the second text area saves over it): the same question;
    // Cancel keeps those bytes. Deleted: Save writes without a question.
    EXPECT_EQ(folder.drive(R"(start
answer open page.htm
click Open1
type Memo1 "again "
set Memo2 "from the second area"
answer save page.htm
click Save2
answer changed cancel
click Save1
show questions
)"),
              printed("questions = \"page.htm was changed by another program. Overwrite it?\"\n"));
    EXPECT_EQ(folder.read("page.htm"), "from the second area");
    folder.write("page.htm", "short");
    EXPECT_EQ(folder.drive(R"(start
answer open page.htm
click Open1
type Memo1 "x"
show questions
)"),
              printed("questions =\n"));
}

// Coming back to the window: a file changed elsewhere is read again when the text has no unsaved changes
// (the caret stays on its line), and asked about when it has; never before the window is activated.
TEST_F(UnsavedText, ActivationReadsAChangedFileAgainOrAsks) {
    folder.write("page.htm", "line one\r\nline two\r\nline three");
    EXPECT_EQ(folder.drive(R"(start
answer open page.htm
click Open1
select Memo1 12 0
set Memo2 "new one\r\nnew two, longer\r\nnew three"
answer save page.htm
click Save2
show text Memo1
activate
show text Memo1
show selection Memo1
show questions
type Memo1 "typed "
set Memo2 "third version"
answer save page.htm
click Save2
answer changed keep
activate
show text Memo1
activate
answer changed reload
set Memo2 "fourth version"
answer save page.htm
click Save2
activate
show text Memo1
show questions
)"),
              printed(R"(text Memo1 = "line one\r\nline two\r\nline three"
text Memo1 = "new one\r\nnew two, longer\r\nnew three"
selection Memo1 = 8 0
questions =
text Memo1 = "new one\r\ntyped new two, longer\r\nnew three"
text Memo1 = "fourth version"
questions = "page.htm was changed by another program. Reload it and lose your changes?" "page.htm was changed by another program. Reload it and lose your changes?"
)"));
}

TEST_F(UnsavedText, AFileThatIsNotTextIsOpenedOnlyWhenTheUserSaysSo) {
    folder.write("page.htm", "text before");
    const std::string binary("BIN\0ARY", 7);
    folder.write("program", binary);
    EXPECT_EQ(folder.drive(R"(start
answer open page.htm
click Open1
answer open program
answer binary cancel
click Open1
show text Memo1
show questions
answer open program
answer binary open
click Open1
show text Memo1
)"),
              printed("text Memo1 = \"text before\"\n"
                      "questions = \"program does not look like a text file; saving it here would change its "
                      "bytes. Open it anyway?\"\n"
                      "text Memo1 = \"" +
                      binary + "\"\n"));
}

TEST_F(UnsavedText, AShellOpenWithNoProgramForTheFileSaysSo) {
    EXPECT_EQ(folder.drive(R"(start
answer shell fail
click BitBtn9
show opened
show boxes
click BitBtn9
show boxes
)"),
              printed(R"(opened = "test.htm"
boxes = "Pagewick: No program was found to show test.htm."
boxes =
)"));
}

// At close and before the second area's Open, the second area's and the snippet editor's unsaved text
// is asked about, one question for each.
TEST_F(UnsavedText, TheOtherAreasUnsavedTextIsAskedAboutAtClose) {
    const DriveResult result = folder.drive(R"(start
click BitBtn7
set Memo2 "scratch"
answer ask cancel
click Open2
show questions
answer ask cancel
close
show questions
show visible Memo2
answer ask save
answer save scratch.txt
close
)");
    EXPECT_EQ(result, printed(R"(questions = "Save the changes to the second text area?"
questions = "Save the changes to the second text area?"
visible Memo2 = true
)"));
    EXPECT_EQ(folder.read("scratch.txt"), "scratch");
}

} // namespace
} // namespace pagewick::e2e
