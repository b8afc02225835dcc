/*
 * Plays the nail stages in two ways: by holding a tool on the live nail, and by working through
 * the sticker board one tap at a time. HoldToolOnNail hands the whole gesture to HoldOnNailTask,
 * which steers the finger frame by frame. DecorateNails and OpenEveryTab instead decide afresh at
 * each call, from where the bar and panels rest and from their own counters. Both wait for the bar
 * to be at rest and for kSettle since the last tap.
 */
#include "app/autoplay/nail_play.h"

#include <cmath>

#include "app/autoplay/tap_task.h"
#include "engine/inspect/object_path.h"
#include "engine/physics/box_trigger.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/pointer_router.h"

namespace app::autoplay {

namespace {

// Press the tool, bring it onto the nail at finger speed, and hold it there until the
// stage takes it back (it leaves the finger) or a long hold has passed.
class HoldOnNailTask : public Task {
public:
    HoldOnNailTask(engine::NodeId tool, std::string name, engine::Vec2 grab)
        : tool_(tool), name_(std::move(name)), finger_(grab) {}

    bool frame(engine::World& world, const SceneView&) override {
        engine::Node* tool = world.resolve(tool_);
        ++frames_;
        if (phase_ == Phase::Press) {
            queuePointer(world, engine::PointerPhase::Down, finger_);
            phase_ = Phase::Hold;
            return true;
        }
        if (phase_ == Phase::Done) return false;
        bool lost = !tool || !tool->activeInTree() || (tool->position().xy() - finger_).length() > kLostGrip;
        // The first three frames are not judged, which gives the tool time to come to the finger.
        // lostFrames_ is never reset, so lost frames add up even when they are not in a row; more
        // than eight end the hold, at the earliest in frame 12.
        if (frames_ > kProbeFrames && lost) ++lostFrames_;
        if (lostFrames_ > kLostGripFrames || frames_ > kLongest) {
            queuePointer(world, engine::PointerPhase::Up, finger_);
            phase_ = Phase::Done;
            return true;
        }
        if (engine::Node* nail = liveNail(world)) {
            engine::Vec2 step = nail->position().xy() - finger_;
            // Caps the move per frame without changing its direction: a nail 1.4 away gives a
            // factor of 0.25, so the finger moves 0.35 and arrives in the fourth frame.
            if (step.length() > kSpeed) step = step * (kSpeed / step.length());
            if (step.length() > 0) reached_ = true;
            finger_ = finger_ + step;
        }
        // Sent even when no nail is live; the finger then stays where it is, still pressed.
        queuePointer(world, engine::PointerPhase::Move, finger_);
        return true;
    }
    std::string describe() const override { return std::string(reached_ ? "hold " : "press ") + name_ + " on the nail"; }
    const std::string& subject() const override { return name_; }
    bool achievedSomething() const override { return reached_; }

    static constexpr float kSpeed = 0.35f;
    static constexpr int kProbeFrames = 3;
    static constexpr float kLostGrip = 1.5f;
    static constexpr int kLostGripFrames = 8;
    // Counted in frames, not game seconds: 720 calls of frame().
    static constexpr int kLongest = 12 * 60;

private:
    static engine::Node* liveNail(engine::World& world) {
        for (engine::Node* n : world.allNodes()) {
            auto* box = n->get<engine::BoxTrigger>();
            // The tag alone is not enough: the nail must be active with its trigger enabled, and
            // the first such node is taken.
            if (n->tag() == kNailTag && n->activeInTree() && box && box->enabled()) return n;
        }
        return nullptr;
    }

    enum class Phase { Press, Hold, Done };
    engine::NodeId tool_;
    std::string name_;
    engine::Vec2 finger_;
    Phase phase_ = Phase::Press;
    int frames_ = 0, lostFrames_ = 0;
    bool reached_ = false;
};

bool resting(engine::World& world, const engine::Node& node, const char* restName) {
    engine::Node* rest = world.findByName(restName);
    // At rest means close to the named marker and not tweening, so a panel that is just passing
    // the marker does not count.
    return rest && !world.tweens().isTweening(node) && (node.position() - rest->position()).length() < 0.01f;
}

// The button of `path`, if the bot sees it now.
const ButtonSight* seen(const SceneView& view, const std::string& path) {
    for (const ButtonSight& b : view.buttons)
        if (b.path == path) return &b;
    return nullptr;
}

// The name of the grid panel (a scroll view) that rests open, or "".
std::string openPanel(engine::World& world) {
    for (engine::Node* n : world.allNodes())
        if (n->activeInTree() && n->get<engine::ScrollView>() && resting(world, *n, kPanelRestName)) return n->name();
    return {};
}

std::unique_ptr<Task> tapButton(const ButtonSight& b, BotMemory& memory) {
    memory.tapped.insert(b.path);
    return std::make_unique<TapTask>(b.centre, b.path, b.handlers.empty() ? "" : "[" + b.handlers.front() + "]");
}

}  // namespace

std::unique_ptr<Task> HoldToolOnNail::next(engine::World& world, const SceneView& view, BotMemory&) {
    for (engine::NodeId id : view.pulsing) {
        engine::Node* tool = world.resolve(id);
        if (!tool) continue;
        bool nailTool = false;
        for (const char* name : kNailToolNames) nailTool = nailTool || tool->name() == name;
        if (!nailTool) continue;
        engine::Vec2 grab;
        // The tool itself must be what the pointer would grab at that point. If something else is
        // in front, the next pulsing object is looked at.
        if (!triggerCentre(*tool, grab) || !onScreen(world, grab) || world.pointer().triggerObjectAt(grab) != tool)
            continue;
        return std::make_unique<HoldOnNailTask>(id, engine::addressOf(*tool), grab);
    }
    return nullptr;
}

std::unique_ptr<Task> DecorateNails::next(engine::World& world, const SceneView& view, BotMemory& memory) {
    engine::Node* bar = world.findByName(kTabBarName);
    engine::Node* tick = world.findByName(kTickName);
    if (!bar || !tick || !bar->activeInTree()) return nullptr;
    // The board's buttons are this strategy's to tap, in its order, not one each.
    for (const ButtonSight& b : view.buttons)
        for (const char* handler : kBoardHandlers)
            if (!b.handlers.empty() && b.handlers.front().rfind(handler, 0) == 0) memory.tapped.insert(b.path);
    // The board's buttons are marked before this wait, so TapOfferedButton leaves them alone while
    // the bar is still sliding.
    if (!resting(world, *bar, kTabBarRestName)) return nullptr;
    if (view.time - lastTap_ < kSettle) return nullptr;
    const ButtonSight* tickSeen = seen(view, engine::addressOf(*tick));
    // The tick closes the nail: it clears stickered_ and raises nailsDone_, which selects the next
    // grid and sticker. If the tick is not in view, control goes on below, and with the panel open
    // the sticker is tapped again.
    if (stickered_ && tickSeen) {
        stickered_ = false;
        ++nailsDone_;
        lastTap_ = view.time;
        return tapButton(*tickSeen, memory);
    }
    // nailsDone_ of 0, 1, 2, 3 gives grids 2, 3, 4 and 2 again. The same number names both the tab
    // and, after "grid", its panel.
    std::string grid = std::to_string(2 + nailsDone_ % 3);
    engine::Node* panel = world.findByName("grid" + grid);
    // The tab is tapped until its panel is the one found resting open; only then is a sticker
    // chosen.
    if (!panel || openPanel(world) != panel->name()) {
        engine::Node* tab = bar->findChild(grid);
        const ButtonSight* b = tab ? seen(view, engine::addressOf(*tab)) : nullptr;
        if (!b) return nullptr;
        lastTap_ = view.time;
        return tapButton(*b, memory);
    }
    engine::Node& items = panel->child(0).child(0);
    if (items.childCount() == 0) return nullptr;
    // The remainder keeps the index within the list: with five items and nailsDone_ at 7, this is
    // item 2 of grid3. The empty list is ruled out above, as the remainder by zero would be
    // undefined.
    engine::Node& item = items.child(size_t(nailsDone_) % items.childCount());
    const ButtonSight* b = seen(view, engine::addressOf(item));
    if (!b) return nullptr;
    stickered_ = true;
    lastTap_ = view.time;
    return tapButton(*b, memory);
}

std::unique_ptr<Task> OpenEveryTab::next(engine::World& world, const SceneView& view, BotMemory& memory) {
    engine::Node* bar = world.findByName(kTabBarName);
    if (!bar || !bar->activeInTree() || !resting(world, *bar, kTabBarRestName)) return nullptr;
    tabCount_ = bar->childCount();
    // A tab counts as opened only once its panel is seen at rest: tab "2" needs "grid2". This
    // comes before the pause, so a panel is noted as soon as it rests, and a tab whose panel did
    // not come is tapped again later.
    if (!tapped_.empty() && openPanel(world) == "grid" + tapped_) opened_.insert(tapped_);
    if (view.time - lastTap_ < DecorateNails::kSettle) return nullptr;
    for (engine::Node* tab : bar->children()) {
        if (opened_.count(tab->name())) continue;
        const ButtonSight* b = seen(view, engine::addressOf(*tab));
        // A tab that is out of view is waited for, not skipped, so the tabs are opened in the
        // bar's order.
        if (!b) return nullptr;
        tapped_ = tab->name();
        lastTap_ = view.time;
        return tapButton(*b, memory);
    }
    return nullptr;
}

bool EveryTabOpenedGoal::reached(const SceneView&, const BotMemory&) const {
    // tabCount() is 0 until the bar has been seen at rest; without the first test, 0 >= 0 would
    // win the level at once.
    return tabs_.tabCount() > 0 && tabs_.opened().size() >= tabs_.tabCount();
}

}  // namespace app::autoplay
