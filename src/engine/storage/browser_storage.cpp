#include "engine/storage/browser_storage.h"

namespace engine {

BrowserStorage::BrowserStorage(std::string directory, std::function<void()> persist)
    : folder_(std::move(directory)), persist_(std::move(persist)) {}

std::optional<std::string> BrowserStorage::read(const std::string& name) { return folder_.read(name); }

bool BrowserStorage::exists(const std::string& name) { return folder_.exists(name); }

bool BrowserStorage::write(const std::string& name, const std::string& bytes) {
    if (!folder_.write(name, bytes)) return false;
    if (persist_) persist_();
    return true;
}

bool BrowserStorage::remove(const std::string& name) {
    if (!folder_.remove(name)) return false;
    if (persist_) persist_();
    return true;
}

bool BrowserStorage::rename(const std::string& from, const std::string& to) {
    if (!folder_.rename(from, to)) return false;
    if (persist_) persist_();
    return true;
}

std::string BrowserStorage::describe(const std::string& name) const {
    return "browser storage " + folder_.describe(name);
}

}  // namespace engine
