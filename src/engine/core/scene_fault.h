// A fault of the scene: a missing object, a stale reference, an index outside an array.
// Thrown where the fault is found and caught at the engine's dispatch boundary (every
// behaviour callback, routine step, tween callback and UI handler), which logs one line
// naming the object and the operation and skips the rest of that operation.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class SceneFault : public std::runtime_error {
public:
    explicit SceneFault(const std::string& what) : std::runtime_error(what) {}
};

// Index check for scene-set arrays: `at(explosion, i, "explosion")`.
template <class Container>
auto& at(Container& c, long long index, const char* what) {
    if (index < 0 || static_cast<unsigned long long>(index) >= c.size())
        throw SceneFault(std::string(what) + "[" + std::to_string(index) + "] is outside the array (length " +
                         std::to_string(c.size()) + ")");
    return c[static_cast<size_t>(index)];
}

}  // namespace engine
