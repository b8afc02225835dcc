// Reading and writing a file the player's data folder may hold. Anything can sit under
// the name: a FIFO (whose plain open would wait for a writer for ever), a device, a
// directory, a symlink planted to redirect a write. So a file is opened without
// blocking and its type checked before it is read; a write goes to a new temporary
// beside the target, which then replaces the target by rename.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace engine {

// The content of the regular file at `path`, its first `limit` + 1 bytes at most (more
// than `limit` says the file is larger); nothing when it is missing, of another type or
// cannot be read.
std::optional<std::string> readRegularFile(const std::string& path,
                                           size_t limit = std::numeric_limits<size_t>::max() - 1);

// Replaces the file at `path` with `bytes` as a whole: a temporary made new with a
// unique name ("." + name + ".XXXXXX" beside it), flushed, renamed over the target, and
// the rename made durable. A kill leaves the old file or the new one. False when it failed.
bool writeFileAtomically(const std::string& path, const std::string& bytes);

// Creates `directory` and its missing parents, each readable by the user alone (0700);
// folders already there are left as they are. True when the directory is there after.
bool createPrivateDirectories(const std::string& directory);

// Makes a rename or an unlink in `directory` durable: without it a power cut can forget it.
void syncDirectory(const std::string& directory);

}  // namespace engine
