// Storage in a browser page: a folder of the page's file system that the browser keeps
// in IndexedDB. The page fills the folder from IndexedDB before the game starts; reads
// and the atomic write are the folder's (DirectoryStorage). After every change that
// succeeded, `keep` hands it to the page: the path and the bytes now there, or null for a
// removal. The page keeps it at once where a reload cannot lose it, then hands the folder
// back to IndexedDB, which takes a while. The page's own code supplies `keep`, so this
// class is plain C++ on every build.
#pragma once

#include <functional>
#include <string>

#include "engine/storage/directory_storage.h"

namespace engine {

class BrowserStorage : public Storage {
public:
    using Keep = std::function<void(const std::string& path, const std::string* bytes)>;
    BrowserStorage(std::string directory, Keep keep);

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
    void kept(const std::string& name, const std::string* bytes);
    DirectoryStorage folder_;
    Keep keep_;
};

}  // namespace engine
