/*
 * Answers the storage calls from an ordered map of names to bytes, so list comes out sorted by
 * name. Names are checked where they enter the map, in write and as the target of rename; lookups
 * need no check, because an invalid name is simply not found.
 */
#include "engine/storage/memory_storage.h"

namespace engine {

std::optional<std::string> MemoryStorage::read(const std::string& name) {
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
    blobs_.erase(name);
    return true;
}

bool MemoryStorage::rename(const std::string& from, const std::string& to) {
    auto it = blobs_.find(from);
    if (it == blobs_.end() || !isValidStorageName(to)) return false;
    if (from == to) return true;
    // The bytes are moved out before the erase, which ends the life of `it`. A blob already under
    // `to` is replaced.
    std::string bytes = std::move(it->second);
    blobs_.erase(it);
    blobs_[to] = std::move(bytes);
    return true;
}

std::vector<std::string> MemoryStorage::list() {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : blobs_) names.push_back(name);
    return names;
}

std::string MemoryStorage::describe(const std::string& name) const { return "memory:" + name; }

}  // namespace engine
