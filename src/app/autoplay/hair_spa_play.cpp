/*
 * Adds a strategy and a goal for the bot. The strategy holds the finger where the game's hand
 * indicator points, and the goal is reached once the page arrows are among the visible triggers.
 */
#include "app/autoplay/hair_spa_play.h"

#include "app/autoplay/hold_task.h"
#include "engine/inspect/object_path.h"
#include "engine/ui/pointer_router.h"

namespace app::autoplay {

std::unique_ptr<Task> HoldWhereTheHandPoints::next(engine::World& world, const SceneView& view, BotMemory&) {
    if (!view.pulsing.empty()) return nullptr;
    engine::Node* hand = world.findByName(kHandIndicatorName);
    if (!hand || !hand->activeInTree()) return nullptr;
    // The fingertip is the indicator's own position.
    engine::Vec2 tip = hand->position().xy();
    // A button under the tip is left to other strategies; this one only holds trigger objects.
    if (!onScreen(world, tip) || world.pointer().buttonAt(tip)) return nullptr;
    engine::Node* pressed = world.pointer().triggerObjectAt(tip);
    if (!pressed) return nullptr;
    std::string path = engine::addressOf(*pressed);
    // Keeps a hold that did not help from being repeated every time; another object is tried at
    // once.
    if (path == lastHeld_ && view.time - lastTry_ < kRetrySeconds) return nullptr;
    lastHeld_ = path;
    lastTry_ = view.time;
    return std::make_unique<HoldTask>(pressed->id(), path, tip);
}

namespace {

// Matches whole segments: "Canvas/Next" ends with "Next", "Canvas/BigNext" does not. The size test
// keeps the unsigned subtraction from wrapping.
bool endsWithName(const std::string& path, const std::string& name) {
    return path == name ||
           (path.size() > name.size() &&
            path.compare(path.size() - name.size() - 1, std::string::npos, "/" + name) == 0);
}

}  // namespace

bool StylingOpenGoal::reached(const SceneView& view, const BotMemory&) const {
    // Both arrows shown (and so pressable): the opening's last step.
    for (const char* name : kPageArrowNames) {
        bool shown = false;
        for (const TriggerSight& t : view.triggers) shown = shown || endsWithName(t.path, name);
        if (!shown) return false;
    }
    return true;
}

}  // namespace app::autoplay
