/*
 * Tests the snippet library in three groups. File names: snippetPath turns a name into
 * "DB/<name>.txt", and readSnippet and writeSnippet refuse any path not formed that way from a
 * permitted name. Line breaks and encoding: snippets are stored with CRLF between lines, and an
 * 8-bit snippet writes characters it cannot hold as character references. The list: addItem,
 * renameSelected and saveTarget change only the in-memory list and give the target path. Failures
 * surface as UserError messages that name the file or the bad list index. The file tests run in a
 * fresh working folder, because snippet paths are relative.
 */
#include "tabs/snippet_library.h"

#include "text/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace pagewick {
namespace {

namespace fs = std::filesystem;

// Snippet paths are relative to the working folder: each test runs in a fresh folder of its own.
class SnippetFiles : public ::testing::Test {
protected:
    // The folder name joins the process ID and the test name, so concurrent runs and different
    // tests never share a folder. The folder is removed first to clear anything left by an earlier
    // run. DB is created because writes need it to exist. The working folder changes last, once
    // the folder is ready.
    void SetUp() override {
        previous_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("pagewick-snippets-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "DB");
        fs::current_path(dir_);
    }
    // The old working folder is restored before the test folder is deleted, so later tests do not
    // start inside a folder that no longer exists.
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }

    // Binary mode writes the bytes exactly, with no line-ending translation, which the line-break
    // tests depend on.
    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A missing file reads as "<missing>", so it fails a content comparison instead of throwing.
    static std::string read(const std::string& path) { return readFileBytes(path).value_or("<missing>"); }

    fs::path previous_;
    fs::path dir_;
};

// Returns the UserError message if the command throws one, and nothing if it finishes. Any other
// exception escapes and fails the test.
template <typename Command> std::optional<std::string> errorOf(Command command) {
    try {
        command();
    } catch (const UserError& error) {
        return error.what();
    }
    return std::nullopt;
}

// snippetPath itself never refuses a name; the refusal happens when the file is read or written.
// Names may keep surrounding spaces or dots, be empty, or hold UTF-8 text such as a no-break
// space. They are refused if they are "." or "..", hold a slash or backslash, or hold a NUL or a
// control character, including U+0085.
TEST_F(SnippetFiles, NameRuleKeepsEveryFileInTheFolder) {
    fs::create_directories("DB/sub");
    struct Case {
        std::string name;
        std::string path;
        bool refused;
    };
    const Case cases[] = {
        {"Example Item", "DB/Example Item.txt", false},
        {" Table rows ", "DB/ Table rows .txt", false},
        {"", "DB/.txt", false},
        {"...", "DB/....txt", false},
        {".hidden", "DB/.hidden.txt", false},
        {"a.b", "DB/a.b.txt", false},
        {"caf\xC3\xA9", "DB/caf\xC3\xA9.txt", false},
        {".", "DB/..txt", true},
        {"..", "DB/...txt", true},
        {"sub/x", "DB/sub/x.txt", true},
        {"../escaped", "DB/../escaped.txt", true},
        {"/tmp/x", "DB//tmp/x.txt", true},
        {"sub\\x", "DB/sub\\x.txt", true},
        {"..\\escaped", "DB/..\\escaped.txt", true},
        {std::string("a\0b", 3), std::string("DB/a\0b.txt", 10), true},
        {"two\nlines", "DB/two\nlines.txt", true},
        {"two\r\nlines", "DB/two\r\nlines.txt", true},
        {"tab\there", "DB/tab\there.txt", true},
        {"bell\x07", "DB/bell\x07.txt", true},
        {"delete\x7F", "DB/delete\x7F.txt", true},
        {"next line\xC2\x85", "DB/next line\xC2\x85.txt", true},
        {"no-break\xC2\xA0space", "DB/no-break\xC2\xA0space.txt", false},
    };
    // Files stand where refused paths, cut short or taken as paths, would lead.
    const std::string placed[] = {"DB/a", "escaped.txt", "DB/...txt", "DB/two\nlines.txt",
                                  "DB/tab\there.txt"};
    // "DB/a" is where a name cut at its NUL would lead, and "escaped.txt" is where "../escaped"
    // resolves. The other three are the refused paths themselves. Reads of them must still fail
    // even though the files exist.
    for (const auto& path : placed)
        write(path, "placed");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(snippetPath(c.name), c.path);
        // The expected message goes through c_str() so that it ends at the NUL, as the real
        // message does.
        if (c.refused) {
            // The messages, like any C string, end at a NUL character.
            EXPECT_EQ(errorOf([&] { readSnippet(c.path); }),
                      std::string(("Cannot open file " + c.path).c_str()));
        }
        // Accepted names must write the file and read it back unchanged. Refused names must fail
        // to create it.
        const auto error = errorOf([&] { writeSnippet(c.path, {"text", Encoding::Utf8}); });
        if (c.refused) {
            EXPECT_EQ(error, std::string(("Cannot create file " + c.path).c_str()));
        } else {
            EXPECT_EQ(error, std::nullopt);
            EXPECT_EQ(read(c.path), "text");
            EXPECT_EQ(readSnippet(c.path).text, "text");
        }
    }
    // Nothing was written anywhere but the named files.
    for (const auto& path : placed)
        EXPECT_EQ(read(path), "placed") << path;
    // A backslash must not create a file whose name holds that backslash in the working folder.
    EXPECT_FALSE(fs::exists("..\\escaped.txt"));
    // The empty subfolder shows that "sub/x" was never written inside it.
    EXPECT_TRUE(fs::is_empty("DB/sub"));
}

// Only "DB/<name>.txt" is accepted as a target. The folder's letter case matters, and a missing
// folder, a missing ".txt" or an extra extension is refused before anything is created.
TEST_F(SnippetFiles, TargetsNotFormedFromANameAreRefused) {
    for (const std::string target : {"notes.txt", "DB/notes", "db/notes.txt", "DB/x.txt.bak", "DB.txt"}) {
        EXPECT_EQ(errorOf([&] {
                      writeSnippet(target, {"text", Encoding::Utf8});
                  }),
                  "Cannot create file " + target);
        EXPECT_FALSE(fs::exists(target)) << target;
    }
}

// snippetBytes turns every lone CR or LF into CRLF and keeps a final line end. UTF-8 text is
// written unchanged. 8-bit text maps each character to its single byte, so é becomes E9 and the
// euro sign becomes 80. In the last case only the second character, code point 23435, cannot fit,
// so it becomes "&#23435;" and the count is 1.
TEST(SnippetFormat, BytesAreTheTextWithCrLfBetweenLines) {
    struct Case {
        SnippetText snippet;
        std::string bytes;
        // Most cases need no character reference, so the count defaults to 0.
        std::size_t references = 0;
    };
    const Case cases[] = {
        {{"one\r\ntwo\r\nthree", Encoding::Utf8}, "one\r\ntwo\r\nthree"},
        {{"one\r\ntwo\r\n", Encoding::Utf8}, "one\r\ntwo\r\n"},
        {{"one\r\n\r\n", Encoding::Utf8}, "one\r\n\r\n"},
        {{"\r\n", Encoding::Utf8}, "\r\n"},
        {{"", Encoding::Utf8}, ""},
        {{"", Encoding::EightBit}, ""},
        {{"a\nb\rc\r\n", Encoding::Utf8}, "a\r\nb\r\nc\r\n"},
        {{"\tindented  \r\n  <B>\"x\"</B>", Encoding::Utf8}, "\tindented  \r\n  <B>\"x\"</B>"},
        {{"caf\xC3\xA9\r\nna\xC3\xAFve", Encoding::Utf8}, "caf\xC3\xA9\r\nna\xC3\xAFve"},
        {{"caf\xC3\xA9\r\nna\xC3\xAFve", Encoding::EightBit}, "caf\xE9\r\nna\xEFve"},
        // A character 8-bit text cannot hold becomes a character reference; the euro sign fits.
        {{"\xE2\x82\xAC \xE5\xAE\x8B", Encoding::EightBit}, "\x80 &#23435;", 1},
    };
    for (const auto& c : cases) {
        const EncodedText encoded = snippetBytes(c.snippet);
        EXPECT_EQ(encoded.bytes, c.bytes) << c.snippet.text;
        EXPECT_EQ(encoded.characterReferences, c.references) << c.snippet.text;
    }
}

// Each CRLF, lone CR and lone LF counts as one break, so "\n\r" is two breaks. For example,
// "a\r\r\nb\n\rc" becomes a, CR, CRLF, b, LF, CR, c, which is four CRLFs. Valid UTF-8 with
// non-ASCII text is read as Utf8. Empty or ASCII-only text is read as EightBit. Invalid UTF-8,
// such as a lone E9, is read as 8-bit and converted to UTF-8.
TEST_F(SnippetFiles, ReadingTakesEveryLoneCrOrLfAsALineBreak) {
    struct Case {
        std::string bytes;
        SnippetText expected;
    };
    const Case cases[] = {
        {"one\r\ntwo\r\nthree", {"one\r\ntwo\r\nthree", Encoding::EightBit}},
        {"one\ntwo\nthree\n", {"one\r\ntwo\r\nthree\r\n", Encoding::EightBit}},
        {"one\rtwo\r", {"one\r\ntwo\r\n", Encoding::EightBit}},
        {"a\r\r\nb\n\rc", {"a\r\n\r\nb\r\n\r\nc", Encoding::EightBit}},
        {"\n", {"\r\n", Encoding::EightBit}},
        {"", {"", Encoding::EightBit}},
        {"caf\xC3\xA9", {"caf\xC3\xA9", Encoding::Utf8}},
        {"caf\xE9\nx", {"caf\xC3\xA9\r\nx", Encoding::EightBit}},
    };
    for (const auto& c : cases) {
        // Every case overwrites the same file, so no case sees another case's bytes.
        write("DB/item.txt", c.bytes);
        EXPECT_EQ(readSnippet("DB/item.txt"), c.expected) << c.bytes;
    }
}

// A round trip through readSnippet and writeSnippet changes only the line breaks. The 8-bit bytes,
// including 80 to 9F and FF, survive, and so does a byte-order mark, because the read result
// remembers the encoding.
TEST_F(SnippetFiles, OpenedAndSavedKeepsTheBytesButForLineBreaks) {
    struct Case {
        std::string bytes;
        std::string saved;
    };
    const Case cases[] = {
        {"line 1\r\nline 2\r\nline 3", "line 1\r\nline 2\r\nline 3"},
        {"line 1\r\nline 2\r\n", "line 1\r\nline 2\r\n"},
        {"a\nb\rc\r\nd", "a\r\nb\r\nc\r\nd"},
        {"a\n\n", "a\r\n\r\n"},
        {"", ""},
        {"\xE9t\xE9\r\n\xA0\x80\x9F\xFF", "\xE9t\xE9\r\n\xA0\x80\x9F\xFF"},
        {"\xEF\xBB\xBFUTF-8 \xE2\x82\xAC\n", "\xEF\xBB\xBFUTF-8 \xE2\x82\xAC\r\n"},
    };
    for (const auto& c : cases) {
        write("DB/item.txt", c.bytes);
        // The copy goes to a second file, so the source bytes stay as written for the next
        // comparison.
        writeSnippet("DB/copy.txt", readSnippet("DB/item.txt"));
        EXPECT_EQ(read("DB/copy.txt"), c.saved) << c.bytes;
    }
}

// A missing file, or a folder with a .txt name, cannot be opened. Writing over that folder, or
// writing after DB is removed, fails with the create message and leaves the disk as it was.
TEST_F(SnippetFiles, FailuresNameTheFileAndChangeNothing) {
    EXPECT_EQ(errorOf([] { readSnippet("DB/Example3.txt"); }), "Cannot open file DB/Example3.txt");
    fs::create_directories("DB/folder.txt");
    EXPECT_EQ(errorOf([] { readSnippet("DB/folder.txt"); }), "Cannot open file DB/folder.txt");

    // A target that cannot be replaced by a file stays as it was.
    EXPECT_EQ(errorOf([] {
                  writeSnippet("DB/folder.txt", {"new", Encoding::Utf8});
              }),
              "Cannot create file DB/folder.txt");
    EXPECT_TRUE(fs::is_directory("DB/folder.txt"));

    // Without the folder nothing can be written.
    fs::remove_all("DB");
    EXPECT_EQ(errorOf([] {
                  writeSnippet("DB/Table rows.txt", {"new", Encoding::Utf8});
              }),
              "Cannot create file DB/Table rows.txt");
    EXPECT_FALSE(fs::exists("DB"));
}

// addItem appends the name, even if it is empty or already in the list, and selects the new last
// index. renameSelected replaces the selected entry and clears the selection to -1. Renaming with
// no selection, with an index past the end, or on an empty list throws and leaves the list
// untouched.
TEST(SnippetList, AddAndRenameChangeOnlyTheList) {
    const std::vector<std::string> design{"Example Item", "My Item2", "Example3"};
    struct Case {
        std::string name;
        SnippetList before;
        bool add;                         // false: rename
        std::optional<SnippetList> after; // nothing: "List index out of bounds", list unchanged
    };
    const Case cases[] = {
        {"Table rows",
         {design, -1},
         true,
         SnippetList{{"Example Item", "My Item2", "Example3", "Table rows"}, 3}},
        {"", {design, 1}, true, SnippetList{{"Example Item", "My Item2", "Example3", ""}, 3}},
        {"My Item2", {design, 0}, true, SnippetList{{"Example Item", "My Item2", "Example3", "My Item2"}, 3}},
        {"x", {{}, -1}, true, SnippetList{{"x"}, 0}},
        {"Example4", {design, 2}, false, SnippetList{{"Example Item", "My Item2", "Example4"}, -1}},
        {" new name ", {design, 0}, false, SnippetList{{" new name ", "My Item2", "Example3"}, -1}},
        {"", {design, 1}, false, SnippetList{{"Example Item", "", "Example3"}, -1}},
        {"Example4", {design, -1}, false, std::nullopt},
        {"Example4", {design, 3}, false, std::nullopt},
        {"Example4", {{}, 0}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        // The case is copied, so after a failure the list can be compared with its original state.
        SnippetList list = c.before;
        const auto error = errorOf([&] { c.add ? addItem(list, c.name) : renameSelected(list, c.name); });
        if (c.after) {
            EXPECT_EQ(error, std::nullopt) << c.name;
            EXPECT_EQ(list, *c.after) << c.name;
        } else {
            EXPECT_EQ(error, "List index out of bounds") << c.name;
            EXPECT_EQ(list, c.before) << c.name;
        }
    }
}

// Only the exact mode kNamedAfterField takes the file name from the field. Every other mode,
// including "" and "Go", takes it from the selected entry, which must be valid. The field is not
// checked here, so "../x" becomes "DB/../x.txt", a path that writeSnippet refuses.
TEST(SnippetList, SaveNamesTheFileAfterTheEntryOrTheField) {
    const std::vector<std::string> design{"Example Item", "My Item2", "Example3"};
    struct Case {
        std::string mode;
        SnippetList list;
        std::string field;
        std::optional<std::string> caption; // nothing: "List index out of bounds"
    };
    const Case cases[] = {
        {kNamedAfterEntry, {design, 0}, "Item name to Add or Edit", "Saving as : DB/Example Item.txt"},
        {kNamedAfterEntry, {design, 1}, "Example Item", "Saving as : DB/My Item2.txt"},
        {kNamedAfterEntry, {{"Table rows"}, 0}, "", "Saving as : DB/Table rows.txt"},
        {kNamedAfterEntry, {design, -1}, "Example4", std::nullopt},
        {kNamedAfterEntry, {design, 3}, "Example4", std::nullopt},
        {"", {design, -1}, "Example4", std::nullopt},
        {"Go", {design, 2}, "Example4", "Saving as : DB/Example3.txt"},
        {kNamedAfterField, {design, -1}, "Example4", "Saving as : DB/Example4.txt"},
        {kNamedAfterField, {design, 0}, "Example5", "Saving as : DB/Example5.txt"},
        {kNamedAfterField, {design, -1}, "", "Saving as : DB/.txt"},
        {kNamedAfterField, {design, -1}, "../x", "Saving as : DB/../x.txt"},
    };
    for (const auto& c : cases) {
        std::optional<std::string> caption;
        // caption is set only when saveTarget returns, so a throw leaves it empty.
        const auto error = errorOf([&] { caption = savingAsCaption(saveTarget(c.mode, c.list, c.field)); });
        if (c.caption) {
            EXPECT_EQ(caption, c.caption) << c.mode << " " << c.field;
        } else {
            EXPECT_EQ(error, "List index out of bounds") << c.mode << " " << c.field;
        }
    }
    EXPECT_STREQ(kNamedAfterEntry, "NA");
    EXPECT_STREQ(kNamedAfterField, "go");
}

// Add an item and save it, rename it and save it again: the list changes in memory, each "Ok" writes
// one file, and the file under the old name stays.
TEST_F(SnippetFiles, AddSaveRenameAndReopen) {
    SnippetList list{{"Example Item", "My Item2", "Example3"}, -1};
    const SnippetText typed{"<TR>\r\n<TD></TD>\r\n</TR>", Encoding::EightBit};

    addItem(list, "Table rows");
    std::string target = saveTarget(kNamedAfterEntry, list, "Table rows");
    writeSnippet(target, typed);
    EXPECT_EQ(read("DB/Table rows.txt"), "<TR>\r\n<TD></TD>\r\n</TR>");

    // selectedName reads the entry at this index, which is the item just added.
    list.selected = 3;
    SnippetText opened = readSnippet(snippetPath(selectedName(list)));
    EXPECT_EQ(opened, typed);

    // The extra line end must survive the save as a final CRLF.
    opened.text += "\r\n";
    renameSelected(list, "Table row");
    target = saveTarget(kNamedAfterField, list, "Table row");
    writeSnippet(target, opened);
    // The rename cleared the selection, and the entry now holds the new name.
    EXPECT_EQ(list, (SnippetList{{"Example Item", "My Item2", "Example3", "Table row"}, -1}));
    EXPECT_EQ(read("DB/Table row.txt"), "<TR>\r\n<TD></TD>\r\n</TR>\r\n");
    // Renaming writes a new file and never deletes or moves the old one.
    EXPECT_EQ(read("DB/Table rows.txt"), "<TR>\r\n<TD></TD>\r\n</TR>");

    // Saving again over an existing file replaces it whole.
    writeSnippet(target, {"short", Encoding::Utf8});
    EXPECT_EQ(read("DB/Table row.txt"), "short");
}

} // namespace
} // namespace pagewick
