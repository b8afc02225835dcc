/*
 * Maps storage names onto files in one directory and answers each request with a helper from
 * regular_file.h or a direct file system call. The operations that read or change a named file
 * check the name before building a path from it. The directory itself is the state: nothing about
 * its content is cached. Temporaries left by cut-short writes are recognised by their name
 * pattern, so list hides them and clearInterruptedWrites deletes them.
 */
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

bool isTemporaryName(const std::string& entry) {
    const size_t suffix = 7;  // ".XXXXXX", mkstemp's six letters
    // The shape is a dot, the name, a dot and six characters, so the shortest match has 9:
    // ".a.Ab12Cd" passes, while anything of 8 or fewer leaves no room for a name.
    if (entry.size() <= 1 + suffix || entry[0] != '.' || entry[entry.size() - suffix] != '.') return false;
    for (size_t i = entry.size() - suffix + 1; i < entry.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
    // The middle part must itself be a valid name, as write makes temporaries for such names
    // alone; other hidden files are left in peace.
    return isValidStorageName(entry.substr(1, entry.size() - 1 - suffix));
}

}  // namespace

DirectoryStorage::DirectoryStorage(std::string directory) : directory_(std::move(directory)) {
    // An empty path cannot be opened or created, so it stands for the current directory.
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
    // Any type of entry counts, a directory or a FIFO too, so a name can exist while read returns
    // nothing for it. Preferences and Settings tell a missing file from an unreadable one this
    // way.
    return ::stat(pathOf(name).c_str(), &info) == 0;
}

bool DirectoryStorage::write(const std::string& name, const std::string& bytes) {
    if (!isValidStorageName(name) || !createPrivateDirectories(directory_)) return false;
    return writeFileAtomically(pathOf(name), bytes);
}

bool DirectoryStorage::remove(const std::string& name) {
    if (!isValidStorageName(name)) return false;
    // A file already gone counts as removed, so removing twice succeeds.
    if (::unlink(pathOf(name).c_str()) != 0 && errno != ENOENT) return false;
    syncDirectory(directory_);
    return true;
}

std::optional<std::string> DirectoryStorage::readAtMost(const std::string& name, size_t limit) {
    if (!isValidStorageName(name)) return std::nullopt;
    return readRegularFile(pathOf(name), limit);
}

bool DirectoryStorage::rename(const std::string& from, const std::string& to) {
    if (!isValidStorageName(from) || !isValidStorageName(to)) return false;
    if (::rename(pathOf(from).c_str(), pathOf(to).c_str()) != 0) return false;
    syncDirectory(directory_);
    return true;
}

std::vector<std::string> DirectoryStorage::list() {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error_code forms, a missing folder gives an empty list, and a failure midway ends
    // the loop with the names found so far, without an exception.
    for (std::filesystem::directory_iterator it(directory_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (isValidStorageName(entry) && !isTemporaryName(entry) && it->is_regular_file(ec)) names.push_back(entry);
    }
    return names;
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
    // An empty HOME would turn this into a path relative to the current directory.
    if (home && home[0] != '\0') return (std::filesystem::path(home) / ".local/share/sparkle-salon").string();
    return "./salon-data";
}

}  // namespace engine
