/*
 * Keeps copies of the bytes in a map by name, refusing invalid names on write and remove as
 * DirectoryStorage does.
 */
#include "engine/storage/memory_storage.h"

namespace engine {

std::optional<std::string> MemoryStorage::read(const std::string& name) {
    // No name check is needed: write never stores an invalid name.
    auto it = blobs_.find(name);
    if (it == blobs_.end()) return std::nullopt;
    return it->second;
}

bool MemoryStorage::exists(const std::string& name) { return blobs_.count(name) != 0; }

bool MemoryStorage::write(const std::string& name, const std::string& bytes) {
    if (!isValidStorageName(name)) return false;
    blobs_[name] = bytes;
    return true;
}

bool MemoryStorage::remove(const std::string& name) {
    if (!isValidStorageName(name)) return false;
    // Erasing an absent name does nothing and still counts as success.
    blobs_.erase(name);
    return true;
}

std::string MemoryStorage::describe(const std::string& name) const { return "memory:" + name; }

}  // namespace engine
