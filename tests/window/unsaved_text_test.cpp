// What keeps unsaved text safe below the window: the recovery copy's file, the copies a watched text
// area gets while it has unsaved changes, the look for binary files and the stamp that tells a file
// changed by another program.

#include "document/recovery.h"
#include "document/text_area.h"
#include "document/text_file.h"
#include "support/recording_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace pagewick {
namespace {

TEST(RecoveryCopy, ItsFileGivesBackEveryField) {
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123);
    const RecoveryCopy cases[] = {
        {"main", "a new document", "", Encoding::Utf8, {}, when, "typed\r\ntext"},
        {"main",
         "page.htm",
         "dir/page.htm",
         Encoding::EightBit,
         {true, 12, 1'700'000'000'000, "\x01\xff\n"},
         when,
         QStringLiteral("caf\u00e9 \u2029 \U0001F600\r\n\r\n")},
        // Names with the header's own separators in them.
        {"snippet", "the snippet a b\nc", "odd %20 name\n.htm", Encoding::Utf16Le, {}, when, ""},
        {"second", "x", "x", Encoding::Utf8WithBom, {}, when, "\n\nlines after the blank one\n"},
    };
    for (const RecoveryCopy& copy : cases) {
        SCOPED_TRACE(copy.title.toStdString());
        const auto back = parseRecoveryFile(recoveryFileBytes(copy));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->area, copy.area);
        EXPECT_EQ(back->title, copy.title);
        EXPECT_EQ(back->fileName, copy.fileName);
        EXPECT_EQ(back->encoding, copy.encoding);
        EXPECT_EQ(back->stamp, copy.stamp);
        EXPECT_EQ(back->written, copy.written);
        EXPECT_EQ(back->text, copy.text);
    }
    for (const char* bytes : {"", "not a copy\n\ntext", "Pagewick unsaved text 1\narea main\n",
                              "Pagewick unsaved text 1\nencoding 9\n\ntext"})
        EXPECT_FALSE(parseRecoveryFile(bytes).has_value()) << bytes;
    RecoveryCopy named{"main", "page.htm", "page.htm", Encoding::Utf8, {}, QDateTime({2026, 3, 4}, {5, 6}),
                       ""};
    EXPECT_EQ(recoveryQuestion(named),
              "Unsaved text of page.htm from 2026-03-04 05:06 was found. Restore it?");
}

// Waits, running the event loop, until the condition holds or the time is up.
bool waitFor(const std::function<bool()>& condition, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return true;
}

TEST(Recovery, KeepsACopyWhileTheTextHasUnsavedChangesAndOffersItToTheNextEditor) {
    QTemporaryDir state;
    const QString folder = state.filePath(QStringLiteral("recovery"));
    RecordingPlatform platform;
    TextArea area;
    area.setText(QStringLiteral("opened"));
    area.document()->setModified(false);
    QString copyPath;
    {
        Recovery recovery(folder, platform);
        recovery.watch(
            QStringLiteral("main"), area,
            [](RecoveryCopy& copy) {
                copy.title = QStringLiteral("page.htm");
                copy.fileName = QStringLiteral("page.htm");
            },
            [](const RecoveryCopy&) {});
        copyPath = recovery.copyPath(QStringLiteral("main"));
        area.insertPlainText(QStringLiteral("more "));
        recovery.writeNow();
        recovery.finishWrites();
        QFile copy(copyPath);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        const auto read = parseRecoveryFile(copy.readAll());
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->text, QStringLiteral("more opened"));
        EXPECT_EQ(read->fileName, QStringLiteral("page.htm"));

        // Back to the text as opened: no copy.
        area.undo();
        EXPECT_FALSE(area.document()->isModified());
        recovery.finishWrites();
        EXPECT_FALSE(QFile::exists(copyPath));

        // A pause after typing writes the copy by itself (and the last copy was written just now).
        area.insertPlainText(QStringLiteral("again "));
        EXPECT_TRUE(waitFor([&] { return QFile::exists(copyPath); }, Recovery::kIntervalMs + 3000));
        recovery.finishWrites();

        // A second editor while this one runs does not take its copy.
        Recovery other(folder, platform);
        other.watch(
            QStringLiteral("main"), area, [](RecoveryCopy&) {}, [](const RecoveryCopy&) {});
        other.offerLeftCopies();
        EXPECT_TRUE(platform.boxes.isEmpty());
    }
    // The editor ended without a normal close, as a crash would: the copy stays and is offered.
    ASSERT_TRUE(QFile::exists(copyPath));
    struct Asking : RecordingPlatform {
        QStringList questions;
        RecoverAnswer answer = RecoverAnswer::Later;
        RecoverAnswer askRecover(const QString& question) override {
            questions << question;
            return answer;
        }
    } asking;
    for (const RecoverAnswer answer : {RecoverAnswer::Later, RecoverAnswer::Discard}) {
        asking.answer = answer;
        asking.questions.clear();
        Recovery next(folder, asking);
        next.offerLeftCopies();
        ASSERT_EQ(asking.questions.size(), 1);
        EXPECT_TRUE(asking.questions[0].startsWith("Unsaved text of page.htm from "));
        EXPECT_EQ(QFile::exists(copyPath), answer == RecoverAnswer::Later);
    }
}

TEST(Recovery, AFolderThatTakesNoCopiesIsToldOnceAndEditingGoesOn) {
    QTemporaryDir state;
    // A file where the folder's parent should be: not even the superuser can make the folder.
    QFile blocker(state.filePath(QStringLiteral("pagewick")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = state.filePath(QStringLiteral("pagewick/recovery"));
    RecordingPlatform platform;
    TextArea area;
    Recovery recovery(folder, platform);
    recovery.watch(
        QStringLiteral("main"), area, [](RecoveryCopy&) {}, [](const RecoveryCopy&) {});
    for (int i = 0; i < 3; ++i) {
        area.insertPlainText(QStringLiteral("word "));
        recovery.writeNow();
        recovery.finishWrites();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(area.toPlainText(), QStringLiteral("word word word "));
    ASSERT_EQ(platform.boxes.size(), 1);
    EXPECT_TRUE(platform.boxes[0].startsWith("Unsaved text cannot be copied for recovery to "));
}

TEST(TextFile, ANulByteInTheFirst64KbIsNotText) {
    const std::pair<std::string, bool> cases[] = {
        {"plain text", false},
        {std::string("a\0b", 3), true},
        {std::string(65535, 'x') + std::string(1, '\0'), true},
        {std::string(65536, 'x') + std::string(1, '\0'), false},
        {std::string("\xFF\xFE"
                     "a\0b\0",
                     6),
         false}, // UTF-16 with its byte-order mark
        {std::string("\xFE\xFF\0a\0b", 6), false},
        {"", false},
    };
    for (const auto& [bytes, binary] : cases)
        EXPECT_EQ(looksBinary(bytes), binary) << bytes.size();
}

TEST(TextFile, AStampTellsAChangeOfTheBytesNotATouch) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    auto touch = [&](const QDateTime& time) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    const QDateTime earlier = QDateTime::currentDateTime().addSecs(-60);
    write("first");
    touch(earlier);
    FileStamp stamp = loadTextFile(path).stamp;
    EXPECT_FALSE(changedSince(path, stamp));
    // The same bytes, touched: not a change.
    touch(earlier.addSecs(10));
    EXPECT_FALSE(changedSince(path, stamp));
    // Other bytes of the same size.
    write("other");
    touch(earlier.addSecs(20));
    EXPECT_TRUE(changedSince(path, stamp));
    // Written within the same tick of the file system's clock as the stamp was taken: the bytes tell.
    write("first");
    stamp = loadTextFile(path).stamp;
    write("fir5t");
    EXPECT_TRUE(changedSince(path, stamp));
    write("first and more");
    EXPECT_TRUE(changedSince(path, stamp));
    QFile::remove(path);
    EXPECT_FALSE(changedSince(path, stamp)); // gone: saving writes it again
    FileStamp none;
    EXPECT_FALSE(changedSince(path, none));
}

} // namespace
} // namespace pagewick
