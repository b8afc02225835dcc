/*
 * Creates, activates and destroys nodes and components, and advances them one frame at a time
 * together with the engine systems built in the constructor. Nodes sit in slots reached through
 * generation-checked ids; a destroy request only marks and queues its target, and flushDestroys
 * carries it out once the frame's walks are over. Script callbacks go through invoke, which turns
 * an exception into a log line so the walk goes on. Callbacks may create, disable or destroy
 * objects, so walks use indexes with a count taken first, or ids resolved again before use.
 * Removed list entries become null until flushDestroys or a scene load compacts the lists.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/simulated_ad_network.h"
#include "engine/audio/audio_system.h"
#include "engine/core/behaviour.h"
#include "engine/core/scene_fault.h"
#include "engine/input/input.h"
#include "engine/physics/contact_tracker.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/picture_bank.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scene/scene_registry.h"
#include "engine/storage/memory_storage.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "engine/text/texts.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/pointer_router.h"

namespace engine {

namespace {
// Every World alive, oldest first.
std::vector<World*>& liveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}
}  // namespace

World* World::newest() { return liveWorlds().empty() ? nullptr : liveWorlds().back(); }

// The systems are built in dependency order: Platform takes the settings, so settings_ must exist
// before it. log_ can be passed on here because it is a plain member, constructed before this body
// runs.
World::World(WorldConfig config) : config_(config), random_(config.seed) {
    liveWorlds().push_back(this);
    tweens_ = std::make_unique<Tweens>(*this);
    contacts_ = std::make_unique<ContactTracker>(*this);
    input_ = std::make_unique<Input>();
    camera_ = std::make_unique<Camera>(config.screenWidth, config.screenHeight);
    pointer_ = std::make_unique<PointerRouter>(*this);
    routines_ = std::make_unique<RoutineScheduler>(*this);
    audio_ = std::make_unique<AudioSystem>();
    prefs_ = std::make_unique<Preferences>();
    settings_ = std::make_unique<Settings>(log_);
    platform_ = std::make_unique<Platform>(*settings_, log_);
    scenes_ = std::make_unique<SceneRegistry>();
    pictures_ = std::make_unique<PictureBank>();
    texts_ = std::make_unique<Texts>();
    files_ = std::make_unique<MemoryStorage>();
    ads_ = std::make_unique<ads::SimulatedAdNetwork>(*this);
}

void World::setFiles(std::unique_ptr<Storage> files) {
    // A null argument keeps the storage already in place, so files_ is never empty. Nothing is
    // copied from the old storage, which is dropped here.
    if (!files) return;
    files_ = std::move(files);
    if (int stale = files_->clearInterruptedWrites())
        log_.info("files: removed " + std::to_string(stale) + " temporary file(s) of writes cut short");
}

World::~World() {
    // Set first, so that invoke skips every script callback while the nodes go. The nodes are
    // destroyed in this body, while the systems that destroyNow calls still exist.
    tearingDown_ = true;
    routines_->clear();
    tweens_->clear();
    // A copy, because destroyNow erases each root from roots_.
    auto roots = roots_;
    for (Node* r : roots) destroyNow(*r);
    std::vector<World*>& worlds = liveWorlds();
    worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
}

// --- Objects -------------------------------------------------------------------------------

Node& World::createNode(std::string name, Node* parent) {
    uint32_t slot;
    // The most recently freed slot is reused first. The first node gets id {1, 1}; after it is
    // destroyed the slot holds generation 2, so its next node gets {1, 2} and the old id resolves
    // to null.
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = uint32_t(slots_.size());
        slots_.push_back({});
    }
    NodeId id{slot + 1, slots_[slot].generation};
    slots_[slot].node.reset(new Node(*this, id, std::move(name)));
    // The node lives on the heap, so this reference survives growth of slots_ when callbacks
    // create more nodes. A reference to the Slot itself would not.
    Node& node = *slots_[slot].node;
    node.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(&node);
    // During a scene build the node stays out of the lifecycle; makeLive sets both flags later.
    if (!buildingScene_) {
        node.live_ = true;
        node.activeInTree_ = node.active_ && (!parent || parent->activeInTree_);
    }
    return node;
}

std::vector<Node*> World::roots() const { return roots_; }

std::vector<Node*> World::allNodes() const {
    std::vector<Node*> out;
    // Pushing in reverse makes the stack pop in hierarchy order. With roots A and B, and A holding
    // a1 and a2, the result is A, a1, a2, B.
    std::vector<Node*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        out.push_back(n);
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(*it);
    }
    return out;
}

Node* World::find(const std::string& path) const {
    if (path.empty()) return nullptr;
    const std::vector<Node*>* level = &roots_;
    Node* current = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string segment = path.substr(start, end - start);
        // An empty segment matches nothing, so a leading, doubled or trailing slash makes the
        // whole lookup return null.
        if (segment.empty()) return nullptr;
        Node* next = nullptr;
        // The length limit allows at most eight digits, which std::stoul can always hold; a longer
        // one is compared as a name. An index past the end gives null, with no second try by name.
        if (segment[0] == '#' && segment.size() > 1 &&
            segment.find_first_not_of("0123456789", 1) == std::string::npos && segment.size() < 10) {
            size_t k = std::stoul(segment.substr(1));
            if (k < level->size()) next = (*level)[k];
        } else {
            for (Node* n : *level)
                if (n->name_ == segment) { next = n; break; }
        }
        if (!next) return nullptr;
        current = next;
        level = &current->children_;
        start = end + 1;
    }
    return current;
}

Node* World::findByName(const std::string& name) const {
    // With duplicate names the first in hierarchy order wins. Inactive nodes are found too.
    for (Node* n : allNodes())
        if (n->name_ == name) return n;
    return nullptr;
}

void World::keepAcrossLoads(Node& node) {
    Node* root = &node;
    while (root->parent_) root = root->parent_;
    // The mark goes on the topmost ancestor because loadSceneNow tests roots only, so keeping a
    // child keeps its whole tree.
    root->keepAcrossLoads_ = true;
}

void World::destroy(Node& node) {
    if (node.destroyPending_) return;
    std::vector<Node*> stack{&node};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // The whole subtree is marked at once, but only its top is queued, since destroyNow takes
        // the descendants along.
        n->destroyPending_ = true;
        for (Node* c : n->children_) stack.push_back(c);
    }
    pendingDestroyNodes_.push_back(node.id());
}

void World::destroy(Component& c) {
    if (c.destroyed_) return;
    c.destroyed_ = true;
    // Queued by id and serial rather than by pointer: if the node goes first, the entry resolves
    // to nothing and is skipped.
    pendingDestroyComponents_.push_back({c.node().id(), c.serial()});
}

// --- Lifecycle -----------------------------------------------------------------------------

void World::attachComponent(Node& node, Component& c) {
    c.serial_ = nextSerial_++;
    c.attached();
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (b) behaviours_.push_back(b);
    // On a node that is not live or not active, onCreate waits until nodeActivationFlipped reaches
    // the component.
    if (!node.live_ || !node.activeInTree_) return;
    if (b && !b->created_) {
        // Set before the call, so a callback that toggles activation cannot run onCreate a second
        // time. A faulting onCreate is not retried either.
        b->created_ = true;
        invoke(b, "onCreate", [b] { b->onCreate(); });
    }
    refreshComponent(c);
}

void World::refreshComponent(Component& c) {
    Node& n = *c.node_;
    bool now = c.enabled_ && !c.destroyed_ && n.live_ && n.activeInTree_;
    if (now == c.activeAndEnabled_) return;
    // Stored before the hook runs, so a hook that changes the activation again compares against
    // the new state, and each hook runs only on a real change.
    c.activeAndEnabled_ = now;
    if (now) c.becameActive();
    else c.becameInactive();
}

// Calls onCreate (first time) and the enable/disable hooks of one node's components
// after its activeInTree flag flipped.
void World::nodeActivationFlipped(Node& n) {
    NodeId id = n.id();
    // Components added by a callback lie beyond this count; attachComponent has already handled
    // them.
    size_t count = n.components_.size();
    for (size_t i = 0; i < count; ++i) {
        Node* alive = resolve(id);
        if (!alive || i >= alive->components_.size()) return;
        Component& c = *alive->components_[i];
        if (alive->activeInTree_) {
            if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->created_) {
                b->created_ = true;
                invoke(b, "onCreate", [b] { b->onCreate(); });
            }
        } else if (auto* b = dynamic_cast<Behaviour*>(&c)) {
            // Routines stop before refreshComponent reports the component inactive.
            routines_->stopAll(*b);
        }
        refreshComponent(c);
    }
}

void World::activationChanged(Node& root) {
    if (!root.live_) return;
    // Set every flag first, then run the callbacks, so that a callback sees a consistent tree.
    std::vector<NodeId> flipped;
    std::vector<Node*> stack{&root};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // Parents are popped before their children, so the parent's flag is already final here. A
        // child switched off itself stays inactive when its parent is activated, and is not
        // recorded as flipped.
        bool now = n->active_ && (!n->parent_ || n->parent_->activeInTree_);
        if (now != n->activeInTree_) {
            n->activeInTree_ = now;
            flipped.push_back(n->id());
        }
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(*it);
    }
    for (NodeId id : flipped)
        if (Node* n = resolve(id)) nodeActivationFlipped(*n);
}

// Walks the tree in hierarchy order, so each parent is live before its children read it.
void World::makeLive() {
    // Inactive nodes become live as well but are left out of this list, so their onCreate runs
    // when they are first activated. The check below also skips a node that an earlier callback
    // has switched off.
    std::vector<NodeId> fresh;
    for (Node* n : allNodes()) {
        if (n->live_) continue;
        n->live_ = true;
        n->activeInTree_ = n->active_ && (!n->parent_ || n->parent_->activeInTree_);
        if (n->activeInTree_) fresh.push_back(n->id());
    }
    for (NodeId id : fresh)
        if (Node* n = resolve(id); n && n->activeInTree_) nodeActivationFlipped(*n);
}

void World::removeComponentNow(Component& c) {
    Node& n = *c.node_;
    refreshComponent(c);  // destroyed_ is set: the component reports itself inactive
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (b) {
        if (b->created_) invoke(b, "onDestroy", [b] { b->onDestroy(); });
        routines_->stopAll(*b);
        // Nulled rather than erased, so that indexes held by a walk over behaviours_ stay valid.
        std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
        instances_.forget(*b);
    }
    c.detached();
    auto& list = n.components_;
    // Frees the component, so it has to come last: c dangles afterwards.
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; }), list.end());
}

void World::destroyNow(Node& node) {
    // Disable first (onDisable on the whole subtree), then onDestroy and detach.
    if (node.activeInTree_) {
        // Clearing the flag and going through activationChanged disables the whole subtree while
        // all of its nodes still exist.
        node.active_ = false;
        activationChanged(node);
    }
    // Collected after the disable callbacks, so nodes they added below this one are included.
    std::vector<Node*> subtree;
    std::vector<Node*> stack{&node};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        subtree.push_back(n);
        for (Node* c : n->children_) stack.push_back(c);
    }
    for (Node* n : subtree) {
        n->destroyPending_ = true;
        // By index: a trigger's detach tells the other side, whose handler may add components.
        for (size_t i = 0; i < n->components_.size(); ++i) {
            Component* c = n->components_[i].get();
            c->destroyed_ = true;
            refreshComponent(*c);
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                if (b->created_) invoke(b, "onDestroy", [b] { b->onDestroy(); });
                routines_->stopAll(*b);
                std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
                instances_.forget(*b);
            }
            c->detached();
        }
    }
    auto& list = node.parent_ ? node.parent_->children_ : roots_;
    list.erase(std::remove(list.begin(), list.end(), &node), list.end());
    // Must happen while the subtree's nodes still exist, because it reads a flag of the selected
    // one.
    if (pointer_->selected() && pointer_->selected()->destroyPending_) pointer_->setSelected(nullptr);
    // Children are freed before their parents. Raising the generation makes every id held
    // elsewhere stale before the slot can be reused.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        NodeId id = (*it)->id_;
        Slot& s = slots_[id.index - 1];
        s.node.reset();
        ++s.generation;
        freeSlots_.push_back(id.index - 1);
    }
}

void World::flushDestroys() {
    // The queue is moved out first, so component destroys requested by these callbacks wait for
    // the next flush. Node destroys they request are still taken below, since that queue is read
    // afterwards.
    auto components = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (auto& [id, serial] : components) {
        Node* n = resolve(id);
        if (!n) continue;
        // The break is required: removal shifts the vector this loop walks.
        for (auto& c : n->components_)
            if (c->serial_ == serial) { removeComponentNow(*c); break; }
    }
    auto nodes = std::move(pendingDestroyNodes_);
    pendingDestroyNodes_.clear();
    for (NodeId id : nodes)
        if (Node* n = resolve(id)) destroyNow(*n);
    // Compacting shifts indexes, so it must not happen inside a walk over these lists.
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    ticking_.erase(std::remove(ticking_.begin(), ticking_.end(), nullptr), ticking_.end());
}

void World::addTicking(Ticking* t) { ticking_.push_back(t); }
void World::removeTicking(Ticking* t) { std::replace(ticking_.begin(), ticking_.end(), t, static_cast<Ticking*>(nullptr)); }

// --- Faults --------------------------------------------------------------------------------

bool World::invoke(const Component* owner, const char* operation, const std::function<void()>& fn) {
    // Reports success without calling fn, so no script code runs during teardown.
    if (tearingDown_) return true;
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        reportFault(owner, operation, e.what());
    } catch (...) {
        reportFault(owner, operation, "unknown error");
    }
    return false;
}

void World::reportFault(const Component* owner, const std::string& operation, const std::string& what) {
    // For example, a component of type Opener on node Level/Door gives "Level/Door
    // Opener.onUpdate".
    std::string where = owner ? owner->node().path() + " " + owner->typeName() + "." + operation : operation;
    log_.fault(where, what);
}

// --- Scenes --------------------------------------------------------------------------------

void World::loadScene(const std::string& name) { pendingScene_ = name; }

bool World::loadSceneNow(const std::string& name) {
    // Looked up before anything is destroyed, so an unknown name leaves the current scene whole.
    const SceneRegistry::Builder* builder = scenes_->find(name);
    if (!builder) {
        log_.warn("unknown scene '" + name + "': the current scene stays");
        return false;
    }
    flushDestroys();
    auto roots = roots_;
    for (Node* r : roots)
        if (!r->keepAcrossLoads_) destroyNow(*r);
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    ticking_.erase(std::remove(ticking_.begin(), ticking_.end(), nullptr), ticking_.end());
    activeScene_ = name;
    buildingScene_ = true;
    try {
        (*builder)(*this);
    } catch (const std::exception& e) {
        // What was built before the exception stays and goes live below, and the load still counts
        // as done.
        log_.fault("scene " + name, std::string("building failed: ") + e.what());
    }
    // Cleared before makeLive, so nodes that onCreate callbacks create are live at once.
    buildingScene_ = false;
    makeLive();
    return true;
}

// --- The frame -----------------------------------------------------------------------------

void World::physics() {
    // The due count comes from total time, not from dt: at 60 frames a second, time / 0.02 is 0.83
    // after one frame (no step) and 1.67 after two (one step). The small addend saves a step when
    // rounding leaves the quotient just under a whole number.
    auto target = uint64_t(std::floor(time_ / kPhysicsStep + 1e-7));
    constexpr uint64_t kMaxStepsPerFrame = 5;  // a long frame does not snowball
    // Surplus steps are dropped but still counted. If the first frame lasts 1 s, target is 50, the
    // counter jumps to 45 and five steps run.
    if (target > physicsSteps_ + kMaxStepsPerFrame) physicsSteps_ = target - kMaxStepsPerFrame;
    while (physicsSteps_ < target) {
        ++physicsSteps_;
        size_t count = behaviours_.size();
        for (size_t i = 0; i < count; ++i) {
            Behaviour* b = behaviours_[i];
            // Physics comes before onStart in the frame, so a behaviour gets its first step in a
            // later frame than its onStart.
            if (b && b->started_ && b->isActiveAndEnabled()) invoke(b, "onPhysicsStep", [b] { b->onPhysicsStep(); });
        }
        contacts_->step();
    }
}

void World::updateBehaviours() {
    // Both passes share this count: every onStart due runs before the first onUpdate, and
    // behaviours added meanwhile wait for the next frame.
    size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && !b->started_ && b->isActiveAndEnabled()) {
            b->started_ = true;
            invoke(b, "onStart", [b] { b->onStart(); });
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) invoke(b, "onUpdate", [b] { b->onUpdate(); });
    }
}

// A frame time that is 1/n of a second in float (1/60.f, 0.02f) counts as exactly 1/n,
// so that game time does not drift against the 0.02 s physics steps over a long run.
static double exactStep(float dt) {
    double d = double(dt);
    if (d <= 0) return 0;
    // 0.02f gives about 50.000001, within 0.005 of 50, so it counts as exactly 1/50. 0.0169f gives
    // about 59.17, too far from 59, and is kept as it is.
    double perSecond = 1.0 / d, n = std::round(perSecond);
    return (n >= 1 && std::fabs(perSecond - n) < 1e-4 * n) ? 1.0 / n : d;
}

void World::runFrame(float dt) {
    ++frame_;
    // Scripts and tweens get the raw dt; only the running time uses the corrected step.
    dt_ = dt;
    time_ += exactStep(dt);
    ads_->beginFrame(time_);
    input_->beginFrame();
    physics();
    pointer_->process();
    updateBehaviours();
    // Tweens before routines: a routine that waited a tween's duration finds it ended.
    tweens_->advance(dt);
    routines_->resumeDue(time_, frame_);
    audio_->update(time_);
    size_t count = ticking_.size();
    for (size_t i = 0; i < count; ++i)
        if (Ticking* t = ticking_[i]) {
            // Caught per entry, so one failing tick does not stop the others.
            try {
                t->tick(dt);
            } catch (const std::exception& e) {
                log_.fault("tick", e.what());
            }
        }
    flushDestroys();
    if (!pendingScene_.empty()) {
        // Only the last name requested in a frame is loaded. It is moved out before loading, so a
        // request made by the new scene's callbacks is kept for the end of the next frame.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        loadSceneNow(name);
    }
}

}  // namespace engine
