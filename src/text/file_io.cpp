#include "text/file_io.h"

#include "text/state_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <random>
#include <stdexcept>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pagewick {

namespace {

// Closes the descriptor when the scope ends, unless it was closed on purpose before.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now; false when the close reports an error (a write that did not reach the disk).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool isRegularFile(const struct stat& info) {
    return S_ISREG(info.st_mode);
}

// Writes all the bytes at the file's start, over what is there: a new file's whole content, or the new
// bytes of a file written in place.
bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// The file that a path names once every symbolic link on it is followed, whether it exists or not;
// nothing when a link cannot be read or the links go round in a circle.
std::optional<std::string> linkTarget(const std::string& path) {
    namespace fs = std::filesystem;
    constexpr int kMostLinks = 40; // as the system itself follows
    fs::path current = path;
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat info;
        if (::lstat(current.c_str(), &info) != 0)
            return errno == ENOENT ? std::optional<std::string>(current.string()) : std::nullopt;
        if (!S_ISLNK(info.st_mode))
            return current.string();
        std::error_code error;
        const fs::path next = fs::read_symlink(current, error);
        if (error)
            return std::nullopt;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return std::nullopt;
}

// Starts a temporary name: a save's temporary files are ".pagewick-" + HASH + "-" + RANDOM, where HASH
// comes from the name of the file it replaces, so that the next save of that file finds them.
constexpr std::string_view kTemporaryPrefix = ".pagewick-";
constexpr std::string_view kTemporaryNote = ".temporary";
constexpr std::string_view kCopyExtension = ".old";
constexpr std::string_view kPathExtension = ".path";

// Eight letters or digits, drawn afresh by each call, so that processes forked from one editor never
// draw the same names.
std::string randomSuffix() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::uint64_t bits = (std::uint64_t{device()} << 32) | device();
    std::string suffix(8, ' ');
    for (char& c : suffix) {
        c = kLetters[bits % (sizeof kLetters - 1)];
        bits /= sizeof kLetters - 1;
    }
    return suffix;
}

// The start of every temporary name made for the file `name` (a name without its folder).
std::string temporaryPrefix(std::string_view name) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string prefix(kTemporaryPrefix);
    for (int shift = 28; shift >= 0; shift -= 4)
        prefix += kHex[(hash >> shift) & 0xF];
    return prefix + "-";
}

struct SplitPath {
    std::string folder; // "." for a bare name
    std::string name;
};

SplitPath splitPath(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Whether nothing holds the file open for a save: the lock that a running save keeps on its temporary
// file is free (a killed save's lock went with its process).
bool lockIsFree(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// Removes the temporary file when the save that made it no longer runs. Gone is true when no such
// file is left.
bool removeIfAbandoned(const std::string& temporary) {
    Descriptor file(::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid())
        return errno == ENOENT;
    struct stat info;
    if (::fstat(file.get(), &info) != 0 || !isRegularFile(info) || !lockIsFree(file.get()))
        return false;
    return ::unlink(temporary.c_str()) == 0 || errno == ENOENT;
}

// Removes what killed saves of the file left beside it.
void removeAbandonedTemporaries(const SplitPath& target) {
    const std::string prefix = temporaryPrefix(target.name);
    DIR* folder = ::opendir(target.folder.c_str());
    if (!folder)
        return;
    std::vector<std::string> found;
    while (const dirent* entry = ::readdir(folder))
        if (std::string_view(entry->d_name).starts_with(prefix))
            found.push_back(target.folder + "/" + entry->d_name);
    ::closedir(folder);
    for (const auto& temporary : found)
        removeIfAbandoned(temporary);
}

// Creates savesRecoveryFolder() where it is missing; empty when it cannot be made.
std::string madeSavesFolder() {
    const std::string folder = savesRecoveryFolder();
    if (folder.empty())
        return {};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        ::access(folder.c_str(), W_OK | X_OK) != 0)
        return {};
    return folder;
}

std::string absolutePath(const std::string& path) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

// Writes a new file of the recovery folder: on failure, nothing of it stays.
bool writeNote(const std::string& path, std::string_view bytes, bool durable) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!file.valid())
        return false;
    const bool written = writeAll(file.get(), bytes) && (!durable || ::fsync(file.get()) == 0);
    if (!file.close() || !written) {
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

// A note in the recovery folder that names a save's temporary file while the save runs, so that the
// next start can remove it after a kill. Removed when the save ends. Where the recovery folder cannot
// take it, the save goes on without it: the next save beside the file still removes what it left.
class TemporaryNote {
public:
    explicit TemporaryNote(const std::string& temporary) {
        const std::string folder = madeSavesFolder();
        if (folder.empty())
            return;
        const std::string name = folder + "/" + randomSuffix() + std::string(kTemporaryNote);
        if (writeNote(name, absolutePath(temporary), false))
            name_ = name;
    }
    ~TemporaryNote() {
        if (!name_.empty())
            ::unlink(name_.c_str());
    }
    TemporaryNote(const TemporaryNote&) = delete;
    TemporaryNote& operator=(const TemporaryNote&) = delete;

private:
    std::string name_;
};

// Creates a new file beside the target with a short name of its own, opens it for writing and locks
// it for as long as it is open. The system gives it `mode` less the umask. On failure -1, errno set.
int createTemporary(const SplitPath& target, mode_t mode, std::string& name) {
    const std::string prefix = target.folder + "/" + temporaryPrefix(target.name);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix + randomSuffix();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Whether a failure to create the temporary file comes from the folder (it may not be written)
// rather than from the disk, so that writing the file itself may work.
bool folderRefusedTemporary(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

std::optional<std::string> readAll(int fd, std::size_t size) {
    try {
        std::string bytes(size, '\0');
        std::size_t done = 0;
        while (done < size) {
            const ssize_t count = ::pread(fd, bytes.data() + done, size - done, static_cast<off_t>(done));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return std::nullopt;
            done += static_cast<std::size_t>(count);
        }
        return bytes;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

// The copy of a file's old bytes in the recovery folder, kept while the file is written in place.
class OldBytesCopy {
public:
    // Makes the copy durable before anything else happens; made() is false where it cannot be.
    OldBytesCopy(const std::string& target, std::string_view old) {
        const std::string folder = madeSavesFolder();
        if (folder.empty())
            return;
        const std::string stem = folder + "/" + randomSuffix();
        if (!writeNote(stem + std::string(kCopyExtension), old, true))
            return;
        if (!writeNote(stem + std::string(kPathExtension), absolutePath(target) + "\n", true)) {
            ::unlink((stem + std::string(kCopyExtension)).c_str());
            return;
        }
        stem_ = stem;
    }
    bool made() const { return !stem_.empty(); }
    // The write is done, or the old bytes are back: the copy is no longer needed.
    void remove() {
        ::unlink((stem_ + std::string(kCopyExtension)).c_str());
        ::unlink((stem_ + std::string(kPathExtension)).c_str());
        stem_.clear();
    }

private:
    std::string stem_;
};

// Overwrites an existing file where it is: its hard links all see the new text. The whole new size is
// reserved first, so that a full disk stops the write before it begins; the old bytes stay in the
// recovery folder until the write is done, and a write that fails midway puts them back.
bool writeInPlace(const std::string& target, const std::string& bytes) {
    Descriptor file(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info;
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || !isRegularFile(info) || info.st_size < 0 ||
        static_cast<std::size_t>(info.st_size) > kLargestFile)
        return false;
    const auto old = readAll(file.get(), static_cast<std::size_t>(info.st_size));
    if (!old)
        return false;
    OldBytesCopy copy(target, *old);
    if (!copy.made())
        return false;
    const auto restore = [&] {
        if (writeAll(file.get(), *old) && ::ftruncate(file.get(), static_cast<off_t>(old->size())) == 0 &&
            ::fsync(file.get()) == 0)
            copy.remove();
    };
    if (!bytes.empty() && ::posix_fallocate(file.get(), 0, static_cast<off_t>(bytes.size())) != 0) {
        // Nothing was written; a reservation that ran out midway may have lengthened the file.
        struct stat now;
        if (::fstat(file.get(), &now) == 0 && now.st_size == info.st_size)
            copy.remove();
        else
            restore();
        return false;
    }
    const bool written = writeAll(file.get(), bytes) &&
                         ::ftruncate(file.get(), static_cast<off_t>(bytes.size())) == 0 &&
                         ::fsync(file.get()) == 0;
    if (!written) {
        restore();
        return false;
    }
    copy.remove();
    return file.close();
}

// Whether the real path of `target` (links followed, whether it exists or not) lies inside the
// current folder.
bool liesInsideWorkingFolder(const std::string& target) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::canonical(fs::current_path(error), error);
    if (error)
        return false;
    const fs::path real = fs::weakly_canonical(fs::absolute(target, error), error);
    if (error)
        return false;
    const auto [end, at] = std::mismatch(folder.begin(), folder.end(), real.begin(), real.end());
    return end == folder.end() && at != real.end();
}

} // namespace

std::optional<std::string> readFileBytes(const std::string& path) {
    // Looked at before it is opened: opening a pipe or a device may wait or act.
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !isRegularFile(info))
        return std::nullopt;
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // Looked at again: the name may have been given to something else in between.
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || !isRegularFile(info) || info.st_size < 0 ||
        static_cast<std::size_t>(info.st_size) > kLargestFile)
        return std::nullopt;
    ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    try {
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[1 << 16];
        for (;;) {
            const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                return std::nullopt;
            if (count == 0)
                return bytes;
            // A file may grow while it is read.
            if (bytes.size() + static_cast<std::size_t>(count) > kLargestFile)
                return std::nullopt;
            bytes.append(buffer, static_cast<std::size_t>(count));
        }
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, LinkRule links) {
    const auto target = links == LinkRule::Replace ? std::optional<std::string>(path) : linkTarget(path);
    if (!target || (links == LinkRule::FollowInside && !staysInsideWorkingFolder(path)))
        return false;
    struct stat existing;
    const bool exists = ::lstat(target->c_str(), &existing) == 0;
    const bool regular = exists && isRegularFile(existing);
    // Only a followed link leads here to something that is not a file; a replaced one is any but a folder.
    if (exists && (links == LinkRule::Replace ? S_ISDIR(existing.st_mode) : !regular))
        return false;
    if (regular && ::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0)
        return false;
    // A hard link of the editor's own files may lead anywhere: those are replaced, never written in place.
    const bool inPlaceAllowed = regular && (links == LinkRule::Follow || existing.st_nlink == 1);

    const SplitPath place = splitPath(*target);
    removeAbandonedTemporaries(place);
    if (regular && links == LinkRule::Follow && existing.st_nlink > 1)
        return writeInPlace(*target, bytes);

    std::string temporary;
    Descriptor file(createTemporary(place, regular ? 0600 : 0666, temporary));
    if (!file.valid())
        return inPlaceAllowed && folderRefusedTemporary(errno) && writeInPlace(*target, bytes);
    const TemporaryNote note(temporary);
    if (regular) {
        // The replacement takes the old file's owner where the system allows it, and its permissions.
        [[maybe_unused]] const int owned = ::fchown(file.get(), existing.st_uid, existing.st_gid);
        [[maybe_unused]] const int moded = ::fchmod(file.get(), existing.st_mode & 0777);
    }
    // The temporary file stays locked until it has its place, so that no other save takes it for
    // one left behind.
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0 ||
        ::rename(temporary.c_str(), target->c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::string savesRecoveryFolder() {
    const std::string folder = recoveryFolder();
    return folder.empty() ? folder : folder + "/saving";
}

void removeLeftoverTemporaryFiles() {
    const std::string folder = savesRecoveryFolder();
    DIR* notes = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (!notes)
        return;
    std::vector<std::string> found;
    while (const dirent* entry = ::readdir(notes))
        if (std::string_view(entry->d_name).ends_with(kTemporaryNote))
            found.push_back(folder + "/" + entry->d_name);
    ::closedir(notes);
    for (const auto& note : found) {
        const auto temporary = readFileBytes(note);
        // Only a name that a save made is removed, whatever a note says.
        if (!temporary || !splitPath(*temporary).name.starts_with(kTemporaryPrefix) ||
            removeIfAbandoned(*temporary))
            ::unlink(note.c_str());
    }
}

bool staysInsideWorkingFolder(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return true;
    const auto target = linkTarget(path);
    return target && liesInsideWorkingFolder(*target);
}

} // namespace pagewick
