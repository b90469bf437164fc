/*
 * Tests how settings files are kept. A SettingsStore loads a file of CR LF lines, reads and
 * replaces lines by index, and writes them back through save, saveMerged or writeLinesNow, while
 * SnippetNames loads and saves a list of names. The fixture gives each test its own temporary
 * folder and removes it afterwards, so every case reads and writes real files. The cases pin down
 * byte-exact round trips, a line count that setLine cannot change, encoding judged line by line
 * with only changed lines encoded again, merging with a file another editor changed, and error
 * messages that name the file.
 */
#include "settings/design_settings.h"
#include "settings/settings_store.h"
#include "settings/snippet_names.h"
#include "text/file_io.h"
#include "text/user_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace pagewick {
namespace {

namespace fs = std::filesystem;

class SettingsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the process id and the running test's name, so tests in other
        // processes or with other names work in separate folders.
        dir_ = fs::temp_directory_path() / ("pagewick-settings-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    // remove_all deletes the folder together with every file a test wrote in it, including those
    // in subfolders.
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void write(const std::string& name, const std::string& bytes) const {
        // Binary mode writes the bytes as given, so the CR LF and 8-bit bytes in the cases reach
        // the disk unchanged.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        // A missing file reads as "<missing>", so a comparison fails with a readable value instead
        // of an empty optional.
        return readFileBytes(path(name)).value_or("<missing>");
    }

    fs::path dir_;
};

// The text with some of its CR LF lines replaced.
std::string withLines(const std::string& text, const std::vector<std::pair<int, std::string>>& replaced) {
    // Each index must lie within the split lines, because lines[] is indexed directly with no
    // check.
    LineList list = splitLines(text);
    for (const auto& [index, line] : replaced)
        list.lines[static_cast<std::size_t>(index)] = line;
    return joinLines(list);
}

std::string lines(int count, bool finalLineEnd) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "\r\n" : "") + std::string("line ") + std::to_string(i);
    return finalLineEnd ? text + "\r\n" : text;
}

TEST_F(SettingsFiles, StoreIsWrittenBackByteForByte) {
    // The cases cover a file with and without a final line end, one with an extra empty last line,
    // 8-bit bytes with a tab, and bare LF and CR line ends.
    for (const std::string& bytes : {lines(41, true), lines(41, false), lines(45, true) + "\r\n",
                                     std::string("caf\xE9\r\n\xA0\tx"), std::string("a\nb\rc")}) {
        write("set.ini", bytes);
        SettingsStore store;
        store.load(path("set.ini"));
        store.save(path("out.ini"));
        std::string expected = bytes;
        // Only the bare LF and CR case differs after saving: every line end in it is written back
        // as CR LF.
        if (bytes == "a\nb\rc")
            expected = "a\r\nb\r\nc";
        EXPECT_EQ(read("out.ini"), expected);
    }
}

TEST_F(SettingsFiles, StoreNeverGrowsOrShrinks) {
    write("set.ini", lines(30, true));
    SettingsStore store;
    store.load(path("set.ini"));
    // Indexes past the end and negative indexes both read as an empty string.
    EXPECT_EQ(store.line(35), "");
    EXPECT_EQ(store.line(-1), "");
    store.setLine(35, "16711680");
    store.setLine(30, "x");
    store.setLine(29, "changed");
    EXPECT_EQ(store.lineCount(), 30);
    store.save(path("set.ini"));
    std::string expected = lines(29, true) + "changed\r\n";
    EXPECT_EQ(read("set.ini"), expected);
    try {
        // The out-of-range line reads as empty, so integerLine throws a UserError quoting the
        // empty text.
        store.integerLine(35);
        ADD_FAILURE() << "an empty line was taken as a number";
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(), "'' is not a valid integer value");
    }
}

TEST_F(SettingsFiles, ImmediateWriteChangesOnlyItsLinesAndKeepsPendingOnes) {
    write("set.ini", lines(41, true));
    SettingsStore store;
    store.load(path("set.ini"));
    store.setLine(1, "800 x 600"); // deferred: stays pending
    write("set.ini", lines(41, true) + "");
    store.writeLinesNow(path("set.ini"), {{15, "FF0000"}, {21, "255"}, {99, "past the end"}});

    SettingsStore onDisk;
    onDisk.load(path("set.ini"));
    EXPECT_EQ(onDisk.line(1), "line 1");
    EXPECT_EQ(onDisk.line(15), "FF0000");
    EXPECT_EQ(onDisk.line(21), "255");
    EXPECT_EQ(onDisk.lineCount(), 41);
    EXPECT_EQ(store.line(1), "800 x 600");
    EXPECT_EQ(store.line(15), "FF0000");

    store.save(path("set.ini"));
    onDisk.load(path("set.ini"));
    EXPECT_EQ(onDisk.line(1), "800 x 600");
    EXPECT_EQ(onDisk.line(21), "255");
}

TEST_F(SettingsFiles, FailuresNameTheFileAndLeaveItAlone) {
    SettingsStore store;
    try {
        // With no file to read, writeLinesNow throws, and the check that follows shows it leaves
        // no file behind.
        store.writeLinesNow(path("set.ini"), {{15, "x"}});
        ADD_FAILURE() << "wrote without a file to read";
    } catch (const UserError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + path("set.ini"));
    }
    EXPECT_FALSE(fs::exists(path("set.ini")));
    try {
        // A save into a folder that does not exist fails with "Cannot create", where the
        // missing-file case above gave "Cannot open".
        store.save(path("missing/set.ini"));
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const UserError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + path("missing/set.ini"));
    }
}

TEST_F(SettingsFiles, SnippetNamesEndEveryNameWithALineEnd) {
    struct Case {
        std::string file;
        std::vector<std::string> names;
        std::string saved;
    };
    const Case cases[] = {
        {"Example Item\r\nMy Item2\r\nExample3\r\n",
         {"Example Item", "My Item2", "Example3"},
         "Example Item\r\nMy Item2\r\nExample3\r\n"},
        {"a\r\nb", {"a", "b"}, "a\r\nb\r\n"},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
        {"a\nb\n", {"a", "b"}, "a\r\nb\r\n"},
        {"", {}, ""},
    };
    // The cases cover a file with no final line end, an empty name kept as its own entry, bare LF
    // ends read like CR LF, and an empty file that gives no names; saving ends every name with CR
    // LF.
    for (const auto& c : cases) {
        write("ItemNames.ini", c.file);
        const SnippetNames names = SnippetNames::load(path("ItemNames.ini"));
        EXPECT_EQ(names.names, c.names) << c.file;
        names.save(path("ItemNames.ini"));
        EXPECT_EQ(read("ItemNames.ini"), c.saved) << c.file;
    }
}

// Each line is read on its own: valid UTF-8 is UTF-8, anything else 8-bit text.
TEST_F(SettingsFiles, EachLineIsReadInItsOwnEncoding) {
    // The four lines are 8-bit text, valid UTF-8, 8-bit text again, and a line holding only the
    // byte-order-mark bytes, which is kept as that character rather than dropped.
    write("set.ini", "caf\xE9\r\nna\xC3\xAFve\r\n\x80 \x93q\x94\r\n\xEF\xBB\xBF\r\n");
    SettingsStore store;
    store.load(path("set.ini"));
    const std::vector<std::string> expected = {"caf\u00E9", "na\u00EFve", "\u20AC \u201Cq\u201D", "\uFEFF"};
    std::vector<std::string> lines;
    for (int i = 0; i < store.lineCount(); ++i)
        lines.push_back(store.line(i));
    EXPECT_EQ(lines, expected);
}

// A line that nothing changed keeps its bytes; a changed line is written in the file's encoding where it
// fits, else as UTF-8.
TEST_F(SettingsFiles, OnlyChangedLinesAreEncodedAgain) {
    using namespace std::string_literals;
    struct Case {
        std::string what, file;
        int index;
        std::string text, saved;
    };
    const Case cases[] = {
        {"8-bit file, a font name it cannot hold", "caf\xE9\r\nArial\r\n\xA0\r\n", 1, "\u5B8B\u4F53",
         "caf\xE9\r\n\xE5\xAE\x8B\xE4\xBD\x93\r\n\xA0\r\n"},
        {"8-bit file, a line it can hold", "caf\xE9\r\nx\r\n", 1, "\u20AC \u00E9\u201E",
         "caf\xE9\r\n\x80 \xE9\x84\r\n"},
        {"8-bit file, a line whose 8-bit bytes would read as UTF-8", "caf\xE9\r\nx", 1, "\u00C3\u00A9",
         "caf\xE9\r\n\xC3\x83\xC2\xA9"},
        {"8-bit file that would read as UTF-16",
         "\xFF\xFE"
         "A\nb",
         1, "c",
         "\xC3\xBF\xC3\xBE"
         "A\r\nc"},
        {"first line that begins like a byte-order mark", "x\r\ny", 0, "\uFEFFx",
         "\xEF\xBB\xBF\xEF\xBB\xBFx\r\ny"},
        {"8-bit file with a UTF-8 line", "caf\xE9\r\nna\xC3\xAFve\r\nx", 2, "y",
         "caf\xE9\r\nna\xC3\xAFve\r\ny"},
        {"UTF-8 file", "na\xC3\xAFve\r\nx\r\n", 1, "\u00E9", "na\xC3\xAFve\r\n\xC3\xA9\r\n"},
        {"UTF-8 file with a byte-order mark", "\xEF\xBB\xBF[Screen]\r\nx\r\n", 1, "\u00E9",
         "\xEF\xBB\xBF[Screen]\r\n\xC3\xA9\r\n"},
        {"UTF-16LE file", "\xFF\xFE[\0\r\0\n\0x\0"s, 1, "\u5B8B", "\xFF\xFE[\0\r\0\n\0\x8B\x5B"s},
        {"UTF-16BE file", "\xFE\xFF\0[\0\n\0x\0\n"s, 0, "\u00E9", "\xFE\xFF\0\xE9\0\r\0\n\0x\0\r\0\n"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write("set.ini", c.file);
        SettingsStore store;
        store.load(path("set.ini"));
        store.setLine(c.index, c.text);
        // line() returns the text exactly as set, whatever encoding save later picks for it.
        EXPECT_EQ(store.line(c.index), c.text);
        store.save(path("set.ini"));
        EXPECT_EQ(read("set.ini"), c.saved);

        // The lines written at once go by the same rule.
        write("set.ini", c.file);
        // The file was rewritten just before this call, so writeLinesNow starts from the same
        // bytes the save did and must produce the same result.
        store.writeLinesNow(path("set.ini"), {{c.index, c.text}});
        EXPECT_EQ(read("set.ini"), c.saved);
    }
}

TEST_F(SettingsFiles, SnippetNamesKeepTheBytesOfNamesNothingChanged) {
    write("ItemNames.ini", "caf\xE9\r\nna\xC3\xAFve\r\nold\r\n");
    SnippetNames names = SnippetNames::load(path("ItemNames.ini"));
    EXPECT_EQ(names.names, (std::vector<std::string>{"caf\u00E9", "na\u00EFve", "old"}));
    // The encoding read from the file stays on the SnippetNames, and the listed copy below passes
    // it on to save.
    EXPECT_EQ(names.encoding, Encoding::EightBit);
    // The window builds the list anew from its list box at close, with the encoding it read.
    SnippetNames listed{{"caf\u00E9", "na\u00EFve", "\u201Cnew\u201D", "\u5B8B"}, names.encoding};
    listed.save(path("ItemNames.ini"));
    // Names that load read keep their old bytes, the new quoted name fits the 8-bit encoding, and
    // the name that cannot fit is written as UTF-8.
    EXPECT_EQ(read("ItemNames.ini"), "caf\xE9\r\nna\xC3\xAFve\r\n\x93new\x94\r\n\xE5\xAE\x8B\r\n");
}

// Another editor wrote the file after this store was loaded: its lines survive, except those this
// store changed; a file gone since is written from the store.
TEST_F(SettingsFiles, MergedSaveKeepsWhatAnotherEditorWroteSince) {
    const std::string loaded = lines(41, true);
    std::string others = withLines(loaded, {{1, "800 x 600"}, {40, "true"}});
    write("set.ini", loaded);
    SettingsStore store;
    store.load(path("set.ini"));
    store.setLine(35, "255");
    store.setLine(40, "false");
    store.setLine(2, "line 2"); // as loaded: not a change
    write("set.ini", others);
    store.saveMerged(path("set.ini"));
    EXPECT_EQ(read("set.ini"), withLines(others, {{35, "255"}, {40, "false"}}));

    fs::remove(path("set.ini"));
    // Once the file is gone, saveMerged writes the loaded lines with this store's changes.
    store.saveMerged(path("set.ini"));
    EXPECT_EQ(read("set.ini"), withLines(loaded, {{35, "255"}, {40, "false"}}));
}

// A store of more lines than its holder shows is still written back whole; the holder's text and the
// layout copy take its first lines.
TEST_F(SettingsFiles, StoresOfManyLinesAreWrittenWholeAndShownByTheirFirstLines) {
    const int count = SettingsStore::kHeldLines + 5;
    write("set.ini", lines(count, false));
    SettingsStore store;
    store.load(path("set.ini"));
    SettingsStore copy;
    // copyLinesFrom takes only the first kHeldLines lines, so setting the last line afterwards
    // cannot reach the copy.
    copy.copyLinesFrom(store);
    store.setLine(count - 1, "last");
    store.save(path("set.ini"));
    EXPECT_EQ(read("set.ini"), withLines(lines(count, false), {{count - 1, "last"}}));
    EXPECT_EQ(store.lineCount(), count);
    // text() ends each of the first kHeldLines lines with CR LF, since more lines follow them in
    // the store.
    EXPECT_EQ(store.text(), lines(SettingsStore::kHeldLines, true));
    EXPECT_EQ(copy.text(), lines(SettingsStore::kHeldLines, true));
    EXPECT_EQ(copy.line(1), "line 1");
}

TEST(SnippetNameMerge, KeepsNamesAddedElsewhereAndRemovalsMadeHere) {
    using Names = std::vector<std::string>;
    struct Case {
        Names read, current, onDisk, merged;
    };
    // Names added here and on disk are both kept, with this side's first; a name renamed or
    // removed here stays gone; a name removed only on disk stays; a name added on both sides
    // appears once; and duplicates from disk collapse.
    const Case cases[] = {
        {{"a", "b"}, {"a", "b"}, {"a", "b"}, {"a", "b"}},
        {{"a", "b"}, {"a", "b", "mine"}, {"a", "b", "theirs"}, {"a", "b", "mine", "theirs"}},
        {{"a", "b"}, {"a", "renamed"}, {"a", "b", "theirs"}, {"a", "renamed", "theirs"}},
        {{"a", "b"}, {"a", "b"}, {"b"}, {"a", "b"}},
        {{"a"}, {"a", "same"}, {"a", "same"}, {"a", "same"}},
        {{}, {"x"}, {"y", "z", "y"}, {"x", "y", "z"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mergedSnippetNames(c.read, c.current, c.onDisk), c.merged);
}

TEST(DesignSettings, AreTheDeliveredFile) {
    // PAGEWICK_DATA is a string literal that concatenates with the file name into the path.
    const auto delivered = readFileBytes(PAGEWICK_DATA "/set.ini");
    ASSERT_TRUE(delivered);
    // The built-in design settings, joined, must match the delivered file byte for byte.
    EXPECT_EQ(joinLines(designSettingsLines()), *delivered);
}

} // namespace
} // namespace pagewick
