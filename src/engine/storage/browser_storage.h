// Storage in a browser page: a folder of the page's file system that the browser keeps
// in IndexedDB. The page fills the folder from IndexedDB before the game starts; reads
// and the atomic write are the folder's (DirectoryStorage), and after every write that
// succeeded `persist` hands the folder back to IndexedDB, so the value outlives the page.
// The page's own code supplies `persist`, so this class is plain C++ on every build.
#pragma once

#include <functional>
#include <string>

#include "engine/storage/directory_storage.h"

namespace engine {

class BrowserStorage : public Storage {
public:
    BrowserStorage(std::string directory, std::function<void()> persist);

    std::optional<std::string> read(const std::string& name) override;
    bool exists(const std::string& name) override;
    bool write(const std::string& name, const std::string& bytes) override;
    bool remove(const std::string& name) override;
    bool rename(const std::string& from, const std::string& to) override;
    std::vector<std::string> list() override { return folder_.list(); }
    std::optional<std::string> readAtMost(const std::string& name, size_t limit) override {
        return folder_.readAtMost(name, limit);
    }
    int clearInterruptedWrites() override { return folder_.clearInterruptedWrites(); }
    std::string describe(const std::string& name) const override;

private:
    DirectoryStorage folder_;
    std::function<void()> persist_;
};

}  // namespace engine
