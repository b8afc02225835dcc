/*
 * Accepts a blob name only as one plain path component; even "a..b" is refused.
 */
#include "engine/storage/storage.h"

namespace engine {

bool isValidStorageName(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

}  // namespace engine
