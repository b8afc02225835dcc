// Reading a file the player's data folder may hold. Anything can sit under the name: a
// FIFO (whose plain open would wait for a writer for ever), a device, a directory. So
// the file is opened without blocking, its type checked, and only then read.
#pragma once

#include <optional>
#include <string>

namespace engine {

// The whole content of the regular file at `path`; nothing when it is missing, of
// another type or cannot be read.
std::optional<std::string> readRegularFile(const std::string& path);

}  // namespace engine
