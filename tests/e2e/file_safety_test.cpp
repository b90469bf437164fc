// What the editor does with the bytes of unusual files: 8-bit and UTF-16 documents, characters that 8-bit
// text cannot hold, pipes, devices and files too large to hold, and symbolic links.

#include "drive_harness.h"

#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <vector>

namespace pagewick::e2e {
namespace {

namespace fs = std::filesystem;

const char kOneReference[] =
    "Pagewick: 1 character that 8-bit text cannot hold was written as a character reference.";

class FileSafety : public ::testing::Test {
protected:
    FileSafety() { folder.write("set.ini", settingsWithLayout("640 x 480")); }

    void makeFifo(const std::string& relative) const {
        folder.remove(relative);
        ASSERT_EQ(::mkfifo(folder.path(relative).c_str(), 0644), 0);
    }
    bool isLink(const std::string& relative) const {
        return fs::is_symlink(fs::symlink_status(folder.path(relative)));
    }

    WorkFolder folder;
};

// UTF-16 code units of UTF-8 text, after the byte-order mark.
std::string utf16(const std::string& utf8, bool bigEndian) {
    const std::u16string units = QString::fromStdString(utf8).toStdU16String();
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// "€", "„" and the typographic quotes are 8-bit characters: the file keeps its encoding.
TEST_F(FileSafety, EightBitDocumentTakesTheEuroSignAndTypographicQuotes) {
    folder.write("doc.htm", "caf\xe9 co\xfbte 5\x80");
    EXPECT_EQ(
        folder.drive("start\nanswer open doc.htm\nclick Open1\nshow text Memo1\nselect Memo1 12 0\n"
                     "type Memo1 \"\xe2\x82\xac \xe2\x80\x9eq\xe2\x80\x9c \"\nclick Save1\nshow boxes\n"),
        printed("text Memo1 = \"caf\xc3\xa9 co\xc3\xbbte 5\xe2\x82\xac\"\nboxes =\n"));
    EXPECT_EQ(folder.read("doc.htm"), "caf\xe9 co\xfbte 5\x80 \x84q\x93 \x80");
}

// A character outside 8-bit text is written as a character reference, and the save says so once.
TEST_F(FileSafety, EightBitDocumentWritesOtherCharactersAsReferencesAndSaysSo) {
    folder.write("doc.htm", "caf\xe9 5\x80");
    EXPECT_EQ(
        folder.drive(R"(start
answer open doc.htm
click Open1
select Memo1 6 0
type Memo1 "宋"
click Save1
show boxes
type Memo1 "体😀"
answer save copy.htm
click SaveAs1
show boxes
show text Memo1
click BitBtn7
answer open doc.htm
click Open2
select Memo2 0 0
type Memo2 "宋"
answer save second.htm
click Save2
show boxes
)"),
        printed("boxes = \"" + std::string(kOneReference) +
                "\"\n"
                "boxes = \"Pagewick: 3 characters that 8-bit text cannot hold were written as character "
                "references.\"\n"
                "text Memo1 = \"caf\xc3\xa9 5\xe5\xae\x8b\xe4\xbd\x93\xf0\x9f\x98\x80\xe2\x82\xac\"\n"
                "boxes = \"" +
                kOneReference + "\"\n"));
    EXPECT_EQ(folder.read("doc.htm"), "caf\xe9 5&#23435;\x80");
    EXPECT_EQ(folder.read("copy.htm"), "caf\xe9 5&#23435;&#20307;&#128512;\x80");
    EXPECT_EQ(folder.read("second.htm"), "&#23435;caf\xe9 5&#23435;\x80");
}

// A file with a byte-order mark is read without it and written back with it, in its own encoding.
TEST_F(FileSafety, UnicodeDocumentsKeepTheirEncodingAndByteOrderMark) {
    const std::string text = "<p>\r\ncaf\xc3\xa9 \xe5\xae\x8b</p>\r\n";
    const std::string typed = "\xe2\x82\xac" + text;
    struct Case {
        std::string what, file, edited;
    };
    const Case cases[] = {
        {"UTF-16LE", utf16(text, false), utf16(typed, false)},
        {"UTF-16BE", utf16(text, true), utf16(typed, true)},
        {"UTF-8 with its byte-order mark", "\xef\xbb\xbf" + text, "\xef\xbb\xbf" + typed},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        folder.write("doc.txt", test.file);
        EXPECT_EQ(folder.drive(R"(start
answer open doc.txt
click Open1
show text Memo1
click Save1
select Memo1 0 0
type Memo1 "€"
answer save copy.txt
click SaveAs1
show boxes
)"),
                  printed("text Memo1 = " + scriptText(text) + "\nboxes =\n"));
        EXPECT_EQ(folder.read("doc.txt"), test.file);
        EXPECT_EQ(folder.read("copy.txt"), test.edited);
    }
}

// Open takes regular files only, and only those it can hold; it never waits for a pipe's writer. The
// text and the document's name stay as they were.
TEST_F(FileSafety, OpenRefusesPipesDevicesFoldersAndHugeFiles) {
    struct Case {
        std::string what, path;
    };
    const Case cases[] = {
        {"pipe", "pipe.htm"},
        {"device", "/dev/zero"},
        {"folder", "folder.htm"},
        {"file of 4 GiB", "large.htm"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        folder.write("doc.htm", "doc");
        makeFifo("pipe.htm");
        folder.makeFolder("folder.htm");
        folder.write("large.htm", "");
        fs::resize_file(folder.path("large.htm"), std::uintmax_t{1} << 32); // sparse: takes no room
        const std::string box = "boxes = \"Pagewick: Cannot open file " + test.path + ".\"\n";
        EXPECT_EQ(folder.drive("start\nanswer open doc.htm\nclick Open1\nanswer open " + test.path +
                               "\nclick Open1\nshow boxes\nshow text Memo1\ntype Memo1 x\nclick Save1\n"
                               "click BitBtn7\nset Memo2 second\nanswer ask discard\nanswer open " +
                               test.path + "\nclick Open2\nshow boxes\nshow text Memo2\n"),
                  printed(box + "text Memo1 = \"doc\"\n" + box + "text Memo2 = \"second\"\n"));
        EXPECT_EQ(folder.read("doc.htm"), "xdoc");
    }
}

// An 8-bit set.ini stays 8-bit; the one line that changed and that 8-bit text cannot hold is UTF-8.
TEST_F(FileSafety, SettingsLinesNothingChangedKeepTheirBytes) {
    const std::string settings =
        withLine(withLine(settingsWithLayout("640 x 480"), 5, "caf\xe9 \x80"), 14, "\x93quoted\x94");
    folder.write("set.ini", settings);
    EXPECT_EQ(folder.drive("start\nanswer font \"\xe5\xae\x8b\xe4\xbd\x93\" 8 16777215\nclick Text2\n"
                           "close\nshow boxes\n"),
              printed("boxes =\n"));
    EXPECT_EQ(folder.read("set.ini"), withLine(settings, 38, "\xe5\xae\x8b\xe4\xbd\x93"));
}

// A settings file that is a pipe or a device neither stops start-up for good nor is replaced at close.
TEST_F(FileSafety, StartUpRefusesSettingsFilesThatAreNotRegularFiles) {
    const std::string settings = settingsWithLayout("640 x 480");
    for (const std::string name : {"set.ini", "DB/init.ini", "DB/ItemNames.ini"}) {
        for (const bool pipe : {true, false}) {
            SCOPED_TRACE(name + (pipe ? " a pipe" : " a link to a device"));
            WorkFolder work;
            work.write("set.ini", settings);
            work.remove(name);
            if (pipe)
                ASSERT_EQ(::mkfifo(work.path(name).c_str(), 0644), 0);
            else
                work.link(name, "/dev/zero");
            EXPECT_EQ(work.drive("start\nshow boxes\nclose\nshow boxes\n"),
                      printed("boxes = \"Pagewick: Cannot open file " + name + ".\"\nboxes =\n"));
            const fs::file_status status = fs::symlink_status(work.path(name));
            EXPECT_TRUE(pipe ? fs::is_fifo(status) : fs::is_symlink(status));
        }
    }
}

// Saving writes through a symbolic link and keeps it, also where the link's file does not exist yet.
TEST_F(FileSafety, SavesWriteThroughSymbolicLinks) {
    folder.write("pages/real.htm", "old");
    folder.link("doc.htm", "pages/real.htm");
    folder.makeFolder("conf");
    folder.link("set.ini", "conf/set.ini");
    EXPECT_EQ(folder.drive(R"(start
show boxes
check RadioButton68
click BitBtn22
answer open doc.htm
click Open1
type Memo1 "new "
click Save1
close
show boxes
)"),
              printed("boxes = \"Pagewick: Cannot open file set.ini.\"\nboxes =\n"));
    EXPECT_EQ(folder.read("pages/real.htm"), "new old");
    EXPECT_EQ(folder.read("conf/set.ini"), settingsWithLayout("800 x 600"));
    EXPECT_TRUE(isLink("doc.htm"));
    EXPECT_TRUE(isLink("set.ini"));
}

// A link whose file cannot be made is reported with the name the user knows, and stays as it was.
TEST_F(FileSafety, ALinkWhoseFileCannotBeMadeIsReported) {
    folder.link("set.ini", "missing/set.ini");
    folder.link("doc.htm", "missing/doc.htm");
    EXPECT_EQ(
        folder.drive(R"(start
check RadioButton68
click BitBtn22
set Memo1 "text"
answer save doc.htm
click SaveAs1
show boxes
answer ask discard
close
show boxes
)"),
        printed("boxes = \"Pagewick: Cannot open file set.ini.\" \"Pagewick: Cannot create file doc.htm.\"\n"
                "boxes = \"Pagewick: Cannot create file set.ini.\"\n"));
    EXPECT_TRUE(isLink("set.ini"));
    EXPECT_TRUE(isLink("doc.htm"));
    EXPECT_FALSE(folder.exists("missing"));
}

// The editor's own files stay inside the working folder: the preview's files replace a link standing
// at their place, and a settings or snippet file that is a link leading out of the folder is read but
// never written; the link stays. A link inside the folder is followed, as SavesWriteThroughSymbolicLinks
// shows.
TEST_F(FileSafety, TheEditorsOwnFilesAreNotWrittenThroughLinksLeadingOutside) {
    WorkFolder outside;
    const std::string settings = settingsWithLayout("800 x 600");
    outside.write("profile", settings);
    outside.write("bashrc", "shell settings");
    outside.write("help", "help page");
    outside.write("snippet", "snippet");
    folder.link("set.ini", outside.path("profile"));
    folder.link("test.htm", outside.path("bashrc"));
    folder.link("Help/test.htm", outside.path("help"));
    folder.link("DB/Example3.txt", outside.path("snippet"));
    EXPECT_EQ(folder.drive(R"(start
show boxes
set Memo1 "touch x #"
click BitBtn9
click Browser1
choose ListBox1 2
dblclick ListBox1
show text Memo11
click BitBtn35
click Button91
show boxes
answer ask discard
close
show boxes
)"),
              printed("boxes =\ntext Memo11 = \"snippet\"\n"
                      "boxes = \"Pagewick: Cannot create file DB/Example3.txt.\"\n"
                      "boxes = \"Pagewick: Cannot create file set.ini.\"\n"));
    EXPECT_EQ(outside.read("profile"), settings);
    EXPECT_EQ(outside.read("bashrc"), "shell settings");
    EXPECT_EQ(outside.read("help"), "help page");
    EXPECT_EQ(outside.read("snippet"), "snippet");
    EXPECT_TRUE(isLink("set.ini"));
    EXPECT_TRUE(isLink("DB/Example3.txt"));
    for (const std::string preview : {"test.htm", "Help/test.htm"}) {
        EXPECT_FALSE(isLink(preview));
        EXPECT_EQ(folder.read(preview), "touch x #");
    }
}

// Runs two drivers at once in the folder, one script each, and waits for both; their outputs.
std::vector<std::string> driveAtOnce(const WorkFolder& folder, const std::vector<std::string>& scripts) {
    std::vector<std::unique_ptr<QProcess>> processes;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(folder.path(".config")));
    // Never the user's copies of unsaved text: one there would be offered at the drivers' start.
    environment.insert(QStringLiteral("XDG_STATE_HOME"), QString::fromStdString(folder.path(".state")));
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        auto& process = *processes.emplace_back(std::make_unique<QProcess>());
        process.setWorkingDirectory(QString::fromStdString(folder.path(".")));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PAGEWICK_DRIVE), {QStringLiteral("-")});
    }
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        processes[i]->write(QByteArray::fromStdString(scripts[i]));
        processes[i]->closeWriteChannel();
    }
    std::vector<std::string> outputs;
    for (auto& process : processes) {
        process->waitForFinished(60000);
        outputs.push_back(process->readAllStandardOutput().toStdString());
    }
    return outputs;
}

// Two editors on one folder closing at the same moment each keep the lines they changed, and the
// snippet names each added: close writes the settings files under a lock, over what the other wrote.
TEST_F(FileSafety, TwoEditorsClosingAtOnceKeepEachOnesChanges) {
    const std::string settings = settingsWithLayout("640 x 480");
    const std::string names = deliveredFile("DB/ItemNames.ini");
    const std::vector<std::string> scripts = {
        "start\nclick CutandPasteforme1\nset Edit108 \"From one\"\nclick BitBtn34\nclose\nshow boxes\n",
        "start\nanswer color 65535\nclick Textarea2\nset Edit108 \"From two\"\nclick BitBtn34\nclose\nshow "
        "boxes\n",
    };
    for (int run = 0; run < 50; ++run) {
        SCOPED_TRACE(run);
        folder.write("set.ini", settings);
        folder.write("DB/ItemNames.ini", names);
        EXPECT_EQ(driveAtOnce(folder, scripts), std::vector<std::string>(2, "boxes =\n"));
        EXPECT_EQ(folder.read("set.ini"), withLine(withLine(settings, 35, "65535"), 40, "true"));
        const std::string list = folder.read("DB/ItemNames.ini");
        EXPECT_TRUE(list == names + "From one\r\nFrom two\r\n" || list == names + "From two\r\nFrom one\r\n")
            << list;
        EXPECT_FALSE(folder.exists(".pagewick.lock"));
    }
}

// A save onto a full disk says that it failed and leaves the old bytes, whether it writes a temporary
// file or, for a file with a second hard link, in place. Needs a small disk of its own (a tmpfs, which
// only the administrator may mount).
TEST_F(FileSafety, ASaveOntoAFullDiskSaysItFailedAndKeepsTheOldBytes) {
    folder.makeFolder("disk");
    if (::mount("tmpfs", folder.path("disk").c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "cannot mount a small disk here";
    folder.write("disk/doc.htm", "old text");
    ASSERT_EQ(::link(folder.path("disk/doc.htm").c_str(), folder.path("disk/linked.htm").c_str()), 0);
    folder.write("disk/alone.htm", "old text");
    {
        std::ofstream filler(folder.path("disk/filler"), std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
    const std::string text(64 * 1024, 'x');
    for (const std::string name : {"disk/alone.htm", "disk/doc.htm"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(folder.drive("start\nanswer open " + name + "\nclick Open1\nset Memo1 " + text +
                               "\nclick Save1\nshow boxes\nanswer ask discard\nclose\n"),
                  printed("boxes = \"Pagewick: Cannot create file " + name + ".\"\n"));
        EXPECT_EQ(folder.read(name), "old text");
    }
    EXPECT_EQ(folder.read("disk/linked.htm"), "old text");
    ::umount2(folder.path("disk").c_str(), MNT_DETACH);
}

} // namespace
} // namespace pagewick::e2e
