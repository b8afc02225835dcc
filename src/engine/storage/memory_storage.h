// Storage kept in memory: the default for preferences, and what tests and automation
// sessions without a data directory use. Nothing survives the object.
#pragma once

#include <map>
#include <string>

#include "engine/storage/storage.h"

namespace engine {

class MemoryStorage : public Storage {
public:
    std::optional<std::string> read(const std::string& name) override;
    bool exists(const std::string& name) override;
    bool write(const std::string& name, const std::string& bytes) override;
    bool remove(const std::string& name) override;
    bool rename(const std::string& from, const std::string& to) override;
    std::vector<std::string> list() override;
    std::string describe(const std::string& name) const override;

private:
    std::map<std::string, std::string> blobs_;
};

}  // namespace engine
