// The base of everything that sits on a Node: engine components (sprites, triggers,
// sounds, UI…) and the game's behaviours. A component belongs to exactly one node and
// is owned by it; the World tells it when it is attached, detached and (de)activated.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace engine {

class Node;
class World;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& node() const { return *node_; }
    World& world() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on a node that is active in the tree, and not being destroyed.
    bool isActiveAndEnabled() const;
    bool destroyPending() const { return destroyed_; }
    uint64_t serial() const { return serial_; }

    // The type name used by inspection and by find-by-component ("Sprite", "level3").
    virtual const char* typeName() const = 0;
    // Observable state for inspection (`enabled` is written by the caller).
    virtual void describe(nlohmann::json& out) const;

protected:
    // Engine hooks, called by the World.
    virtual void attached() {}
    virtual void detached() {}
    // The component became (or stopped being) active and enabled.
    virtual void becameActive() {}
    virtual void becameInactive() {}

private:
    friend class Node;
    friend class World;
    Node* node_ = nullptr;
    uint64_t serial_ = 0;
    bool enabled_ = true;
    bool destroyed_ = false;
    bool activeAndEnabled_ = false;  // last state reported through becameActive/Inactive
};

}  // namespace engine
