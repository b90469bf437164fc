#include "text/file_io.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <random>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace pagewick {
namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        // In memory where the system offers it: the saves killed below would each wait for a disk.
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        dir_ = base / ("pagewick-files-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The recovery folder of these saves lies beside the test's folder, as it lies outside the
        // working folder.
        state_ = dir_.string() + ".state";
        fs::remove_all(state_);
        fs::create_directories(state_);
        fs::permissions(state_, fs::perms::all);
        const char* state = std::getenv("XDG_STATE_HOME");
        oldState_ = state ? std::optional<std::string>(state) : std::nullopt;
        ::setenv("XDG_STATE_HOME", state_.c_str(), 1);
    }
    void TearDown() override {
        if (oldState_)
            ::setenv("XDG_STATE_HOME", oldState_->c_str(), 1);
        else
            ::unsetenv("XDG_STATE_HOME");
        std::error_code error;
        fs::remove_all(state_, error);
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
    // The names in the folder where saves keep their notes and old bytes, sorted.
    std::vector<std::string> savesNotes() const {
        std::vector<std::string> found;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(savesRecoveryFolder(), error))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path dir_;
    std::string state_;
    std::optional<std::string> oldState_;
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

// Saves the two texts in turn, without end, in a child process that is killed after `delay`.
void saveUntilKilled(const std::string& file, const std::string& first, const std::string& second,
                     std::chrono::microseconds delay) {
    const pid_t child = ::fork();
    if (child == 0) {
        for (bool which = false;; which = !which)
            writeFileAtomically(file, which ? first : second);
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

// A save killed at any moment leaves the old bytes or the new ones: with a name of 255 bytes, whose
// temporary file must still have a name the folder takes, and with a hard link, where the file is
// written in place and the old bytes wait in the recovery folder until the write is done.
TEST_F(Files, ASaveKilledAtAnyMomentLeavesWholeBytes) {
    const std::string first(1 << 18, 'a');
    const std::string second((1 << 18) + 1, 'b');
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delay(0, 5000);
    for (const bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked ? "hard link" : "name of 255 bytes");
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const std::string name = hardLinked ? "page.htm" : std::string(251, 'n') + ".htm";
        write(name, first);
        if (hardLinked)
            fs::create_hard_link(path(name), path("other.htm"));
        int torn = 0;
        int saved = 0;
        for (int kill = 0; kill < 100; ++kill) {
            saveUntilKilled(path(name), first, second, std::chrono::microseconds(delay(random)));
            const std::string now = readFileBytes(path(name)).value_or("<missing>");
            saved += now == second;
            if (now != first && now != second) {
                ++torn;
                // The old bytes are in the recovery folder, with the file's name beside them.
                const auto notes = savesNotes();
                ASSERT_EQ(notes.size(), 2u) << "torn without a copy of the old bytes";
                const std::string folder = savesRecoveryFolder() + "/";
                EXPECT_EQ(notes[1], notes[0].substr(0, notes[0].size() - 4) + ".path");
                const std::string old = readFileBytes(folder + notes[0]).value_or("");
                EXPECT_TRUE(old == first || old == second);
                EXPECT_EQ(readFileBytes(folder + notes[1]), path(name) + "\n");
                std::ofstream(path(name), std::ios::binary) << old;
            }
            if (hardLinked) {
                EXPECT_EQ(fs::equivalent(path("other.htm"), path(name)), true);
            }
            fs::remove_all(savesRecoveryFolder());
        }
        EXPECT_GT(saved, 0) << "no save ended before its kill";
        if (!hardLinked) {
            EXPECT_EQ(torn, 0);
        }
        // The next save removes the temporary files the killed ones left.
        EXPECT_TRUE(writeFileAtomically(path(name), "last"));
        const std::vector<std::string> left =
            hardLinked ? std::vector<std::string>{"other.htm", name} : std::vector<std::string>{name};
        EXPECT_EQ(names(), left);
        EXPECT_EQ(read(hardLinked ? "other.htm" : name), "last");
    }
}

// A save killed midway (here by the file size limit, whose signal ends the process) leaves its
// temporary file and a note of it. The next start removes it, unless a running save holds it; the
// next save of the same file removes it too.
TEST_F(Files, TemporaryFilesOfKilledSavesAreRemovedAtTheNextStartOrSave) {
    const auto killedSave = [&](const std::string& name) {
        const pid_t child = ::fork();
        if (child == 0) {
            const struct rlimit none = {0, 0};
            const struct rlimit small = {1000, 1000};
            ::setrlimit(RLIMIT_CORE, &none);
            std::signal(SIGXFSZ, SIG_DFL);
            ::setrlimit(RLIMIT_FSIZE, &small);
            writeFileAtomically(path(name), std::string(5000, 'x'));
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
    };
    write("page.htm", "old");
    write("held.htm", "old");
    killedSave("page.htm");
    killedSave("held.htm");
    const auto leftovers = names();
    ASSERT_EQ(leftovers.size(), 4u);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(leftovers[static_cast<std::size_t>(i)].starts_with(".pagewick-")) << leftovers[i];
    EXPECT_EQ(savesNotes().size(), 2u);
    // A save still running keeps its lock on its temporary file; a note naming anything else is old.
    const std::string heldName = (dir_ / leftovers[0]).string();
    const int held = ::open(heldName.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::ofstream(savesRecoveryFolder() + "/stray.temporary") << path("page.htm");

    removeLeftoverTemporaryFiles();
    EXPECT_EQ(names(), (std::vector<std::string>{leftovers[0], "held.htm", "page.htm"}));
    EXPECT_EQ(savesNotes().size(), 1u);
    ::close(held);
    EXPECT_TRUE(writeFileAtomically(path("held.htm"), "new") && writeFileAtomically(path("page.htm"), "new"));
    EXPECT_EQ(names(), (std::vector<std::string>{"held.htm", "page.htm"}));
    removeLeftoverTemporaryFiles();
    EXPECT_EQ(savesNotes(), std::vector<std::string>{});
}

// A document with several hard links is written in place, so every name sees the new text; the
// editor's own files are replaced instead, as a hard link of theirs may lead anywhere.
TEST_F(Files, HardLinksOfADocumentKeepPointingAtTheSavedText) {
    for (const LinkRule rule : {LinkRule::Follow, LinkRule::FollowInside, LinkRule::Replace}) {
        SCOPED_TRACE(static_cast<int>(rule));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        write("page.htm", "old");
        fs::permissions(path("page.htm"), fs::perms(0640));
        fs::create_hard_link(path("page.htm"), path("other.htm"));
        const auto save = [&] { return writeFileAtomically("page.htm", std::string(5000, 'n'), rule); };
        const fs::path before = fs::current_path();
        fs::current_path(dir_);
        const bool saved = save();
        fs::current_path(before);
        EXPECT_TRUE(saved);
        EXPECT_EQ(read("page.htm"), std::string(5000, 'n'));
        EXPECT_EQ(read("other.htm"), rule == LinkRule::Follow ? std::string(5000, 'n') : "old");
        EXPECT_EQ(permissions("page.htm"), fs::perms(0640));
        EXPECT_EQ(names(), (std::vector<std::string>{"other.htm", "page.htm"}));
        EXPECT_EQ(savesNotes(), std::vector<std::string>{});
    }
}

// The editor's own files follow a symbolic link only while it stays in the working folder; scratch
// files replace whatever stands at their place but a folder.
TEST_F(Files, TheEditorsOwnFilesStayInsideTheWorkingFolder) {
    fs::create_directories(path("work/conf"));
    fs::create_directories(path("outside"));
    write("outside/target", "outside");
    write("work/conf/set.ini", "inside");
    link("work/out.ini", "../outside/target");
    link("work/absolute.ini", path("outside/target"));
    link("work/hop.ini", "conf/../out.ini");
    link("work/in.ini", "conf/set.ini");
    link("work/new.ini", "conf/new.ini");
    link("work/test.htm", "../outside/target");
    link("work/dangling.htm", "../outside/missing");
    fs::create_directory(path("work/folder.htm"));
    ASSERT_EQ(::mkfifo(path("work/pipe.htm").c_str(), 0644), 0);
    struct Case {
        std::string name;
        LinkRule rule;
        bool written;
    };
    const Case cases[] = {
        {"out.ini", LinkRule::FollowInside, false}, {"absolute.ini", LinkRule::FollowInside, false},
        {"hop.ini", LinkRule::FollowInside, false}, {"in.ini", LinkRule::FollowInside, true},
        {"new.ini", LinkRule::FollowInside, true},  {"test.htm", LinkRule::Replace, true},
        {"dangling.htm", LinkRule::Replace, true},  {"pipe.htm", LinkRule::Replace, true},
        {"folder.htm", LinkRule::Replace, false},
    };
    const fs::path before = fs::current_path();
    fs::current_path(path("work"));
    std::vector<bool> written;
    std::vector<bool> inside;
    for (const auto& test : cases) {
        inside.push_back(staysInsideWorkingFolder(test.name));
        written.push_back(writeFileAtomically(test.name, "new", test.rule));
    }
    fs::current_path(before);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& test = cases[i];
        SCOPED_TRACE(test.name);
        EXPECT_EQ(written[i], test.written);
        const fs::file_status status = fs::symlink_status(path("work/" + test.name));
        if (test.rule == LinkRule::FollowInside) {
            EXPECT_EQ(inside[i], test.written);
            EXPECT_TRUE(fs::is_symlink(status));
        } else if (test.written) {
            EXPECT_TRUE(fs::is_regular_file(status));
            EXPECT_EQ(read("work/" + test.name), "new");
        }
    }
    EXPECT_EQ(read("outside/target"), "outside");
    EXPECT_EQ(names("outside"), std::vector<std::string>{"target"});
    EXPECT_EQ(read("work/conf/set.ini"), "new");
    EXPECT_EQ(read("work/conf/new.ini"), "new");
    EXPECT_TRUE(fs::is_directory(path("work/folder.htm")));
}

// A disk that fills during a save leaves the old bytes, whether the save writes a temporary file or,
// for a hard-linked file, in place; a save that fits still works afterwards. Needs a small disk of
// its own: a 4 MB tmpfs, which only the administrator may mount.
TEST_F(Files, AFullDiskLeavesTheOldBytes) {
    fs::create_directory(path("disk"));
    if (::mount("tmpfs", path("disk").c_str(), "tmpfs", 0, "size=4m") != 0)
        GTEST_SKIP() << "cannot mount a small disk here";
    const std::string old((1 << 20) + 7, 'o');
    for (const bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked ? "in place" : "temporary file");
        fs::remove_all(path("disk/page.htm"));
        fs::remove_all(path("disk/other.htm"));
        write("disk/page.htm", old);
        if (hardLinked)
            fs::create_hard_link(path("disk/page.htm"), path("disk/other.htm"));
        EXPECT_FALSE(writeFileAtomically(path("disk/page.htm"), std::string(5 << 20, 'n')));
        EXPECT_EQ(read("disk/page.htm"), old);
        EXPECT_EQ(names("disk").size(), hardLinked ? 2u : 1u);
        EXPECT_EQ(savesNotes(), std::vector<std::string>{});
        EXPECT_TRUE(writeFileAtomically(path("disk/page.htm"), std::string(2 << 20, 'n')));
        EXPECT_EQ(read(hardLinked ? "disk/other.htm" : "disk/page.htm"), std::string(2 << 20, 'n'));
    }
    ::umount2(path("disk").c_str(), MNT_DETACH);
}

} // namespace
} // namespace pagewick
