/*
 * Plays scenes with seeded random input and stops at the first finding: an unknown scene, a fault
 * in the log, a frame over the time limit, or a stretch with nothing to tap. Each event observes
 * the scene, picks an action by a dice roll, notes it in the trail and then runs one or more
 * frames, where the findings from log and clock are made. A finding is stored in the outcome and
 * travels back as false through frame and event to runMonkey, which ends the run. Events are noted
 * before their frames, so that a crash report includes the event that led to it.
 */
#include "app/monkey/monkey.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/autoplay/scene_view.h"
#include "app/monkey/event_trail.h"
#include "engine/core/behaviour.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/inspect/fields.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"

namespace app::monkey {

namespace {

using autoplay::SceneView;
using Clock = std::chrono::steady_clock;

constexpr const char* kFaultPrefix = "scene fault: ";
constexpr int kLongestWait = 30;  // frames in one waiting event
// The banner strip is the ad network's, not the game's: with nothing else to tap, the
// game is frozen to a child.
constexpr const char* kBannerRoot = "AdBanner";

// A path that begins with the banner's root does not count, so a scene showing only the banner is
// treated as having no button.
bool gameButtonShown(const SceneView& view) {
    return std::any_of(view.buttons.begin(), view.buttons.end(),
                       [](const autoplay::ButtonSight& b) { return b.path.rfind(kBannerRoot, 0) != 0; });
}

// A pulsing tool is armed unless its script says it ignores the finger (isStop).
bool armedTool(engine::World& world, const SceneView& view) {
    for (engine::NodeId id : view.pulsing) {
        engine::Node* node = world.resolve(id);
        // An id may no longer resolve to a node; such a tool is passed over.
        if (!node) continue;
        bool stopped = false;
        for (engine::Behaviour* script : node->getAll<engine::Behaviour>()) {
            engine::FieldList fields;
            script->fields(fields);
            const engine::FieldValue* isStop = fields.find("isStop");
            // One script with a true isStop is enough to rule the tool out; a tool without such a
            // field counts as armed.
            stopped = stopped || (isStop && isStop->kind == engine::FieldValue::Kind::Bool && isStop->boolean);
        }
        if (!stopped) return true;
    }
    return false;
}

class Monkey {
public:
    // Config and outcome are held by reference and must outlive the monkey; the step is fixed, so
    // game time does not depend on how fast frames run.
    Monkey(Game& game, const MonkeyConfig& config, MonkeyOutcome& out)
        : game_(game), world_(game.world()), config_(config), out_(out), random_(config.seed),
          dt_(1.0f / float(game.options().fps)) {}

    bool start(const std::string& scene) {
        home_ = scene;
        // Lifts a finger still held from before, so the monkey's own state starts the scene with
        // nothing pressed.
        release();
        if (!world_.loadSceneNow(scene)) return find("unknown scene \"" + scene + "\"");
        quietSince_ = world_.time();
        note("load " + scene);
        return true;
    }

    // One event and its frames; false once something was found.
    bool event() {
        SceneView view = autoplay::observe(world_);
        const double now = world_.time();
        if (gameButtonShown(view) || armedTool(world_, view)) quietSince_ = now;
        // Updated before the limit is tested, so the figure includes the quiet stretch that ends a
        // run. With the last button seen at 12 s and now at 15 s, it is at least 3.
        out_.longestQuietSeconds = std::max(out_.longestQuietSeconds, now - quietSince_);
        if (now - quietSince_ >= config_.freezeSeconds) {
            char what[160];
            std::snprintf(what, sizeof what, "freeze: no shown button and no armed tool in \"%s\" for %.1f s of game time",
                          world_.activeScene().c_str(), now - quietSince_);
            return find(what);
        }
        ++out_.events;
        int frames = 1;
        if (held_) {
            // The upper bound of range is exclusive, so the roll is 0 to 99: 30 in 100 drag to a
            // target, 25 wander, 30 release and 15 wait.
            int roll = random_.range(0, 100);
            if (roll < 55) {
                engine::Vec2 to = roll < 30 ? target(view) : wander();
                queue(engine::PointerPhase::Move, to);
                note("drag to " + at(to));
            } else if (roll < 85) {
                queue(engine::PointerPhase::Up, finger_);
                held_ = false;
                note("release at " + at(finger_));
            } else {
                frames = random_.range(1, kLongestWait + 1);
                note("wait " + std::to_string(frames) + " frames, holding");
            }
        } else {
            int roll = random_.range(0, 100);
            // Without buttons, rolls under 20 fall through to the press, which then takes 60 in
            // 100 instead of 40. The back key has 2 and waiting the other 38.
            if (roll < 20 && !view.buttons.empty()) {
                const auto& button = view.buttons[size_t(random_.range(0, int(view.buttons.size())))];
                // Only the id is kept here; the click itself is made at the start of the next
                // frame, after the event has been noted.
                clickId_ = button.id;
                note("click " + button.path);
            } else if (roll < 60) {
                engine::Vec2 to = target(view);
                queue(engine::PointerPhase::Down, to);
                held_ = true;
                note("press at " + at(to));
            } else if (roll < 62) {
                world_.input().queueBackKey();
                note("back key");
            } else {
                frames = random_.range(1, kLongestWait + 1);
                note("wait " + std::to_string(frames) + " frames");
            }
        }
        // Every frame of a wait is checked, so a fault in the middle of it ends the event at once.
        for (int i = 0; i < frames; ++i)
            if (!frame()) return false;
        return true;
    }

private:
    std::string at(engine::Vec2 p) const {
        char text[48];
        std::snprintf(text, sizeof text, "(%.2f, %.2f)", p.x, p.y);
        return text;
    }

    float jitter(float size) { return random_.range(-size, size); }

    // Anywhere on screen.
    engine::Vec2 anywhere() {
        engine::Camera& camera = world_.camera();
        engine::Vec2 c = camera.centre();
        return {c.x + jitter(camera.halfWidth()), c.y + jitter(camera.viewHalfHeight())};
    }

    // Where a child's finger goes: often what invites a tap, sometimes anywhere.
    engine::Vec2 target(const SceneView& view) {
        // A kind that is absent passes its share on to the next one: with no buttons, a roll of 10
        // goes to a pulsing tool, and with no tools either, to a trigger. Rolls of 70 and above go
        // anywhere.
        int roll = random_.range(0, 100);
        if (roll < 25 && !view.buttons.empty()) {
            const auto& b = view.buttons[size_t(random_.range(0, int(view.buttons.size())))];
            return {b.centre.x + jitter(0.3f), b.centre.y + jitter(0.3f)};
        }
        if (roll < 50 && !view.pulsing.empty()) {
            engine::Node* node = world_.resolve(view.pulsing[size_t(random_.range(0, int(view.pulsing.size())))]);
            engine::Vec2 centre;
            // A tool that is gone or has no trigger centre falls through to the triggers below.
            if (node && autoplay::triggerCentre(*node, centre)) return {centre.x + jitter(0.2f), centre.y + jitter(0.2f)};
        }
        if (roll < 70 && !view.triggers.empty()) {
            const auto& t = view.triggers[size_t(random_.range(0, int(view.triggers.size())))];
            // The jitter is bounded by the half extents, so the point stays within the trigger's
            // box.
            return {t.centre.x + jitter(t.halfExtents.x), t.centre.y + jitter(t.halfExtents.y)};
        }
        return anywhere();
    }

    // A finger moving on from where it is, now and then far.
    engine::Vec2 wander() {
        if (random_.range(0, 10) == 0) return anywhere();
        return {finger_.x + jitter(1.5f), finger_.y + jitter(1.5f)};
    }

    void queue(engine::PointerPhase phase, engine::Vec2 to) {
        // The finger is remembered in world units and converted with the camera as it is now, so a
        // later release aims at the same place in the world even if the camera has moved.
        finger_ = to;
        world_.input().queuePointer(phase, world_.camera().worldToScreen({to.x, to.y, 0}));
    }

    void release() {
        if (held_) queue(engine::PointerPhase::Up, finger_);
        held_ = false;
    }

    bool frame() {
        if (clickId_) {
            engine::Node* node = world_.resolve(clickId_);
            auto* button = node ? node->get<engine::Button>() : nullptr;
            // The button is looked up again and must still be active and interactable; otherwise
            // the click is dropped without a finding.
            if (button && button->isActiveAndEnabled() && button->interactable) world_.pointer().click(*button);
            clickId_ = {};
        }
        // Measures real time, drawing included. These figures vary between runs and stay out of
        // the trail, and so out of its digest.
        Clock::time_point begin = Clock::now();
        game_.runOneFrame(dt_);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        if (ms > out_.slowestFrameMs) {
            out_.slowestFrameMs = ms;
            // The trail cannot be empty here, because loading a scene and each kind of event write
            // a line before a frame runs.
            out_.slowestFrameAt = EventTrail::lines().back();
        }
        // Faults logged while the scene loaded also surface here, at the first frame after it. The
        // first one that contains none of the allowed texts is reported, ahead of a slow frame.
        for (const std::string& line : world_.log().drain()) {
            if (line.rfind(kFaultPrefix, 0) != 0) continue;
            bool allowed = std::any_of(config_.allowedFaults.begin(), config_.allowedFaults.end(),
                                       [&](const std::string& a) { return line.find(a) != std::string::npos; });
            if (!allowed) return find(line);
        }
        // A limit of zero or less turns this check off.
        if (config_.maxFrameMs > 0 && ms > config_.maxFrameMs) {
            char what[96];
            std::snprintf(what, sizeof what, "slow frame: %.1f ms (the limit is %.1f ms)", ms, config_.maxFrameMs);
            return find(what);
        }
        if (world_.platform().quitRequested()) {
            // The child left through the exit dialog; a new game starts in the scene
            // this part of the run is about.
            world_.platform().cancelQuit();
            ++out_.restarts;
            // An event that was waiting carries on with its remaining frames in the reloaded
            // scene.
            return start(home_);
        }
        return true;
    }

    void note(const std::string& what) {
        // The head holds the event number and the game time, both repeatable, so equal runs
        // produce equal lines.
        char head[48];
        std::snprintf(head, sizeof head, "#%lld %.2fs ", out_.events, world_.time());
        EventTrail::record(head + world_.activeScene() + " " + what);
    }

    bool find(const std::string& what) {
        out_.found = true;
        out_.finding = what;
        // Always false, so that callers can record a finding and stop in one return statement.
        return false;
    }

    Game& game_;
    engine::World& world_;
    const MonkeyConfig& config_;
    MonkeyOutcome& out_;
    engine::Random random_;
    const float dt_;
    bool held_ = false;
    engine::Vec2 finger_{};
    engine::NodeId clickId_{};
    double quietSince_ = 0;
    std::string home_;
};

}  // namespace

MonkeyOutcome runMonkey(Game& game, const MonkeyConfig& config, const std::function<void(const std::string&)>& progress) {
    MonkeyOutcome out;
    EventTrail::reset();
    Monkey monkey(game, config, out);
    const long long count = static_cast<long long>(config.scenes.size());
    for (long long i = 0; i < count && !out.found; ++i) {
        const std::string& scene = config.scenes[size_t(i)];
        // The remainder goes to the first scenes, one event each: 10 events over 3 scenes are
        // shared as 4, 3 and 3. An empty scene list never gets here, so there is no division by
        // zero.
        const long long share = config.events / count + (i < config.events % count ? 1 : 0);
        // Set before the scene loads, so that a crash during loading is reported under the right
        // scene.
        EventTrail::setRun("seed " + std::to_string(config.seed) + ", scene " + scene);
        if (progress) progress(scene);
        if (!monkey.start(scene)) break;
        for (long long k = 0; k < share; ++k)
            if (!monkey.event()) break;
    }
    // The scene active at the end may differ from the one started, since play can lead elsewhere.
    out.scene = game.world().activeScene();
    out.lastEvents = EventTrail::lines();
    out.digest = EventTrail::digest();
    return out;
}

}  // namespace app::monkey
