// Storage in one directory of the native file system. A write goes to a temporary file
// beside the target, is flushed to disk, then renamed over the target: rename is atomic,
// so a crash or a kill leaves the old file or the new one, never half of either. The
// temporary is made new (never opened through a name planted there), and the rename
// replaces a symlink at the target rather than writing through it. Folders it creates
// are the user's alone (0700).
#pragma once

#include <string>

#include "engine/storage/storage.h"

namespace engine {

class DirectoryStorage : public Storage {
public:
    // The directory need not exist yet; the first write creates it (and its parents).
    explicit DirectoryStorage(std::string directory);

    std::optional<std::string> read(const std::string& name) override;
    bool exists(const std::string& name) override;
    bool write(const std::string& name, const std::string& bytes) override;
    bool remove(const std::string& name) override;
    bool rename(const std::string& from, const std::string& to) override;
    std::vector<std::string> list() override;
    std::optional<std::string> readAtMost(const std::string& name, size_t limit) override;
    int clearInterruptedWrites() override;
    std::string describe(const std::string& name) const override;

    const std::string& directory() const { return directory_; }

private:
    std::string pathOf(const std::string& name) const;
    std::string directory_;
};

// Where the game keeps its data for this user: $XDG_DATA_HOME/sparkle-salon, else
// $HOME/.local/share/sparkle-salon, else ./salon-data.
std::string defaultDataDirectory();

}  // namespace engine
