// The one way preferences and settings reach a persistent place: named blobs of bytes.
// Natively a directory, in tests memory, on the web browser storage, so nothing here may
// mention files, descriptors or paths beyond the opaque text of describe().
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Storage {
public:
    virtual ~Storage() = default;

    // The whole blob, or nothing when it is missing or cannot be read.
    virtual std::optional<std::string> read(const std::string& name) = 0;
    // The blob's first `limit` + 1 bytes at most: a result longer than `limit` says the
    // blob is larger, without the cost of reading a huge one whole.
    virtual std::optional<std::string> readAtMost(const std::string& name, size_t limit);
    // True when something is stored under `name`, readable or not; lets a caller tell
    // "never written" (quietly empty) from "there but unreadable" (worth a warning).
    virtual bool exists(const std::string& name) = 0;
    // Replaces the blob as a whole: a reader sees the old bytes or the new ones, never a
    // mix, even when the process is killed during the call. False when it failed.
    [[nodiscard]] virtual bool write(const std::string& name, const std::string& bytes) = 0;
    // Removes the blob; true when it is gone afterwards (also when it never was there).
    virtual bool remove(const std::string& name) = 0;
    // Gives the blob `from` the name `to` (replacing what was there) in one step: a kill
    // leaves it under one name or the other. False, and nothing changed, when it failed.
    [[nodiscard]] virtual bool rename(const std::string& from, const std::string& to) = 0;
    // The names of every stored blob, in no particular order; never a temporary of a write.
    virtual std::vector<std::string> list() = 0;
    // Removes what writes cut short by a crash or a kill left behind (never a stored
    // blob); returns how many. Call at start, before this process writes.
    virtual int clearInterruptedWrites() { return 0; }
    // Where `name` lives, for messages ("/home/ann/.local/share/sparkle-salon/prefs.json").
    virtual std::string describe(const std::string& name) const = 0;
};

// Names are plain file names the engine chooses: no separators, no "..", not empty.
// Every implementation refuses anything else, so a name can never climb out of its place.
bool isValidStorageName(const std::string& name);

}  // namespace engine
