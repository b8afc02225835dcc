// A scene object: name, tag, activation, transform, parent, ordered children and
// components. Nodes are owned by the World and addressed from outside by NodeId
// (index + generation), so a reference to a destroyed node is detected, never followed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class World;

struct NodeId {
    uint32_t index = 0;       // slot + 1; 0 is the null id
    uint32_t generation = 0;
    explicit operator bool() const { return index != 0; }
    friend bool operator==(NodeId, NodeId) = default;
};

class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    NodeId id() const { return id_; }
    World& world() const { return *world_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    // Own flag, and the derived one: this node and every ancestor active.
    bool active() const { return active_; }
    bool activeInTree() const { return activeInTree_; }
    // Runs onCreate (first time) / onEnable, or onDisable, on the subtree whose
    // activeInTree flips; deactivation also stops the routines of its behaviours.
    void setActive(bool active);

    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    // Child k; a missing child is a fault of the scene (throws SceneFault).
    Node& child(size_t k) const;
    Node* findChild(std::string_view name) const;
    // Reparents; by default keeps the world position, rotation and scale.
    void setParent(Node* parent, bool keepWorld = true);
    size_t siblingIndex() const;
    // Moves this node to the end of its siblings (roots for a root): drawn last, hit first.
    void moveToLastSibling();

    // Local transform. Rotation is Euler degrees; only z turns the picture.
    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p) { localPos_ = p; markDirty(); }
    Vec3 localRotation() const { return localRot_; }
    void setLocalRotation(Vec3 r) { localRot_ = r; markDirty(); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; markDirty(); }

    // World transform, derived through the parent chain (2D affine in x/y, z added).
    Vec3 position() const;
    void setPosition(Vec3 worldPosition);
    Vec3 rotation() const;
    void setRotation(Vec3 worldEuler);
    Vec3 lossyScale() const;
    // Recomputed only after a change here or above; a clean node answers at once.
    const Affine2& worldMatrix() const {
        if (dirty_) recompute();
        return world_m_;
    }
    // Changes whenever this node's world transform is recomputed after a change.
    uint64_t transformStamp() const { worldMatrix(); return stamp_; }

    // Adds a component. On a live, active node a behaviour's onCreate/onEnable run at once.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    Component* findComponent(std::string_view typeName) const;
    Component* componentBySerial(uint64_t serial) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Names from the root joined by '/'.
    std::string path() const;
    bool destroyPending() const { return destroyPending_; }
    bool keptAcrossLoads() const { return keepAcrossLoads_; }

private:
    friend class World;
    Node(World& world, NodeId id, std::string name);
    void attach(std::unique_ptr<Component> c);
    // A dirty node's subtree is dirty already: the common case costs one test.
    void markDirty() {
        if (!dirty_) markSubtreeDirty();
    }
    void markSubtreeDirty();
    void recompute() const;  // brings the parent up to date first

    // First and side by side, because tweens and the trigger refresh read them for many
    // nodes at every step: the flags and change marks (one aligned block of 16 bytes),
    // then the local transform.
    bool active_ = true;
    bool activeInTree_ = false;   // false until the node is live and its ancestors are active
    bool live_ = false;           // lifecycle callbacks run only on live nodes
    bool destroyPending_ = false;
    bool keepAcrossLoads_ = false;
    mutable bool dirty_ = true;
    mutable uint64_t stamp_ = 0;
    Vec3 localPos_{}, localRot_{}, localScale_{1, 1, 1};

    World* world_;
    NodeId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable Affine2 world_m_{};
    mutable float worldZ_ = 0;
    mutable Vec3 worldRot_{}, worldScale_{1, 1, 1};
};

}  // namespace engine
