#include "text/file_io.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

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

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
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

std::string randomSuffix() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 engine{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string suffix(6, ' ');
    for (char& c : suffix)
        c = kLetters[pick(engine)];
    return suffix;
}

// Creates a new file beside the target, named after it, and opens it for writing. The system gives
// it `mode` less the umask. On failure -1 with errno set.
int createTemporary(const std::string& target, mode_t mode, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + "." + randomSuffix();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Whether a failure to create the temporary file comes from the folder (it may not be written, or
// the name is too long for it) rather than from the disk, so that writing the file itself may work.
bool folderRefusedTemporary(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ENAMETOOLONG;
}

// Overwrites an existing file where it is; used only where no temporary file can be made beside it.
bool writeInPlace(const std::string& target, const std::string& bytes) {
    Descriptor file(::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info;
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || !isRegularFile(info))
        return false;
    const bool written = writeAll(file.get(), bytes) &&
                         ::ftruncate(file.get(), static_cast<off_t>(bytes.size())) == 0 &&
                         ::fsync(file.get()) == 0;
    return file.close() && written;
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

bool writeFileAtomically(const std::string& path, const std::string& bytes) {
    const auto target = linkTarget(path);
    if (!target)
        return false;
    struct stat existing;
    const bool exists = ::stat(target->c_str(), &existing) == 0;
    if (exists && (!isRegularFile(existing) || ::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0))
        return false;

    std::string temporary;
    Descriptor file(createTemporary(*target, exists ? 0600 : 0666, temporary));
    if (!file.valid())
        return exists && folderRefusedTemporary(errno) && writeInPlace(*target, bytes);
    if (exists) {
        // The replacement takes the old file's owner where the system allows it, and its permissions.
        [[maybe_unused]] const int owned = ::fchown(file.get(), existing.st_uid, existing.st_gid);
        [[maybe_unused]] const int moded = ::fchmod(file.get(), existing.st_mode & 0777);
    }
    const bool written = writeAll(file.get(), bytes) && ::fsync(file.get()) == 0;
    if (!file.close() || !written || ::rename(temporary.c_str(), target->c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace pagewick
