// Scenes by name: each is a builder function that creates the scene's objects and sets
// their fields, as a level designer would. The World calls the builder on a load.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class World;

class SceneRegistry {
public:
    using Builder = std::function<void(World&)>;

    void add(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }
    bool has(const std::string& name) const { return builders_.count(name) != 0; }
    const Builder* find(const std::string& name) const {
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& [n, b] : builders_) out.push_back(n);
        return out;
    }

private:
    std::map<std::string, Builder> builders_;
};

}  // namespace engine
