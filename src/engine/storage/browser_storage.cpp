/*
 * Stores files in a folder and reports each change that succeeded there to an optional callback,
 * with the new bytes, or a null pointer when the file is gone. A failed change returns false and
 * is not reported.
 */
#include "engine/storage/browser_storage.h"

namespace engine {

BrowserStorage::BrowserStorage(std::string directory, Keep keep)
    : folder_(std::move(directory)), keep_(std::move(keep)) {}

std::optional<std::string> BrowserStorage::read(const std::string& name) { return folder_.read(name); }

bool BrowserStorage::exists(const std::string& name) { return folder_.exists(name); }

void BrowserStorage::kept(const std::string& name, const std::string* bytes) {
    if (keep_) keep_(folder_.describe(name), bytes);
}

bool BrowserStorage::write(const std::string& name, const std::string& bytes) {
    if (!folder_.write(name, bytes)) return false;
    kept(name, &bytes);
    return true;
}

bool BrowserStorage::remove(const std::string& name) {
    if (!folder_.remove(name)) return false;
    kept(name, nullptr);
    return true;
}

bool BrowserStorage::rename(const std::string& from, const std::string& to) {
    if (!folder_.rename(from, to)) return false;
    // A rename is reported as a new file plus a removed one, so the bytes are read back first. If
    // that read fails, only the removal is reported.
    std::optional<std::string> bytes = folder_.read(to);
    if (bytes) kept(to, &*bytes);
    kept(from, nullptr);
    return true;
}

std::string BrowserStorage::describe(const std::string& name) const {
    return "browser storage " + folder_.describe(name);
}

}  // namespace engine
