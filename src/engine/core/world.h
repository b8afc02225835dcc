// The World owns every node of the running game and every engine system, and runs
// one frame at a time. Every platform loop (window, headless, browser, automation)
// calls runFrame; nothing else advances the game.
//
// Frame order:
//   1. input queued since the last frame becomes this frame's pointer state;
//   2. physics: the fixed 0.02 s steps due by now (onPhysicsStep, then contacts);
//   3. UI events, then pointer events on triggers;
//   4. onStart for behaviours that have not started, then onUpdate;
//   5. tweens advance;
//   6. routines whose wait is over resume; the music's gain follows the voices; animations sample;
//   7. deferred destroys, then a pending scene load.
// Tweens advance before routines resume, so a routine that starts a tween of duration
// d and waits d finds it at its end value (onComplete called) when it resumes, and
// "tween, wait d, tween the same node again" completes the first leg.
// Before step 1 the ad SDK delivers its due answers and runs its main-thread queue.
// Drawing is the caller's, after runFrame.
//
// Changes while the world is walked: destroys are deferred to step 7; activation is
// immediate, and every walk takes its count first and skips what was removed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/instances.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/random.h"

namespace engine {

class Behaviour;
class Tweens;
class ContactTracker;
class Input;
class Camera;
class PointerRouter;
class RoutineScheduler;
class AudioSystem;
class Preferences;
class Settings;
class Platform;
class SceneRegistry;
class PictureBank;
class Texts;
class Storage;
class Ticking;
namespace ads {
class AdSdk;
}

struct WorldConfig {
    uint64_t seed = 1;
    float screenWidth = 540, screenHeight = 960;
};

class World {
public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- Objects ---------------------------------------------------------------------------
    // Creates a node under `parent` (a root when null). Live at once, unless a scene is
    // being built: then its lifecycle starts when the build ends.
    Node& createNode(std::string name, Node* parent = nullptr);
    // Destroys the node and its subtree at the end of the frame.
    void destroy(Node& node);
    // Removes the component at the end of the frame.
    void destroy(Component& component);
    // Keeps a root node (and its subtree) across scene loads.
    void keepAcrossLoads(Node& node);

    Node* resolve(NodeId id) const {
        if (!id || id.index > slots_.size()) return nullptr;
        const Slot& s = slots_[id.index - 1];
        return s.generation == id.generation ? s.node.get() : nullptr;
    }
    std::vector<Node*> roots() const;
    // Every node in hierarchy order (depth first, roots in creation order).
    std::vector<Node*> allNodes() const;
    // A path of names joined by '/'; a segment "#k" is child k whatever its name.
    Node* find(const std::string& path) const;
    Node* findByName(const std::string& name) const;

    // --- Time ------------------------------------------------------------------------------
    void runFrame(float dt);
    double time() const { return time_; }
    float deltaTime() const { return dt_; }
    uint64_t frame() const { return frame_; }
    uint64_t physicsSteps() const { return physicsSteps_; }
    static constexpr double kPhysicsStep = 0.02;

    // --- Scenes ----------------------------------------------------------------------------
    // Loads at the end of the current frame (what scripts call).
    void loadScene(const std::string& name);
    // Loads at once, between frames; an unknown name is logged and the scene stays.
    bool loadSceneNow(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }

    // --- Systems ---------------------------------------------------------------------------
    Log& log() { return log_; }
    Random& random() { return random_; }
    Tweens& tweens() { return *tweens_; }
    ContactTracker& contacts() { return *contacts_; }
    Input& input() { return *input_; }
    Camera& camera() { return *camera_; }
    PointerRouter& pointer() { return *pointer_; }
    RoutineScheduler& routines() { return *routines_; }
    AudioSystem& audio() { return *audio_; }
    Preferences& prefs() { return *prefs_; }
    Settings& settings() { return *settings_; }
    Platform& platform() { return *platform_; }
    SceneRegistry& scenes() { return *scenes_; }
    ads::AdSdk& ads() { return *ads_; }
    PictureBank& pictures() { return *pictures_; }
    // Set by the front end that draws. In a browser the level art arrives after the start
    // (artArriving), and until it has, a frame that needs a picture not there yet cannot
    // show the world whole (screenHeld, of the last frame drawn). A moment that must be
    // seen, such as a full-screen ad, waits for the screen.
    void setArtArriving(bool arriving) { artArriving_ = arriving; }
    bool artArriving() const { return artArriving_; }
    void setScreenHeld(bool held) { screenHeld_ = held; }
    bool screenHeld() const { return screenHeld_; }
    // The shown texts, in the language in use (English until told otherwise).
    Texts& texts() { return *texts_; }
    // The game's own files beyond the preferences (the album's pictures): in memory until
    // the platform hands over a persistent place. The handover is at start, before any
    // write, so it also clears what writes cut short by a kill left in that place.
    Storage& files() { return *files_; }
    void setFiles(std::unique_ptr<Storage> files);
    // The scripts this world keeps one of (instances.h); forgotten as they are destroyed.
    Instances& instances() { return instances_; }
    // The newest World still alive, or null: the program's one world, for the callers
    // outside its scripts that hold none (a main loop, the bot). Scripts use their own.
    static World* newest();

    // Calls `fn`, turning a SceneFault (or any other exception) into one log line that
    // names `owner` and `operation`. Returns false when it faulted.
    bool invoke(const Component* owner, const char* operation, const std::function<void()>& fn);
    void reportFault(const Component* owner, const std::string& operation, const std::string& what);

    // Behaviours in creation order (nulls where one was removed this frame).
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
    // Engine components that sample something each frame after the tweens (animation).
    void addTicking(Ticking* t);
    void removeTicking(Ticking* t);

private:
    friend class Node;
    friend class Component;
    struct Slot {
        std::unique_ptr<Node> node;
        uint32_t generation = 1;
    };

    void activationChanged(Node& root);
    void nodeActivationFlipped(Node& node);
    void refreshComponent(Component& c);
    void attachComponent(Node& node, Component& c);
    void destroyNow(Node& node);
    void removeComponentNow(Component& c);
    void flushDestroys();
    void physics();
    void updateBehaviours();
    void makeLive();

    WorldConfig config_;
    Log log_;
    Random random_;
    Instances instances_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Node*> roots_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Ticking*> ticking_;
    std::vector<NodeId> pendingDestroyNodes_;
    std::vector<std::pair<NodeId, uint64_t>> pendingDestroyComponents_;
    bool buildingScene_ = false;
    bool tearingDown_ = false;
    std::string pendingScene_;
    std::string activeScene_;
    uint64_t nextSerial_ = 1;

    double time_ = 0;
    float dt_ = 0;
    uint64_t frame_ = 0;
    uint64_t physicsSteps_ = 0;
    bool artArriving_ = false;
    bool screenHeld_ = false;

    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<PointerRouter> pointer_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Preferences> prefs_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<SceneRegistry> scenes_;
    std::unique_ptr<PictureBank> pictures_;
    std::unique_ptr<Texts> texts_;
    std::unique_ptr<Storage> files_;
    std::unique_ptr<ads::AdSdk> ads_;  // last: its callback thread stops first
};

// An engine component sampled every frame after the tweens.
class Ticking {
public:
    virtual ~Ticking() = default;
    virtual void tick(float dt) = 0;
};

// A component of kind `Base` that ticks while it is attached.
template <class Base>
class TickingComponent : public Base, public Ticking {
protected:
    void attached() override { this->world().addTicking(this); }
    void detached() override { this->world().removeTicking(this); }
};

}  // namespace engine
