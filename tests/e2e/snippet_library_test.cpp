// The snippet library on the "Copy and Paste" tab: the item list, the snippet editor, its save
// confirmation and the snippet files in "DB".

#include "drive_harness.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unistd.h>

namespace pagewick::e2e {
namespace {

const std::string kDesignItems = "items ListBox1 = \"Example Item\" \"My Item2\" \"Example3\"\n";

// A working folder after the setup has been done, so that start is a normal start.
class SnippetLibrary : public ::testing::Test {
protected:
    SnippetLibrary() { folder.write("set.ini", settingsWithLayout("640 x 480")); }

    // Every file below the working folder with its bytes.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> found;
        const QDir root(QString::fromStdString(folder.path(".")));
        QDirIterator entries(root.path(), QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const std::string name = root.relativeFilePath(entries.next()).toStdString();
            found[name] = folder.isFolder(name) ? "<folder>" : folder.read(name);
        }
        return found;
    }

    WorkFolder folder;
};

// Add an item and save it, rename it and save it again, reopen it after a restart: the list changes in
// memory and reaches "DB/ItemNames.ini" at close; each "Ok" writes one file; the old file stays.
TEST_F(SnippetLibrary, AddSaveRenameAndReopen) {
    EXPECT_EQ(
        folder.drive(R"(start
show visible Panel65
show index ListBox1
show text Edit110
set Edit108 "Table rows"
click BitBtn34
show items ListBox1
show index ListBox1
show visible Panel65
show visible Button88
show text Memo11
show text Edit110
type Memo11 "<TR>\n<TD></TD>\n</TR>"
click BitBtn35
show visible Panel66
show caption Label88
show text Edit112
click Button91
show visible Panel66
show visible Panel65
show boxes
close
)"),
        printed("visible Panel65 = false\nindex ListBox1 = -1\ntext Edit110 = \"NA\"\n"
                "items ListBox1 = \"Example Item\" \"My Item2\" \"Example3\" \"Table rows\"\n"
                "index ListBox1 = 3\nvisible Panel65 = true\nvisible Button88 = false\n"
                "text Memo11 = \"\"\ntext Edit110 = \"NA\"\nvisible Panel66 = true\n"
                "caption Label88 = \"Saving as : DB/Table rows.txt\"\ntext Edit112 = \"DB/Table rows.txt\"\n"
                "visible Panel66 = false\nvisible Panel65 = false\nboxes =\n"));
    EXPECT_EQ(folder.read("DB/Table rows.txt"), "<TR>\r\n<TD></TD>\r\n</TR>");
    EXPECT_EQ(folder.read("DB/ItemNames.ini"), "Example Item\r\nMy Item2\r\nExample3\r\nTable rows\r\n");

    EXPECT_EQ(folder.drive(R"(start
choose ListBox1 3
dblclick ListBox1
show visible Panel65
show visible Button88
show text Memo11
set Edit108 "Table row"
click Button89
show items ListBox1
show index ListBox1
show visible Button88
show text Edit110
select Memo11 20 0
type Memo11 "\n"
click BitBtn35
show caption Label88
click Button91
show visible Panel65
show boxes
close
)"),
              printed("visible Panel65 = true\nvisible Button88 = true\n"
                      "text Memo11 = \"<TR>\\r\\n<TD></TD>\\r\\n</TR>\"\n"
                      "items ListBox1 = \"Example Item\" \"My Item2\" \"Example3\" \"Table row\"\n"
                      "index ListBox1 = -1\nvisible Button88 = false\ntext Edit110 = \"go\"\n"
                      "caption Label88 = \"Saving as : DB/Table row.txt\"\nvisible Panel65 = false\n"
                      "boxes =\n"));
    EXPECT_EQ(folder.read("DB/Table row.txt"), "<TR>\r\n<TD></TD>\r\n</TR>\r\n");
    EXPECT_EQ(folder.read("DB/Table rows.txt"), "<TR>\r\n<TD></TD>\r\n</TR>");
    EXPECT_EQ(folder.read("DB/ItemNames.ini"), "Example Item\r\nMy Item2\r\nExample3\r\nTable row\r\n");

    EXPECT_EQ(folder.drive("start\nchoose ListBox1 3\ndblclick ListBox1\nshow text Memo11\nshow boxes\n"),
              printed("text Memo11 = \"<TR>\\r\\n<TD></TD>\\r\\n</TR>\\r\\n\"\nboxes =\n"));
}

// A new user's round: add a snippet, save it, close the editor and the program; after a restart open it,
// copy its text with the toolbar's "Copy", close the editor and paste it into the page. Closing the
// editor hands "Copy" back to the page.
TEST_F(SnippetLibrary, CopyASnippetIntoThePage) {
    const std::string typed = "<P ALIGN=center>\n  \"caf\xC3\xA9\" \xE2\x82\xAC 5</P>";
    const std::string bytes = "<P ALIGN=center>\r\n  \"caf\xC3\xA9\" \xE2\x82\xAC 5</P>";
    // A new snippet is 8-bit text.
    const std::string file = "<P ALIGN=center>\r\n  \"caf\xE9\" \x80 5</P>";
    EXPECT_EQ(folder.drive("start\nclick CopyandPaste1\nset Edit108 Footer\nclick BitBtn34\ntype Memo11 " +
                           scriptText(typed) + "\nclick BitBtn35\nclick Button91\nshow boxes\nclose\n"),
              printed("boxes =\n"));
    EXPECT_EQ(folder.read("DB/Footer.txt"), file);

    EXPECT_EQ(folder.drive("start\nset Memo1 \"<BODY></BODY>\"\nselect Memo1 6 0\nchoose ListBox1 3\n"
                           "dblclick ListBox1\nfocus Memo11\nselect Memo11 0 " +
                           std::to_string(bytes.size() - 4) + // CR LF, é and € are one character each
                           "\nclick BitBtn4\nshow clipboard\nclick Button88\nclick BitBtn5\nshow text Memo1\n"
                           "select Memo1 0 6\nclick BitBtn4\nshow clipboard\nshow boxes\n"),
              printed("clipboard = " + scriptText(bytes) + "\ntext Memo1 = " +
                      scriptText("<BODY>" + bytes + "</BODY>") + "\nclipboard = \"<BODY>\"\nboxes =\n"));
    EXPECT_EQ(folder.read("DB/Footer.txt"), file);
}

// The edge cases of renaming and of the file that "Save" names.
TEST_F(SnippetLibrary, SaveNamesTheFileAfterTheEntryOrTheNameField) {
    const std::string example3 = folder.read("DB/Example3.txt");
    const std::string exampleItem = folder.read("DB/Example Item.txt");
    const std::string myItem2 = folder.read("DB/My Item2.txt");
    EXPECT_EQ(folder.drive(R"(start
choose ListBox1 2
dblclick ListBox1
set Edit108 Example4
click Button89
click BitBtn35
show caption Label88
click Button91
show items ListBox1
choose ListBox1 0
dblclick ListBox1
set Edit108 First
click Button89
set Edit108 Second
click BitBtn35
show caption Label88
click Button91
show items ListBox1
choose ListBox1 1
dblclick ListBox1
choose ListBox1 2
click BitBtn35
show caption Label88
click Button92
show visible Panel66
show visible Panel65
click Button88
show visible Panel65
set Edit108 Copy
click BitBtn34
show index ListBox1
show visible Button88
click BitBtn35
show caption Label88
click Button91
show boxes
)"),
              printed(R"(caption Label88 = "Saving as : DB/Example4.txt"
items ListBox1 = "Example Item" "My Item2" "Example4"
caption Label88 = "Saving as : DB/Second.txt"
items ListBox1 = "First" "My Item2" "Example4"
caption Label88 = "Saving as : DB/Example4.txt"
visible Panel66 = false
visible Panel65 = true
visible Panel65 = false
index ListBox1 = 3
visible Button88 = false
caption Label88 = "Saving as : DB/Copy.txt"
boxes =
)"));
    EXPECT_EQ(folder.read("DB/Example4.txt"), example3);
    EXPECT_EQ(folder.read("DB/Example3.txt"), example3);
    EXPECT_EQ(folder.read("DB/Second.txt"), exampleItem);
    EXPECT_FALSE(folder.exists("DB/First.txt"));
    // "Add Item" keeps the text of the snippet opened last.
    EXPECT_EQ(folder.read("DB/Copy.txt"), myItem2);
}

// A snippet file is its text with CR LF between lines and nothing after the last; any line break opens
// as one; the bytes of an 8-bit file are written back as they were; an empty name is the file "DB/.txt".
TEST_F(SnippetLibrary, SnippetFileFormat) {
    folder.write("DB/Example3.txt", "one\ntwo\rthree\n");
    folder.write("DB/My Item2.txt", "caf\xE9 \xA0\xFF\r\nend");
    EXPECT_EQ(
        folder.drive(R"(start
choose ListBox1 2
dblclick ListBox1
show text Memo11
click BitBtn35
click Button91
choose ListBox1 1
dblclick ListBox1
click BitBtn35
click Button91
choose ListBox1 0
dblclick ListBox1
set Memo11 ""
type Memo11 "line 1\nline 2\nline 3"
click BitBtn35
click Button91
set Edit108 ""
click BitBtn34
set Memo11 ""
click BitBtn35
show caption Label88
click Button91
show boxes
)"),
        printed("text Memo11 = \"one\\r\\ntwo\\r\\nthree\\r\\n\"\ncaption Label88 = \"Saving as : DB/.txt\"\n"
                "boxes =\n"));
    EXPECT_EQ(folder.read("DB/Example3.txt"), "one\r\ntwo\r\nthree\r\n");
    EXPECT_EQ(folder.read("DB/My Item2.txt"), "caf\xE9 \xA0\xFF\r\nend");
    EXPECT_EQ(folder.read("DB/Example Item.txt"), "line 1\r\nline 2\r\nline 3");
    EXPECT_EQ(folder.read("DB/.txt"), "");
}

// An 8-bit snippet keeps its encoding: the euro sign fits, a character it cannot hold becomes a
// character reference, and the save says so.
TEST_F(SnippetLibrary, EightBitSnippetTakesWhatItCannotHoldAsReferences) {
    folder.write("DB/My Item2.txt", "caf\xE9");
    EXPECT_EQ(
        folder.drive("start\nchoose ListBox1 1\ndblclick ListBox1\nselect Memo11 4 0\ntype Memo11 " +
                     scriptText(" \xE2\x82\xAC \xE5\xAE\x8B") +
                     "\nclick BitBtn35\nclick Button91\nshow boxes\n"),
        printed("boxes = " +
                scriptText("Pagewick: 1 character that 8-bit text cannot hold was written as a character "
                           "reference.") +
                "\n"));
    EXPECT_EQ(folder.read("DB/My Item2.txt"), "caf\xE9 \x80 &#23435;");
}

// An item whose file is missing or cannot be read empties the editor and leaves it as it was: closed
// stays closed, open stays open.
TEST_F(SnippetLibrary, OpeningAnItemWithoutItsFile) {
    folder.remove("DB/Example3.txt");
    folder.remove("DB/My Item2.txt");
    folder.makeFolder("DB/My Item2.txt");
    EXPECT_EQ(folder.drive(R"(start
choose ListBox1 2
dblclick ListBox1
show boxes
show visible Panel65
show text Memo11
choose ListBox1 0
dblclick ListBox1
choose ListBox1 1
dblclick ListBox1
show boxes
show visible Panel65
show text Memo11
)"),
              printed(R"(boxes = "Pagewick: Cannot open file DB/Example3.txt."
visible Panel65 = false
text Memo11 = ""
boxes = "Pagewick: Cannot open file DB/My Item2.txt."
visible Panel65 = true
text Memo11 = ""
)"));
}

// "Ok" that cannot write reports the file and leaves the confirmation, the editor and the disk as they
// were.
TEST_F(SnippetLibrary, OkThatCannotWrite) {
    folder.makeFolder("DB/Table rows.txt");
    const auto before = files();
    EXPECT_EQ(folder.drive(R"(start
choose ListBox1 0
dblclick ListBox1
set Edit108 "Table rows"
click BitBtn34
type Memo11 "more"
click BitBtn35
click Button91
show boxes
show visible Panel66
show visible Panel65
click Button92
show visible Panel66
show visible Panel65
)"),
              printed(R"(boxes = "Pagewick: Cannot create file DB/Table rows.txt."
visible Panel66 = true
visible Panel65 = true
visible Panel66 = false
visible Panel65 = true
)"));
    EXPECT_EQ(files(), before);
}

// Without the folder "DB" start-up stops at the list file; nothing opens and nothing is created.
TEST_F(SnippetLibrary, WithoutTheSnippetFolder) {
    folder.remove("DB");
    EXPECT_EQ(folder.drive(R"(start
show boxes
choose ListBox1 0
dblclick ListBox1
set Edit108 "Table rows"
click BitBtn34
click BitBtn35
click Button91
show boxes
show visible Panel66
)"),
              printed(R"(boxes = "Pagewick: Cannot open file DB/ItemNames.ini."
boxes = "Pagewick: Cannot open file DB/Example Item.txt." "Pagewick: Cannot create file DB/Table rows.txt."
visible Panel66 = true
)"));
    EXPECT_FALSE(folder.exists("DB"));
}

// A command that needs the selected entry and finds none: "Edit Item" opens the editor first and
// renames nothing.
TEST_F(SnippetLibrary, NoEntrySelected) {
    const auto before = files();
    EXPECT_EQ(folder.drive(R"(start
dblclick ListBox1
show boxes
show visible Panel65
choose ListBox1 0
dblclick ListBox1
choose ListBox1 -1
click BitBtn35
show boxes
show visible Panel66
set Edit108 renamed
click Button89
show boxes
show visible Panel65
show visible Button88
show text Edit110
show items ListBox1
click BitBtn35
show caption Label88
click Button92
close
)"),
              printed("boxes = \"Pagewick: List index out of bounds.\"\nvisible Panel65 = false\n"
                      "boxes = \"Pagewick: List index out of bounds.\"\nvisible Panel66 = false\n"
                      "boxes = \"Pagewick: List index out of bounds.\"\nvisible Panel65 = true\n"
                      "visible Button88 = false\ntext Edit110 = \"go\"\n" +
                      kDesignItems + "caption Label88 = \"Saving as : DB/renamed.txt\"\n"));
    EXPECT_EQ(files(), before);
}

// A name that would put the file outside "DB" is refused at "Ok", and nothing is written anywhere.
TEST_F(SnippetLibrary, NamesThatLeaveTheFolderAreRefused) {
    folder.makeFolder("DB/sub");
    const std::string outside = "pagewick-outside-" + std::to_string(::getpid());
    const std::string names[] = {
        "../escaped",       "sub/x",           "..",         ".",         "sub\\x",
        "../../" + outside, "/tmp/" + outside, "DB/../../x", "tab\there",
    };
    const auto before = files();
    std::string script = "start\nchoose ListBox1 0\ndblclick ListBox1\n";
    std::string expected;
    for (const auto& name : names) {
        const std::string path = "DB/" + name + ".txt";
        script += "choose ListBox1 0\nset Edit108 " + scriptText(name) +
                  "\nclick Button89\nclick BitBtn35\nshow caption Label88\nclick Button91\nshow boxes\n"
                  "show visible Panel66\nclick Button92\n";
        expected += "caption Label88 = " + scriptText("Saving as : " + path) +
                    "\nboxes = " + scriptText("Pagewick: Cannot create file " + path + ".") +
                    "\nvisible Panel66 = true\n";
    }
    EXPECT_EQ(folder.drive(script), printed(expected));
    EXPECT_EQ(files(), before);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString("/tmp/" + outside + ".txt")));
    EXPECT_FALSE(QFileInfo::exists(
        QDir(QString::fromStdString(folder.path(".."))).filePath(QString::fromStdString(outside + ".txt"))));
}

// Names read from the list file that hold a path, "..", or a control character are never used as file
// names: opening them fails as for an item without its file, whatever stands where they would lead,
// and the list keeps them as the file has them.
TEST_F(SnippetLibrary, NamesFromTheListFileThatLeaveTheFolderAreNotRead) {
    folder.write("DB/ItemNames.ini", "../x\r\n..\r\ntab\there\r\nsub/x\r\nExample3\r\n");
    folder.write("x.txt", "outside the snippet folder");
    folder.write("DB/...txt", "dots");
    folder.write("DB/tab\there.txt", "tab");
    folder.write("DB/sub/x.txt", "below");
    std::string script = "start\n";
    std::string expected;
    int index = 0;
    for (const std::string name : {"../x", "..", "tab\there", "sub/x"}) {
        script += "choose ListBox1 " + std::to_string(index++) + "\ndblclick ListBox1\nshow boxes\n";
        expected += "boxes = " + scriptText("Pagewick: Cannot open file DB/" + name + ".txt.") + "\n";
    }
    script += "show visible Panel65\nshow items ListBox1\nchoose ListBox1 4\ndblclick ListBox1\nshow text "
              "Memo11\nclose\n";
    expected += "visible Panel65 = false\nitems ListBox1 = \"../x\" \"..\" \"tab\\there\" \"sub/x\" "
                "\"Example3\"\ntext Memo11 = " +
                scriptText(deliveredFile("DB/Example3.txt")) + "\n";
    EXPECT_EQ(folder.drive(script), printed(expected));
    EXPECT_EQ(folder.read("DB/ItemNames.ini"), "../x\r\n..\r\ntab\there\r\nsub/x\r\nExample3\r\n");
}

// Snippet files are 8-bit text: a new snippet, and one whose file held only ASCII, are written one
// byte per character, and what 8-bit text cannot hold becomes a character reference, as the save
// says. A UTF-8 file stays UTF-8.
TEST_F(SnippetLibrary, NewAndAsciiSnippetsAreEightBitText) {
    folder.write("DB/Example3.txt", "plain");
    folder.write("DB/My Item2.txt", "caf\xC3\xA9");
    EXPECT_EQ(
        folder.drive("start\nset Edit108 New\nclick BitBtn34\nset Memo11 " +
                     scriptText("caf\xC3\xA9 \xE2\x82\xAC") +
                     "\nclick BitBtn35\nclick Button91\nshow boxes\nchoose ListBox1 2\ndblclick ListBox1\n"
                     "select Memo11 5 0\ntype Memo11 " +
                     scriptText(" \xC3\xA9 \xE5\xAE\x8B") +
                     "\nclick BitBtn35\nclick Button91\nshow boxes\nchoose ListBox1 1\ndblclick "
                     "ListBox1\nselect Memo11 4 0\ntype Memo11 " +
                     scriptText(" \xE5\xAE\x8B") + "\nclick BitBtn35\nclick Button91\nshow boxes\n"),
        printed("boxes =\nboxes = " +
                scriptText("Pagewick: 1 character that 8-bit text cannot hold was written as a character "
                           "reference.") +
                "\nboxes =\n"));
    EXPECT_EQ(folder.read("DB/New.txt"), "caf\xE9 \x80");
    EXPECT_EQ(folder.read("DB/Example3.txt"), "plain \xE9 &#23435;");
    EXPECT_EQ(folder.read("DB/My Item2.txt"), "caf\xC3\xA9 \xE5\xAE\x8B");
}

} // namespace
} // namespace pagewick::e2e
