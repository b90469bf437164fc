#include "text/file_io.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pagewick {
namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("pagewick-files-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(dir_, error))
            if (entry.is_directory(error) && !entry.is_symlink(error))
                fs::permissions(entry.path(), fs::perms::owner_all, error);
        fs::remove_all(dir_, error);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream file(path(name), std::ios::binary);
        return file ? std::string(std::istreambuf_iterator<char>(file), {}) : "<missing>";
    }
    void link(const std::string& name, const std::string& target) const {
        fs::create_symlink(target, path(name));
    }
    void makeFifo(const std::string& name) const { ASSERT_EQ(::mkfifo(path(name).c_str(), 0644), 0); }
    // The names in the folder, sorted.
    std::vector<std::string> names(const std::string& folder = ".") const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir_ / folder))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
    fs::perms permissions(const std::string& name) const { return fs::status(path(name)).permissions(); }

    fs::path dir_;
};

// Reads the path in the background and gives up after a few seconds, so that a read that waits for a
// pipe's writer fails the test instead of hanging it.
std::optional<std::string> readWithoutWaiting(const std::string& path) {
    auto reading = std::async(std::launch::async, [&] { return readFileBytes(path); });
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "the read waited for a writer to " << path;
        ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK)); // lets the waiting open go on
    }
    return reading.get();
}

TEST_F(Files, OnlyRegularFilesAreRead) {
    write("page.htm", "page");
    link("link.htm", "page.htm");
    fs::create_directory(path("folder"));
    makeFifo("pipe");
    EXPECT_EQ(readFileBytes(path("page.htm")), "page");
    EXPECT_EQ(readFileBytes(path("link.htm")), "page");
    for (const std::string& refused : {path("folder"), path("pipe"), path("missing"),
                                       std::string("/dev/zero"), std::string("/dev/null")}) {
        EXPECT_EQ(readWithoutWaiting(refused), std::nullopt) << refused;
    }
}

TEST_F(Files, AFileLargerThanTheEditorHoldsIsRefusedUnread) {
    write("large.htm", "");
    fs::resize_file(path("large.htm"), kLargestFile + 1); // sparse: no disk space, nothing to read
    EXPECT_EQ(readFileBytes(path("large.htm")), std::nullopt);
    fs::resize_file(path("large.htm"), std::uintmax_t{1} << 32);
    EXPECT_EQ(readFileBytes(path("large.htm")), std::nullopt);
    fs::resize_file(path("large.htm"), 3);
    EXPECT_EQ(readFileBytes(path("large.htm")), std::string(3, '\0'));
}

TEST_F(Files, SaveKeepsTheOldFilesPermissionsAndGivesANewOneTheUmasks) {
    write("old.htm", "old");
    fs::permissions(path("old.htm"), fs::perms(0604));
    const mode_t mask = ::umask(027);
    EXPECT_TRUE(writeFileAtomically(path("old.htm"), "new"));
    EXPECT_TRUE(writeFileAtomically(path("new.htm"), "new"));
    ::umask(mask);
    EXPECT_EQ(read("old.htm"), "new");
    EXPECT_EQ(permissions("old.htm"), fs::perms(0604));
    EXPECT_EQ(permissions("new.htm"), fs::perms(0640));
    EXPECT_EQ(names(), (std::vector<std::string>{"new.htm", "old.htm"}));
}

// A symbolic link is written through to the file it names, however many links lead there, and stays.
TEST_F(Files, SaveWritesThroughSymbolicLinks) {
    fs::create_directories(path("real/sub"));
    write("real/sub/page.htm", "old");
    link("real/hop.htm", "sub/page.htm"); // relative to the link's own folder
    link("page.htm", "real/hop.htm");
    link("dangling.ini", "real/sub/new.ini");
    link("absolute.ini", path("real/absolute.ini"));
    EXPECT_TRUE(writeFileAtomically(path("page.htm"), "through"));
    EXPECT_TRUE(writeFileAtomically(path("dangling.ini"), "created"));
    EXPECT_TRUE(writeFileAtomically(path("absolute.ini"), "absolute"));
    EXPECT_EQ(read("real/sub/page.htm"), "through");
    EXPECT_EQ(read("real/sub/new.ini"), "created");
    EXPECT_EQ(read("real/absolute.ini"), "absolute");
    for (const std::string name : {"page.htm", "real/hop.htm", "dangling.ini", "absolute.ini"}) {
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path(name)))) << name;
    }
    EXPECT_EQ(names("real/sub"), (std::vector<std::string>{"new.ini", "page.htm"}));
}

TEST_F(Files, SaveRefusesWhatItCannotReplaceAndLeavesItAlone) {
    fs::create_directory(path("folder"));
    makeFifo("pipe");
    link("nowhere.ini", "missing/set.ini");
    link("loop.ini", "loop.ini");
    for (const std::string name : {"folder", "pipe", "nowhere.ini", "loop.ini", "missing/page.htm"}) {
        EXPECT_FALSE(writeFileAtomically(path(name), "text")) << name;
    }
    EXPECT_TRUE(fs::is_directory(path("folder")));
    EXPECT_TRUE(fs::is_fifo(path("pipe")));
    EXPECT_EQ(fs::read_symlink(path("nowhere.ini")), "missing/set.ini");
    EXPECT_EQ(names(), (std::vector<std::string>{"folder", "loop.ini", "nowhere.ini", "pipe"}));
}

// Runs the step without the right to ignore permission bits: as the user "nobody" in a child process
// when the tests run as the administrator. The step's result, or nothing where that cannot be done.
std::optional<bool> withoutAdministratorRights(const std::function<bool()>& step) {
    if (::geteuid() != 0)
        return step();
    constexpr int kCannot = 77;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(kCannot);
        ::_exit(step() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == kCannot)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

// A folder that takes no new file, holding a file that may be written: the file is written in place.
TEST_F(Files, SaveWritesInPlaceWhereTheFolderTakesNoTemporaryFile) {
    fs::create_directory(path("locked"));
    write("locked/page.htm", "old text");
    write("locked/kept.htm", "kept");
    fs::permissions(path("locked/page.htm"), fs::perms(0666));
    fs::permissions(path("locked/kept.htm"), fs::perms(0444));
    fs::permissions(path("locked"), fs::perms(0555));
    fs::permissions(dir_, fs::perms(0755));
    const std::string page = path("locked/page.htm");
    const std::string kept = path("locked/kept.htm");
    const std::string added = path("locked/new.htm");
    // A new file has no place to go, and a file that may not be written is not written.
    const auto written = withoutAdministratorRights([&] {
        return writeFileAtomically(page, "new") && !writeFileAtomically(added, "new") &&
               !writeFileAtomically(kept, "new");
    });
    if (!written)
        GTEST_SKIP() << "cannot give up the administrator's rights here";
    EXPECT_TRUE(*written);
    EXPECT_EQ(read("locked/page.htm"), "new");
    EXPECT_EQ(read("locked/kept.htm"), "kept");
    EXPECT_EQ(permissions("locked/page.htm"), fs::perms(0666));
    EXPECT_EQ(names("locked"), (std::vector<std::string>{"kept.htm", "page.htm"}));
}

// A write that fails halfway (here: the file size limit) leaves the old file and no temporary file.
TEST_F(Files, FailedSaveLeavesTheOldFileAndNoTemporaryFile) {
    write("page.htm", "old");
    struct rlimit limit;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit small = {1000, limit.rlim_max};
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = writeFileAtomically(path("page.htm"), std::string(5000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(read("page.htm"), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"page.htm"});
}

} // namespace
} // namespace pagewick
