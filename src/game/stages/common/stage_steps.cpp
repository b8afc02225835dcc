/*
 * Holds the small moves that stages are built from: arming and disarming a drag tool, switching a
 * layer of coverage points, filling the progress bar and fading sprites. Progress reaches the one
 * slider in two ways: touchPoint counts points in MaskCounter and adds equal shares through
 * growBar, while fillStep keeps a running value in fillValue. resetProgressBar clears the slider
 * and fillValue and leaves MaskCounter as it is.
 */
#include "game/stages/common/stage_steps.h"

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/circle_trigger.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "engine/tweens/tweens.h"
#include "game/level/drag_tool.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/motion/scale_helper2.h"

namespace game::stage {

engine::Node& parentOf(const engine::Node& node) {
    if (!node.parent()) throw engine::SceneFault(node.path() + " has no parent");
    return *node.parent();
}

void enableTool(engine::Node& tool) {
    require<engine::BoxTrigger>(tool).setEnabled(true);
    require<ScaleHelper2>(tool).setEnabled(true);
    require<level3DragTool>(tool).isStop = false;
}

void armTool(LevelCore& level, engine::Node& tool) {
    enableTool(tool);
    placeRays(level, parentOf(tool));
}

void placeRays(LevelCore& level, engine::Node& parent) {
    level.rays->setParent(&parent);
    level.rays->setLocalPosition({0, 0, 0});
}

// The rays stay active under their last parent and are only moved aside, so placeRays brings them
// back just by setting parent and position.
void parkRays(LevelCore& level) { level.rays->setLocalPosition({100, 0, 0}); }

void armCoverageLayer(engine::Node& layer, bool masksOn) { settleLayer(layer, true, masksOn, true); }

// Switching the trigger off keeps a touched point from being hit again and counted twice.
void markPoint(engine::Node& point, bool maskOn) {
    require<engine::Mask>(point).setEnabled(maskOn);
    require<engine::CircleTrigger>(point).setEnabled(false);
}

void settleLayer(engine::Node& layer, bool active, bool masksOn, bool collidersOn) {
    // A copy: activation runs callbacks, which may reorder the layer's children.
    std::vector<engine::NodeRef> points(layer.children().begin(), layer.children().end());
    // The copy holds NodeRefs rather than raw pointers, so a point destroyed by such a callback
    // reads as null and is passed over.
    for (engine::NodeRef& ref : points) {
        engine::Node* point = ref.get();
        if (!point) continue;
        point->setActive(active);
        require<engine::Mask>(*point).setEnabled(masksOn);
        require<engine::CircleTrigger>(*point).setEnabled(collidersOn);
    }
}

void growBar(LevelCore& level, const engine::Node& layer) {
    // An empty layer would make the share below a division by zero. With 20 points each touch adds
    // 0.05.
    if (layer.childCount() == 0) throw engine::SceneFault(layer.path() + " has no coverage points");
    engine::Slider& bar = *level.statusSlider;
    bar.node().setActive(true);
    bar.setValue(bar.value() + 1.0f / float(layer.childCount()));
}

// Returns true once all but `early` points are touched: with 20 points and early 3, from the 17th
// touch on. It stays true for later touches, and the count must start at 0 for the layer.
bool touchPoint(LevelCore& level, engine::Node& point, const engine::Node& layer, bool maskOn, int early) {
    level.MaskCounter++;
    cosmetic(level, "bubbles", [&] {
        level.bubbles->play();
        level.bubbles->node().setPosition(point.position());
    });
    markPoint(point, maskOn);
    growBar(level, layer);
    return level.MaskCounter >= int(layer.childCount()) - early;
}

void fillStep(LevelCore& level, float factor) {
    engine::Slider& bar = *level.statusSlider;
    bar.node().setActive(true);
    // Closes a fraction of what is left, so with a factor between 0 and 1 the bar slows down and
    // does not pass 1: a factor of 0.5 gives 0.5, 0.75, 0.875.
    level.fillValue = level.fillValue + (1 - level.fillValue) * factor;
    bar.setValue(level.fillValue);
}

float barValue(LevelCore& level) { return level.statusSlider->value(); }

void resetProgressBar(LevelCore& level) {
    engine::Slider& bar = *level.statusSlider;
    bar.setValue(0);
    level.fillValue = 0;
    bar.node().setActive(false);
}

// Only the alpha changes. level.cl keeps the last colour written, so after alphaFollowChildren it
// holds the last child's.
void alphaFollow(LevelCore& level, engine::Node& sprite, float v) {
    engine::Sprite& s = require<engine::Sprite>(sprite);
    level.cl = s.colour;
    level.cl.a = v;
    s.colour = level.cl;
}

void alphaFollowChildren(LevelCore& level, engine::Node& parent, float v) {
    for (engine::Node* child : parent.children()) alphaFollow(level, *child, v);
}

void disarmTool(engine::Node& tool, engine::Node& contactCollider) {
    require<engine::BoxTrigger>(contactCollider).setEnabled(false);
    require<level3DragTool>(tool).isStop = true;
    require<engine::BoxTrigger>(tool).setEnabled(false);
}

// Unlike disarmTool this also stops the tool's ScaleHelper2. enableTool undoes the tool's part,
// but not the target's trigger.
void disarmRubbingTool(engine::Node& tool, engine::Node& target) {
    require<engine::BoxTrigger>(target).setEnabled(false);
    require<engine::BoxTrigger>(tool).setEnabled(false);
    require<ScaleHelper2>(tool).setEnabled(false);
    require<level3DragTool>(tool).isStop = true;
}

// Home is local zero, so the tool must hang under the node that marks its resting place. The scale
// jumps back at once, while the move takes 0.4 s.
void sendHome(LevelCore& level, engine::Node& tool, bool resetScale) {
    if (resetScale) tool.setLocalScale({1, 1, 1});
    level.world().tweens().moveLocalTo(tool, {0, 0, 0}, {.duration = 0.4f, .ease = engine::Ease::InCubic});
}

}  // namespace game::stage
