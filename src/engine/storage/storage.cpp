/*
 * Checks blob names and supplies the default bounded read, which fetches the whole blob before
 * cutting it.
 */
#include "engine/storage/storage.h"

namespace engine {

bool isValidStorageName(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

std::optional<std::string> Storage::readAtMost(const std::string& name, size_t limit) {
    std::optional<std::string> bytes = read(name);
    // With limit 10, a 50-byte blob comes back as 11 bytes, still longer than the limit.
    if (bytes && bytes->size() > limit) bytes->resize(limit + 1);
    return bytes;
}

}  // namespace engine
