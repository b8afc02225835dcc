#include "app/monkey/monkey.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/autoplay/bot.h"
#include "app/autoplay/hair_spa_play.h"
#include "app/autoplay/playbook.h"
#include "app/autoplay/scene_view.h"
#include "app/monkey/event_trail.h"
#include "app/monkey/keep_at_it.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"
#include "game/level/level_core.h"

namespace app::monkey {

namespace {

using autoplay::SceneView;
using Clock = std::chrono::steady_clock;

constexpr const char* kFaultPrefix = "scene fault: ";
constexpr int kLongestWait = 30;  // frames in one waiting event
// The banner strip is the ad network's, not the game's: with nothing else to tap, the
// game is frozen to a child.
constexpr const char* kBannerRoot = "AdBanner";

// The ways out of a level and of the game, by their buttons' handlers: a child finds
// them now and then, not once every few seconds.
constexpr const char* kWaysOut[] = {"LevelHome.Open", "LevelHome.Yes", "ExitPanel.ExitApplication"};
constexpr const char* kStayHandler = "ExitPanel.No";
constexpr int kLeaveOdds = 60;  // one in this many picks of a way out is kept
// One in this many events with an armed tool held starts keeping at it (keep_at_it.h).
constexpr int kKeepOdds = 3;
constexpr double kBotSeconds = 600;  // game time the bot may take to reach a stage
constexpr int kBotAttempts = 3;

bool wayOut(const autoplay::ButtonSight& b) {
    for (const std::string& h : b.handlers)
        for (const char* out : kWaysOut)
            if (h.find(out) != std::string::npos) return true;
    return false;
}

// Where a run starts: a scene as it loads, or a stage of it the bot played up to.
struct RunStart {
    std::string scene;
    std::string stage;  // "" as the scene loads
    bool reachable = true;
    bool begun = false;
    double quiet = 0;  // game seconds with nothing to tap at the end of its last run
};

// A path that begins with the banner's root does not count, so a scene showing only the banner is
// treated as having no button.
bool gameButtonShown(const SceneView& view) {
    return std::any_of(view.buttons.begin(), view.buttons.end(),
                       [](const autoplay::ButtonSight& b) { return b.path.rfind(kBannerRoot, 0) != 0; });
}

// A pulsing tool is armed unless its script says it ignores the finger (isStop).
bool armedTool(engine::World& world, const SceneView& view) {
    for (engine::NodeId id : view.pulsing)
        if (engine::Node* node = world.resolve(id); node && !KeepAtIt::toolState(*node).stopped) return true;
    return false;
}

class Monkey {
public:
    Monkey(Game& game, const MonkeyConfig& config, MonkeyOutcome& out)
        : game_(game), world_(game.world()), config_(config), out_(out), random_(config.seed),
          dt_(1.0f / float(game.options().fps)) {}
    // The level's watch points at this monkey: it must not outlive it.
    ~Monkey() {
        if (game::LevelCore* level = levelCore()) level->watchStages({});
    }

    bool start(const std::string& scene) {
        home_ = scene;
        release();
        if (!world_.loadSceneNow(scene)) return find("unknown scene \"" + scene + "\"");
        arrived();
        quietSince_ = world_.time();
        note("load " + scene);
        return true;
    }

    // Loads the start's scene and, for a stage, lets the bot play up to it, trying again
    // from the scene's start when the bot gets stuck (the game's own randomness differs
    // each time). False when something was found on the way; `run.reachable` turns
    // false when the bot never got there (the run then goes on from where it stopped).
    bool startAt(RunStart& run) {
        std::string why;
        for (int attempt = 0; attempt < kBotAttempts; ++attempt) {
            if (!start(run.scene)) return false;
            if (run.stage.empty() || botTo(run.stage, why)) {
                if (!run.stage.empty()) out_.coverage.handOver(run.stage);
                return true;
            }
            if (out_.found) return false;
        }
        run.reachable = false;
        out_.unreached.push_back(run.scene + " " + run.stage + " (" + why + ")");
        return true;
    }

    // The bot plays the scene loaded until `stage` begins; false, with the bot's reason,
    // when it does not (or something was found).
    bool botTo(const std::string& stage, std::string& why) {
        if (!answerNo()) return false;
        botTarget_ = stage;
        botReached_ = false;
        autoplay::Playbook book = autoplay::playbookFor(world_);
        book.goal = std::make_unique<Flagged>(botReached_, found(), stage);
        // The bot's clock is the world's, which runs on over every run before this one.
        autoplay::BotConfig bot{.fps = game_.options().fps, .timeLimit = world_.time() + kBotSeconds,
                                .step = [this](float dt) { game_.runOneFrame(dt); }};
        autoplay::Bot player(world_, std::move(book), bot, [](const std::string&) {});
        player.watchFrames([&] {
            if (!checkLog()) return;
            noticeScene();
            watchLevel();
        });
        autoplay::BotOutcome played = player.run();
        botTarget_.clear();
        const bool reached = botReached_;
        if (out_.found) return false;
        release();
        quietSince_ = world_.time();
        why = played.reason;
        if (reached) note("the bot hands over at " + stage);
        return reached;
    }

    // The exit dialog outlives scenes: one the run before left open is answered no
    // before the bot plays. False once something was found.
    bool answerNo() {
        SceneView view = autoplay::observe(world_);
        const autoplay::ButtonSight* no = view.buttonWithHandler(kStayHandler);
        if (!no) return true;
        clickId_ = no->id;
        return frame();
    }

    // The stages of `scene` as its level lists them (none for a menu), and its opening,
    // entered as the scene loads, so that no run needs the bot for it.
    std::vector<std::string> stagesOf(const std::string& scene, std::string& opening) {
        if (!world_.loadSceneNow(scene)) return {};
        game::LevelCore* level = levelCore();
        if (!level) return {};
        opening = level->levelPlan.openingStage();
        return level->stages();
    }

    // A start's runs are short: a stretch with nothing to tap that ended one goes on in
    // the next run of the same start, so a scene that freezes still shows it.
    double quietFor() const { return world_.time() - quietSince_; }
    void carryQuiet(double seconds) { quietSince_ = world_.time() - seconds; }

    // One event and its frames; false once something was found.
    bool event() {
        SceneView view = autoplay::observe(world_);
        if (view.levelUpShown && !levelUpSeen_) out_.coverage.levelUp();
        levelUpSeen_ = view.levelUpShown;
        const double now = world_.time();
        if (gameButtonShown(view) || armedTool(world_, view)) quietSince_ = now;
        out_.longestQuietSeconds = std::max(out_.longestQuietSeconds, now - quietSince_);
        if (now - quietSince_ >= config_.freezeSeconds) {
            char what[160];
            std::snprintf(what, sizeof what, "freeze: no shown button and no armed tool in \"%s\" for %.1f s of game time",
                          world_.activeScene().c_str(), now - quietSince_);
            return find(what);
        }
        ++out_.events;
        int frames = 1;
        if (held_ && keepAtIt(view, now, frames)) {
            // One move of the patient gesture, with its frames.
        } else if (held_) {
            // A tool held while a stage has points to rub is rubbed over them for a while
            // before letting go, as a child rubs where the foam shows.
            const bool rubbing = rubPoint(view, rubAt_);
            int roll = random_.range(0, rubbing ? 200 : 100);
            if (roll >= 100) {
                queue(engine::PointerPhase::Move, rubAt_);
                note("rub at " + at(rubAt_));
            } else if (roll < 55) {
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
            const autoplay::ButtonSight* button = roll < 20 ? pickButton(view) : nullptr;
            if (button) {
                clickId_ = button->id;
                note("click " + button->path);
            } else if (roll < 60) {
                engine::Vec2 to = target(view);
                keep_.pressing(view);
                queue(engine::PointerPhase::Down, to);
                held_ = true;
                note("press at " + at(to));
            } else if (roll < 62 && random_.range(0, kLeaveOdds) == 0) {
                world_.input().queueBackKey();
                note("back key");
            } else {
                frames = random_.range(1, kLongestWait + 1);
                note("wait " + std::to_string(frames) + " frames");
            }
        }
        for (int i = 0; i < frames; ++i)
            if (!frame()) return false;
        return true;
    }

private:
    // Holding a tool the stage armed, the monkey now and then keeps at it for a while:
    // true when this event was one of its moves (and `frames` how long it lasts).
    bool keepAtIt(const SceneView& view, double now, int& frames) {
        engine::Node* tool = KeepAtIt::armedHeld(world_);
        if (!tool) {
            keep_.end();
            return false;
        }
        if (!keep_.active(now) && random_.range(0, kKeepOdds) == 0) keep_.begin(now, random_);
        if (!keep_.active(now)) return false;
        engine::Vec2 to = keep_.next(world_, view, *tool, finger_, random_);
        queue(engine::PointerPhase::Move, to);
        frames = random_.range(KeepAtIt::kFewestFrames, KeepAtIt::kMostFrames + 1);
        note("keep at it at " + at(to) + " for " + std::to_string(frames) + " frames");
        return true;
    }

    std::string at(engine::Vec2 p) const {
        char text[48];
        std::snprintf(text, sizeof text, "(%.2f, %.2f)", p.x, p.y);
        return text;
    }

    float jitter(float size) { return random_.range(-size, size); }

    // A shown button at random; a way out is kept only once in kLeaveOdds picks.
    const autoplay::ButtonSight* pickButton(const SceneView& view) {
        if (view.buttons.empty()) return nullptr;
        const auto& b = view.buttons[size_t(random_.range(0, int(view.buttons.size())))];
        if (wayOut(b) && random_.range(0, kLeaveOdds) != 0) return nullptr;
        return &b;
    }

    // The level controller of the scene, or null in a menu; found again after a load.
    game::LevelCore* levelCore() {
        if (engine::Node* node = world_.resolve(levelNode_))
            if (auto* level = node->get<game::LevelCore>()) return level;
        game::LevelCore* level = autoplay::findScript<game::LevelCore>(world_);
        levelNode_ = level ? level->node().id() : engine::NodeId{};
        return level;
    }

    // Has the level controller, once it lives, tell every stage step to onStep.
    void watchLevel() {
        if (!levelScene_) return;
        game::LevelCore* level = levelCore();
        if (!level) levelScene_ = false;
        if (!level || levelNode_ == watchedNode_) return;
        watchedNode_ = levelNode_;
        level->watchStages([this](const std::string& step) { onStep(step); });
    }

    void onStep(const std::string& step) {
        if (botTarget_.empty()) out_.coverage.steps({step});
        else botReached_ = botReached_ || step == botTarget_;
    }

    void arrived() {
        scene_ = world_.activeScene();
        levelNode_ = {};
        watchedNode_ = {};
        levelScene_ = levelCore() != nullptr;
        levelUpSeen_ = false;
        out_.coverage.arrive(scene_);
        watchLevel();
    }

    // The game's own navigation (a level's next button, a menu) loaded another scene.
    void noticeScene() {
        if (world_.activeScene() != scene_) arrived();
    }

    // False once a scene fault not allowed was logged.
    bool checkLog() {
        for (const std::string& line : world_.log().drain()) {
            if (line.rfind(kFaultPrefix, 0) != 0) continue;
            bool allowed = std::any_of(config_.allowedFaults.begin(), config_.allowedFaults.end(),
                                       [&](const std::string& a) { return line.find(a) != std::string::npos; });
            if (!allowed) return find(line);
        }
        return true;
    }

    const bool& found() const { return out_.found; }

    // The bot's goal while it plays up to a stage: the stage entered, or a finding.
    class Flagged : public autoplay::Goal {
    public:
        Flagged(const bool& reached, const bool& found, std::string stage)
            : reached_(reached), found_(found), stage_(std::move(stage)) {}
        bool reached(const SceneView&, const autoplay::BotMemory&) const override { return reached_ || found_; }
        std::string describe() const override { return "\"" + stage_ + "\" has begun"; }

    private:
        const bool& reached_;
        const bool& found_;
        std::string stage_;
    };

    // Anywhere on screen.
    engine::Vec2 anywhere() {
        engine::Camera& camera = world_.camera();
        engine::Vec2 c = camera.centre();
        return {c.x + jitter(camera.halfWidth()), c.y + jitter(camera.viewHalfHeight())};
    }

    // Where a child's finger goes: often what invites a tap, sometimes anywhere; always
    // on the screen, which is all a finger can reach.
    engine::Vec2 target(const SceneView& view) {
        engine::Vec2 to = aim(view);
        return autoplay::onScreen(world_, to) ? to : anywhere();
    }

    engine::Vec2 aim(const SceneView& view) {
        int roll = random_.range(0, 100);
        if (const autoplay::ButtonSight* b = roll < 25 ? pickButton(view) : nullptr)
            return {b->centre.x + jitter(0.3f), b->centre.y + jitter(0.3f)};
        if (roll < 50 && !view.pulsing.empty()) {
            engine::Node* node = world_.resolve(view.pulsing[size_t(random_.range(0, int(view.pulsing.size())))]);
            engine::Vec2 centre;
            if (node && autoplay::triggerCentre(*node, centre)) return {centre.x + jitter(0.2f), centre.y + jitter(0.2f)};
        }
        // Where the hand indicator points, as a child follows it with her finger.
        if (engine::Node* hand = roll < 60 ? world_.findByName(autoplay::kHandIndicatorName) : nullptr;
            hand && hand->activeInTree())
            return {hand->position().x + jitter(0.2f), hand->position().y + jitter(0.2f)};
        if (roll < 70 && !view.triggers.empty()) {
            const auto& t = view.triggers[size_t(random_.range(0, int(view.triggers.size())))];
            return {t.centre.x + jitter(t.halfExtents.x), t.centre.y + jitter(t.halfExtents.y)};
        }
        return anywhere();
    }

    // A live coverage point on screen, somewhere over it; false when there is none.
    bool rubPoint(const SceneView& view, engine::Vec2& to) {
        std::vector<const autoplay::TriggerSight*> points;
        for (const autoplay::TriggerSight& t : view.triggers)
            if (t.coverage && autoplay::onScreen(world_, t.centre)) points.push_back(&t);
        if (points.empty()) return false;
        const autoplay::TriggerSight& p = *points[size_t(random_.range(0, int(points.size())))];
        to = {p.centre.x + jitter(p.halfExtents.x), p.centre.y + jitter(p.halfExtents.y)};
        return true;
    }

    // A finger moving on from where it is, now and then far, stopped by the screen's edge.
    engine::Vec2 wander() {
        if (random_.range(0, 10) == 0) return anywhere();
        engine::Camera& camera = world_.camera();
        engine::Vec2 c = camera.centre();
        const float w = camera.halfWidth(), h = camera.viewHalfHeight();
        return {std::clamp(finger_.x + jitter(1.5f), c.x - w, c.x + w), std::clamp(finger_.y + jitter(1.5f), c.y - h, c.y + h)};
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
            if (button && button->isActiveAndEnabled() && button->interactable) world_.pointer().click(*button);
            clickId_ = {};
        }
        Clock::time_point begin = Clock::now();
        game_.runOneFrame(dt_);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        if (ms > out_.slowestFrameMs) {
            out_.slowestFrameMs = ms;
            out_.slowestFrameAt = EventTrail::lines().back();
        }
        if (!checkLog()) return false;
        noticeScene();
        watchLevel();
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
    engine::Vec2 rubAt_{};
    engine::NodeId clickId_{};
    KeepAtIt keep_;
    double quietSince_ = 0;
    std::string home_;
    std::string scene_;            // the scene the coverage was last told of
    engine::NodeId levelNode_{};   // the level controller's node, while it lives
    engine::NodeId watchedNode_{}; // the level controller that tells onStep its steps
    bool levelScene_ = false;      // the scene has a level controller
    std::string botTarget_;        // while the bot plays up to this stage
    bool botReached_ = false;
    bool levelUpSeen_ = false;
};

}  // namespace

MonkeyOutcome runMonkey(Game& game, const MonkeyConfig& config, const std::function<void(const std::string&)>& progress) {
    MonkeyOutcome out;
    EventTrail::reset();
    Monkey monkey(game, config, out);
    std::vector<RunStart> starts;
    for (const std::string& scene : config.scenes) {
        starts.push_back({.scene = scene});
        std::string opening;
        std::vector<std::string> stages = monkey.stagesOf(scene, opening);
        if (stages.empty()) continue;
        out.coverage.addLevel(scene, stages);
        for (const std::string& stage : stages)
            if (stage != opening) starts.push_back({.scene = scene, .stage = stage});
    }
    if (starts.empty()) return out;
    const long long count = static_cast<long long>(starts.size());
    // One start plays on without a reload; several take turns.
    const long long perRun =
        count == 1 ? config.events : std::max(1LL, std::min(config.runEvents, config.events / count));
    long long left = config.events;
    for (size_t i = 0; left > 0 && !out.found; i = (i + 1) % starts.size()) {
        RunStart& run = starts[i];
        if (!run.reachable) continue;
        const std::string name = run.stage.empty() ? run.scene : run.scene + " at " + run.stage;
        EventTrail::setRun("seed " + std::to_string(config.seed) + ", scene " + name);
        if (progress && !run.begun) progress(name);
        run.begun = true;
        if (!monkey.startAt(run)) break;
        monkey.carryQuiet(run.quiet);
        const long long share = std::min(perRun, left);
        left -= share;
        for (long long k = 0; k < share; ++k)
            if (!monkey.event()) break;
        run.quiet = monkey.quietFor();
    }
    out.scene = game.world().activeScene();
    out.lastEvents = EventTrail::lines();
    out.digest = EventTrail::digest();
    return out;
}

}  // namespace app::monkey
