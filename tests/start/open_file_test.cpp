// A file named on the command line opens into the main text area as Open does.
#include "app/main_window.h"
#include "app/working_folder.h"
#include "document/text_area.h"
#include "support/recording_platform.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pagewick {
namespace {

// When the file cannot be opened, this returns the bytes "<missing>", so the comparison fails with
// a readable value instead of stopping the test.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The main window in a working folder prepared as the editor prepares the user's own.
class OpenFileTest : public ::testing::Test {
protected:
    // The order matters: the tutorial file and the seeded folder must exist, and the process must
    // be inside that folder, before the window is built there.
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        tutorial_ = temp_.filePath(QStringLiteral("qst"));
        QFile tutorial(tutorial_);
        ASSERT_TRUE(tutorial.open(QIODevice::WriteOnly));
        tutorial.write("tutorial");
        tutorial.close();
        const QString work = temp_.filePath(QStringLiteral("work"));
        seedWorkingFolder(work, {QStringLiteral(PAGEWICK_DATA), tutorial_, {}, {}});
        before_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(work));
        window_ = std::make_unique<TForm1>(platform_);
    }
    void TearDown() override {
        // The window goes first, while the working folder is still current. Then the earlier
        // current folder is restored for the tests that follow.
        window_.reset();
        QDir::setCurrent(before_);
    }

    // Looks up the control named "Memo1" and casts it to a text area. This relies on the window
    // having such a control of that type.
    TextArea& memo1() const { return *qobject_cast<TextArea*>(window_->control(QStringLiteral("Memo1"))); }

    QTemporaryDir temp_;
    QString tutorial_;
    QString before_;
    // Declared before window_, so it is destroyed after the window that holds a reference to it.
    RecordingPlatform platform_;
    std::unique_ptr<TForm1> window_;
};

TEST_F(OpenFileTest, TheFileBecomesTheDocumentAndItsName) {
    const QString page = temp_.filePath(QStringLiteral("elsewhere/page.html"));
    QDir().mkpath(QFileInfo(page).path());
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // CR LF line ends and non-ASCII UTF-8 bytes. The next check expects both to reach the text
    // area unchanged.
    file.write("<HTML>\r\n<BODY>caf\xc3\xa9</BODY>\r\n</HTML>");
    file.close();

    window_->openFile(page);
    EXPECT_EQ(memo1().text().toStdString(), "<HTML>\r\n<BODY>caf\xc3\xa9</BODY>\r\n</HTML>");
    // Save writes to the file's own name without asking for one.
    memo1().setText(QStringLiteral("<P>changed</P>"));
    qobject_cast<QAction*>(window_->control(QStringLiteral("Save1")))->trigger();
    EXPECT_EQ(contentsOf(page).toStdString(), "<P>changed</P>");
    // Saving asked nothing and reported nothing: the platform recorded no message boxes.
    EXPECT_EQ(platform_.boxes, QStringList());
}

TEST_F(OpenFileTest, AFileThatCannotBeReadShowsTheOpenError) {
    memo1().setText(QStringLiteral("kept"));
    const QString missing = temp_.filePath(QStringLiteral("missing.html"));
    window_->openFile(missing);
    // The error names the missing path. The text typed before is left as it was.
    EXPECT_EQ(platform_.boxes, QStringList{QStringLiteral("Cannot open file ") + missing + QLatin1Char('.')});
    EXPECT_EQ(memo1().text(), QStringLiteral("kept"));
}

} // namespace
} // namespace pagewick
