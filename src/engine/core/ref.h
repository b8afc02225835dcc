// A reference held by a script field or an engine record: to a node, or to a component
// on a node. It keeps the node's id (and the component's serial), never a raw pointer,
// so a destroyed target reads as unset instead of dangling. Following an unset or dead
// reference with -> is a fault of the scene: it throws SceneFault, which the engine
// reports and which skips the current operation.
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/node.h"
#include "engine/core/scene_fault.h"
#include "engine/core/world.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { *this = target; }
    Ref(T& target) { *this = &target; }
    Ref& operator=(T* target) {
        world_ = nullptr;
        node_ = {};
        serial_ = 0;
        if (!target) return *this;
        if constexpr (std::is_same_v<T, Node>) {
            world_ = &target->world();
            node_ = target->id();
        } else {
            world_ = &target->node().world();
            node_ = target->node().id();
            serial_ = target->serial();
        }
        return *this;
    }

    // The target, or null when unset or destroyed.
    T* get() const {
        Node* n = node();
        if (!n) return nullptr;
        if constexpr (std::is_same_v<T, Node>) {
            return n;
        } else {
            return dynamic_cast<T*>(n->componentBySerial(serial_));
        }
    }
    Node* node() const { return world_ ? world_->resolve(node_) : nullptr; }
    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isSet() const { return world_ != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T& checked() const {
        if (T* t = get()) return *t;
        throw SceneFault(isSet() ? "a reference points at an object that is gone" : "a reference is not set");
    }
    World* world_ = nullptr;
    NodeId node_{};
    uint64_t serial_ = 0;
};

using NodeRef = Ref<Node>;

}  // namespace engine
