// What the scene checker collects: one line per fault, naming the object path and what
// is missing. Game scripts add their own requirements in Behaviour::checkScene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"

namespace engine {

class SceneReport {
public:
    void fault(const Node& at, const std::string& what) { lines_.push_back(at.path() + ": " + what); }
    void fault(const std::string& where, const std::string& what) { lines_.push_back(where + ": " + what); }
    const std::vector<std::string>& lines() const { return lines_; }
    bool ok() const { return lines_.empty(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace engine
