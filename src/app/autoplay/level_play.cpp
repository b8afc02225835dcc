#include "app/autoplay/level_play.h"

#include "app/autoplay/tap_task.h"
#include "app/autoplay/tool_task.h"
#include "engine/inspect/object_path.h"
#include "engine/ui/pointer_router.h"

namespace app::autoplay {

namespace {

// The ad display's buttons (engine/ads): the bot closes full-screen ads and taps no ad.
constexpr const char* kAdHandlers = "ads.";
// This also begins with kAdHandlers, so isAd() covers the close button and only CloseAd taps it.
constexpr const char* kCloseAdHandler = "ads.fullScreen.close";

// The exit dialog's yes ends the game: a bot that plays to the end never taps it.
constexpr const char* kQuitHandler = "ExitPanel.ExitApplication";

bool isAd(const ButtonSight& b) {
    for (const std::string& h : b.handlers)
        if (h.rfind(kAdHandlers, 0) == 0) return true;
    return false;
}

bool quits(const ButtonSight& b) {
    for (const std::string& h : b.handlers)
        if (h.rfind(kQuitHandler, 0) == 0) return true;
    return false;
}

std::unique_ptr<Task> tap(const ButtonSight& b, BotMemory& memory) {
    memory.tapped.insert(b.path);
    return std::make_unique<TapTask>(b.centre, b.path, b.handlers.empty() ? "" : "[" + b.handlers.front() + "]");
}

// A press on `node` as a finger makes it: at its trigger, and only if that is what the
// pointer would press there (nothing in front, no button over it).
std::unique_ptr<Task> pressObject(engine::World& world, engine::Node& node, BotMemory& memory) {
    engine::Vec2 grab;
    // A node without a live trigger is tried at its own position, where another trigger may take
    // the press.
    if (!triggerCentre(node, grab)) grab = node.position().xy();
    if (!onScreen(world, grab) || world.pointer().buttonAt(grab)) return nullptr;
    engine::Node* pressed = world.pointer().triggerObjectAt(grab);
    if (!pressed) return nullptr;
    // The task and the fruitless check use the trigger the pointer finds, which need not be `node`
    // itself.
    std::string path = engine::addressOf(*pressed);
    if (memory.fruitless.count(path)) return nullptr;
    return std::make_unique<ToolTask>(pressed->id(), path, grab, memory);
}

}  // namespace

std::unique_ptr<Task> CloseAd::next(engine::World&, const SceneView& view, BotMemory& memory) {
    if (const ButtonSight* close = view.buttonWithHandler(kCloseAdHandler)) return tap(*close, memory);
    return nullptr;
}

std::unique_ptr<Task> TapPulsingButton::next(engine::World&, const SceneView& view, BotMemory& memory) {
    for (const ButtonSight& b : view.buttons)
        if (b.pulsing && !isAd(b) && !memory.fruitless.count(b.path)) return tap(b, memory);
    return nullptr;
}

std::unique_ptr<Task> UsePulsingObject::next(engine::World& world, const SceneView& view, BotMemory& memory) {
    for (engine::NodeId id : view.pulsing) {
        engine::Node* node = world.resolve(id);
        if (!node) continue;
        // An object that is covered, off screen or fruitless does not end the search; the next
        // pulsing one is tried.
        if (auto task = pressObject(world, *node, memory)) return task;
    }
    return nullptr;
}

std::unique_ptr<Task> TapOfferedButton::next(engine::World&, const SceneView& view, BotMemory& memory) {
    for (const ButtonSight& b : view.buttons)
        if (!isAd(b) && !quits(b) && !memory.buttonsOnArrival.count(b.path) && !memory.tapped.count(b.path))
            return tap(b, memory);
    return nullptr;
}

std::unique_ptr<Task> ReuseLastTool::next(engine::World& world, const SceneView&, BotMemory& memory) {
    engine::Node* tool = world.resolve(memory.lastTool);
    if (!tool || !tool->activeInTree()) return nullptr;
    // The same checks apply as for a pulsing object, so a last tool that is listed as fruitless is
    // not pressed again.
    return pressObject(world, *tool, memory);
}

}  // namespace app::autoplay
