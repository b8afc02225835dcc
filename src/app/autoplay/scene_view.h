// What the autoplay bot sees of a scene, the way a child looks at the screen: the
// buttons she could tap, what pulses (a ScaleHelper2 that is enabled marks the tool or
// button to use next), the coverage points a stage armed (enabled circle triggers on
// active objects tagged "mask"), the triggers that are live, and the level-up panel.
// Taken fresh before every decision; it holds ids and copies, never pointers.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/world.h"

namespace app::autoplay {

// Objects the bot relies on by name or tag.
inline constexpr const char* kPulseType = "ScaleHelper2";
inline constexpr const char* kCoverageTag = "mask";
inline constexpr const char* kLevelUpName = "levelUp";

struct ButtonSight {
    engine::NodeId id;
    std::string path;
    engine::Vec2 centre;
    std::vector<std::string> handlers;  // as bound, e.g. "girlSelection.girlClick()"
    bool pulsing = false;
};

// A live trigger: where it is and how big, in world units.
struct TriggerSight {
    engine::NodeId node;
    uint64_t serial = 0;
    std::string path;
    engine::Vec2 centre;
    engine::Vec2 halfExtents;  // a circle: its radius on both axes
    bool coverage = false;     // a circle on an object tagged "mask"
};

struct SceneView {
    std::string scene;
    double time = 0;
    // On screen and front-most at their centre, so a tap there reaches them.
    std::vector<ButtonSight> buttons;
    // Active objects whose pulse is on, in hierarchy order.
    std::vector<engine::NodeId> pulsing;
    std::vector<std::string> pulsingPaths;
    // Every enabled trigger on an active object.
    std::vector<TriggerSight> triggers;
    // Slider values (progress bars) by path.
    std::map<std::string, float> bars;
    // Enabled masks on active objects: how much of a coverage layer shows.
    size_t masksOn = 0;
    bool levelUpShown = false;

    size_t coverageCount() const;
    const ButtonSight* buttonWithHandler(const std::string& handlerPrefix) const;
    bool isPulsing(engine::NodeId id) const;
};

SceneView observe(engine::World& world);

// The centre, in world units, of the first enabled trigger on `node` (the part of a
// tool that touches its targets); false when it has none.
bool triggerCentre(const engine::Node& node, engine::Vec2& centre);

// Whether the node `id` is `object` or lies under it (a part of a held tool).
bool partOf(const engine::World& world, engine::NodeId id, engine::NodeId object);
// Where a held tool touches its targets, in world units: the first trigger on it that went
// live with the press (its serial not in `liveBefore`), else its own trigger, else where
// it stands.
engine::Vec2 touchPoint(const engine::World& world, const SceneView& view, const engine::Node& tool,
                        const std::set<uint64_t>& liveBefore);

bool onScreen(engine::World& world, engine::Vec2 point);

// The scene's first script of type T (its level controller), or null. The bot reads a
// level's plans to choose how to play it, never its state.
template <class T>
T* findScript(engine::World& world) {
    for (engine::Behaviour* b : world.behaviours())
        if (auto* script = dynamic_cast<T*>(b)) return script;
    return nullptr;
}

}  // namespace app::autoplay
