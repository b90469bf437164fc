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
        dir_ = fs::temp_directory_path() / ("pagewick-settings-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        return readFileBytes(path(name)).value_or("<missing>");
    }

    fs::path dir_;
};

std::string lines(int count, bool finalLineEnd) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "\r\n" : "") + std::string("line ") + std::to_string(i);
    return finalLineEnd ? text + "\r\n" : text;
}

TEST_F(SettingsFiles, StoreIsWrittenBackByteForByte) {
    for (const std::string& bytes : {lines(41, true), lines(41, false), lines(45, true) + "\r\n",
                                     std::string("caf\xE9\r\n\xA0\tx"), std::string("a\nb\rc")}) {
        write("set.ini", bytes);
        SettingsStore store;
        store.load(path("set.ini"));
        store.save(path("out.ini"));
        std::string expected = bytes;
        if (bytes == "a\nb\rc")
            expected = "a\r\nb\r\nc";
        EXPECT_EQ(read("out.ini"), expected);
    }
}

TEST_F(SettingsFiles, StoreNeverGrowsOrShrinks) {
    write("set.ini", lines(30, true));
    SettingsStore store;
    store.load(path("set.ini"));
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
        store.writeLinesNow(path("set.ini"), {{15, "x"}});
        ADD_FAILURE() << "wrote without a file to read";
    } catch (const UserError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + path("set.ini"));
    }
    EXPECT_FALSE(fs::exists(path("set.ini")));
    try {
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
    for (const auto& c : cases) {
        write("ItemNames.ini", c.file);
        const SnippetNames names = SnippetNames::load(path("ItemNames.ini"));
        EXPECT_EQ(names.names, c.names) << c.file;
        names.save(path("ItemNames.ini"));
        EXPECT_EQ(read("ItemNames.ini"), c.saved) << c.file;
    }
}

TEST(DesignSettings, AreTheDeliveredFile) {
    const auto delivered = readFileBytes(PAGEWICK_DATA "/set.ini");
    ASSERT_TRUE(delivered);
    EXPECT_EQ(joinLines(designSettingsLines()), *delivered);
}

} // namespace
} // namespace pagewick
