#include "engine/storage/directory_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/storage/regular_file.h"

namespace engine {

namespace {

// Writes every byte, riding over short writes and signals.
bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The temporary of a write to `name`: hidden, beside it, unique (mkstemp's six letters).
std::string temporaryPattern(const std::string& name) { return "." + name + ".XXXXXX"; }

bool isTemporaryName(const std::string& entry) {
    const size_t suffix = 7;  // ".XXXXXX"
    if (entry.size() <= 1 + suffix || entry[0] != '.' || entry[entry.size() - suffix] != '.') return false;
    for (size_t i = entry.size() - suffix + 1; i < entry.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
    return isValidStorageName(entry.substr(1, entry.size() - 1 - suffix));
}

// Makes the rename itself durable: without this a power cut can forget it.
void syncDirectory(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

DirectoryStorage::DirectoryStorage(std::string directory) : directory_(std::move(directory)) {
    if (directory_.empty()) directory_ = ".";
}

std::string DirectoryStorage::pathOf(const std::string& name) const {
    return (std::filesystem::path(directory_) / name).string();
}

std::optional<std::string> DirectoryStorage::read(const std::string& name) {
    if (!isValidStorageName(name)) return std::nullopt;
    return readRegularFile(pathOf(name));
}

bool DirectoryStorage::exists(const std::string& name) {
    if (!isValidStorageName(name)) return false;
    struct stat info {};
    return ::stat(pathOf(name).c_str(), &info) == 0;
}

bool DirectoryStorage::write(const std::string& name, const std::string& bytes) {
    if (!isValidStorageName(name)) return false;
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    if (ec) return false;

    // A hidden, unique temporary in the same directory: rename only is atomic within
    // one file system, and a unique name keeps two writers from sharing a temporary.
    std::string temp = pathOf(temporaryPattern(name));
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), pathOf(name).c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(directory_);
    return true;
}

bool DirectoryStorage::remove(const std::string& name) {
    if (!isValidStorageName(name)) return false;
    if (::unlink(pathOf(name).c_str()) != 0 && errno != ENOENT) return false;
    syncDirectory(directory_);
    return true;
}

int DirectoryStorage::clearInterruptedWrites() {
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(directory_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (isTemporaryName(entry) && it->is_regular_file(ec) && ::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::string DirectoryStorage::describe(const std::string& name) const { return pathOf(name); }

std::string defaultDataDirectory() {
    // XDG asks that a relative XDG_DATA_HOME be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return (std::filesystem::path(xdg) / "sparkle-salon").string();
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return (std::filesystem::path(home) / ".local/share/sparkle-salon").string();
    return "./salon-data";
}

}  // namespace engine
