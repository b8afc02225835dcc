// The album's index, "album.json": {"next": 8, "photos": ["photo-000005.png", ...]},
// the pictures oldest first and the next number to give. It is read without building
// the document and within bounds (its size, its nesting, the album's 60 entries), since
// whatever the file holds is read at every opening of the album and every camera press.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/storage.h"

namespace game::album_index {

inline constexpr const char* kName = "album.json";
// Sixty names take 1.3 KB; a file past this is not one the game wrote.
inline constexpr size_t kMaxBytes = 64u << 10;

struct Index {
    std::vector<std::string> photos;  // as written: checking the names is the album's
    std::optional<int> next;          // nothing when missing or out of range
};

struct Read {
    enum class State { Missing, Unreadable, Broken, Whole } state = State::Missing;
    Index index;          // when whole
    std::string problem;  // when broken: why, for the warning
};

// `maxEntries`: an index listing more is broken.
Read read(engine::Storage& files, size_t maxEntries);
bool write(engine::Storage& files, const std::vector<std::string>& photos, int next);

}  // namespace game::album_index
