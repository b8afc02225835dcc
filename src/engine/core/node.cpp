/*
 * Keeps the links of the scene tree and derives a node's world transform from its local one on
 * demand. A change to a local value marks the node and its subtree dirty; the next world query
 * recomputes the node after bringing its ancestors up to date. A clean node therefore has only
 * clean ancestors, which is why marking can stop at a node that is already dirty. Changes of
 * activation and newly attached components are handed to the World.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/scene_fault.h"
#include "engine/core/world.h"

namespace engine {

Node::Node(World& world, NodeId id, std::string name) : world_(&world), id_(id), name_(std::move(name)) {}
Node::~Node() = default;

void Node::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    world_->activationChanged(*this);
}

Node& Node::child(size_t k) const {
    if (k >= children_.size())
        throw SceneFault("child " + std::to_string(k) + " of " + path() + " is missing (it has " +
                         std::to_string(children_.size()) + ")");
    return *children_[k];
}

Node* Node::findChild(std::string_view name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

size_t Node::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    return size_t(std::find(list.begin(), list.end(), this) - list.begin());
}

void Node::moveToLastSibling() {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) std::rotate(it, it + 1, list.end());
}

void Node::setParent(Node* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    for (Node* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read the world values while the old parent is still linked; after relinking they would be
    // derived through the new one.
    Vec3 pos = position(), rot = rotation(), scale = lossyScale();
    auto& oldList = parent_ ? parent_->children_ : world_->roots_;
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    parent_ = parent;
    (parent_ ? parent_->children_ : world_->roots_).push_back(this);
    markDirty();
    if (keepWorld) {
        setPosition(pos);
        setRotation(rot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // The local scale is the world scale divided by the new parent's: 6 under a parent of 2
        // gives 3. A parent scale of 0 cannot be divided out, so the world value becomes the local
        // one.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        setLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    world_->activationChanged(*this);
}

void Node::markSubtreeDirty() {
    dirty_ = true;
    for (Node* c : children_) c->markDirty();
}

void Node::recompute() const {
    Affine2 local = Affine2::fromTRS(localPos_.xy(), localRot_.z, {localScale_.x, localScale_.y});
    if (parent_) {
        // This call brings the parent up to date, so its worldZ_, worldRot_ and worldScale_ can be
        // read directly below.
        const Affine2& pm = parent_->worldMatrix();
        world_m_ = pm * local;
        worldZ_ = parent_->worldZ_ + localPos_.z;
        worldRot_ = parent_->worldRot_ + localRot_;
        Vec3 ps = parent_->worldScale_;
        worldScale_ = {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
    } else {
        world_m_ = local;
        worldZ_ = localPos_.z;
        worldRot_ = localRot_;
        worldScale_ = localScale_;
    }
    // One counter serves all nodes, so two recomputations do not share a stamp, even on different
    // nodes.
    static uint64_t counter = 0;
    stamp_ = ++counter;
    dirty_ = false;
}

Vec3 Node::position() const {
    const Affine2& m = worldMatrix();
    return {m.tx, m.ty, worldZ_};
}

void Node::setPosition(Vec3 p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    // When the parent's matrix has a zero determinant, inverse() returns the identity and the
    // world x and y are stored as local ones. z is a plain offset: 5 under a parent at 3 gives 2.
    Vec2 local = parent_->worldMatrix().inverse().apply(p.xy());
    setLocalPosition({local.x, local.y, p.z - parent_->position().z});
}

Vec3 Node::rotation() const {
    worldMatrix();
    return worldRot_;
}

void Node::setRotation(Vec3 r) {
    setLocalRotation(parent_ ? r - parent_->rotation() : r);
}

Vec3 Node::lossyScale() const {
    worldMatrix();
    return worldScale_;
}

void Node::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    c->node_ = this;
    components_.push_back(std::move(c));
    world_->attachComponent(*this, ref);
}

Component* Node::findComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->destroyed_ && typeName == c->typeName()) return c.get();
    return nullptr;
}

Component* Node::componentBySerial(uint64_t serial) const {
    for (auto& c : components_)
        if (c->serial_ == serial) return c->destroyed_ ? nullptr : c.get();
    return nullptr;
}

std::string Node::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

}  // namespace engine
