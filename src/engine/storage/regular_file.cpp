/*
 * Does the file work beneath the storage classes with POSIX calls: a checked read, a replacement
 * by temporary and rename, and the making and syncing of folders. The replacement depends on its
 * order: write, fsync, close, rename, then sync the directory. The target is untouched until the
 * rename.
 */
#include "engine/storage/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// Writes every byte, riding over short writes and signals.
bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes no bytes makes no progress, so it counts as a failure instead of
        // looping for ever.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::string> readRegularFile(const std::string& path, size_t limit) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    // The type is asked of the open descriptor, not the path, so the file checked is the very file
    // read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[8192];
    while (bytes.size() <= limit) {
        // Reads at most one byte past the limit. With a limit of 10000 the first full read takes
        // 8192 bytes and the next asks for 1809; a result of 10001 bytes tells the caller the file
        // is larger. `limit` + 1 must not overflow, hence the default of the maximum less one.
        size_t want = std::min(sizeof buffer, limit + 1 - bytes.size());
        ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes) {
    std::filesystem::path target(path);
    std::string directory = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    // mkstemp makes the file new (O_EXCL): a name planted beside the target is never opened.
    std::string hidden = ".";
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    std::string temp = (std::filesystem::path(directory) / hidden).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    // The data must be on disk before the rename; otherwise a power cut could leave the new name
    // on an incomplete file.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        // unlink may change errno, so the cause of the failure is saved for the caller.
        int cause = errno;
        ::unlink(temp.c_str());
        errno = cause;
        return false;
    }
    syncDirectory(directory);
    return true;
}

bool createPrivateDirectories(const std::string& directory) {
    std::error_code ec;
    if (std::filesystem::is_directory(directory, ec)) return true;
    std::filesystem::path path(directory);
    // Parents come first. The recursion ends at a folder that exists, at a relative name without a
    // parent, or at the root, which is its own parent.
    if (path.has_parent_path() && path.parent_path() != path && !createPrivateDirectories(path.parent_path().string()))
        return false;
    // EEXIST can mean that someone else just made the folder, or that a file has the name;
    // is_directory tells them apart.
    if (::mkdir(directory.c_str(), 0700) == 0 || errno == EEXIST) return std::filesystem::is_directory(directory, ec);
    return false;
}

void syncDirectory(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace engine
