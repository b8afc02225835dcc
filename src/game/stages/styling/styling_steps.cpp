/*
 * Carries one application of new hair over the coverage points from start to finish. armHair
 * readies the points, startApplication zeroes the count, touchHair counts contacts and reports
 * completion, and putAway drops the points, hands the result to lowerStyle and sends the tool off.
 * Progress sits in MaskCounter and fillValue on the level, so only one application can run at a
 * time. The other steps choose buttons, play effects and move grids and tools.
 */
#include "game/stages/styling/styling_steps.h"

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "engine/tweens/tweens.h"
#include "game/level/drag_tool.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/motion/scale_helper2.h"
#include "game/stages/common/stage_steps.h"

namespace game::styling {

void armHair(StylingStages& level) { stage::armCoverageLayer(*level.hairMask, false); }

void dropHair(StylingStages& level) { stage::settleLayer(*level.hairMask, false, false, false); }

void startApplication(StylingStages& level) {
    lowerOpaque(level);
    level.upperStyle->setActive(true);
    // dropHair works on the points alone, so without this reset the touches of a dropped
    // application would count toward the new one.
    level.MaskCounter = 0;
    stage::resetProgressBar(level);
}

// Nothing here checks for a repeated contact; the count is right only because markPoint takes the
// point out of play after its first touch.
bool touchHair(StylingStages& level, engine::Node& point) {
    const engine::Node& points = *level.hairMask;
    // Thrown before the counter moves, and it keeps the 1/N step below from dividing by zero.
    if (points.childCount() == 0) throw engine::SceneFault(points.path() + " has no coverage points");
    int n = int(points.childCount());
    level.MaskCounter += 1;
    stage::markPoint(point, true);
    engine::Slider& bar = *level.statusSlider;
    bar.node().setActive(true);
    // With 20 points each touch adds 0.05, so the 19th completes the application with the bar at
    // about 0.95. A touch after that returns true again, because the test is "at least n - 1".
    level.fillValue += 1.0f / float(n);
    bar.setValue(level.fillValue);
    // One point fewer than there are completes it.
    return level.MaskCounter >= n - 1;
}

void handOver(StylingStages& level, bool worldPosition) {
    engine::Node& upper = *level.upperStyle;
    engine::Node& lower = *level.lowerStyle;
    upper.setActive(false);
    lower.setActive(true);
    require<engine::Sprite>(lower).picture = require<engine::Sprite>(upper).picture;
    if (worldPosition) lower.setPosition(upper.position());
    else lower.setLocalPosition(upper.localPosition());
    lower.setLocalScale(upper.localScale());
}

void lowerOpaque(StylingStages& level) { stage::alphaFollow(level, *level.lowerStyle, 1); }

void putAway(StylingStages& level, engine::Node& tool, engine::Vec3 away, bool worldPosition) {
    dropHair(level);
    handOver(level, worldPosition);
    sendBrushAway(level, tool, away);
    // Runs after the hand-over, when lowerStyle already carries the new picture, so it is the new
    // hair that ends up opaque.
    lowerOpaque(level);
}

void chooseAmong(engine::Node& chosen, engine::Vec3 scale) {
    // A copy: the group is walked while its members change.
    std::vector<engine::NodeRef> group(stage::parentOf(chosen).children().begin(),
                                       stage::parentOf(chosen).children().end());
    for (engine::NodeRef& ref : group)
        if (engine::Node* member = ref.get()) member->setLocalScale({1, 1, 0});
    // Must follow the loop, since the chosen button is in the group too and has just been set back
    // to (1, 1, 0).
    chosen.setLocalScale(scale);
}

void ringOn(StylingStages& level, engine::Node& chosen) {
    engine::Node& ring = *level.circle2;
    ring.setActive(true);
    ring.setParent(&chosen);
    ring.setPosition(chosen.position());
    // Set after setParent, so 0.08 is relative to the chosen button; set earlier, it would be
    // relative to the ring's previous parent.
    ring.setLocalScale({0.08f, 0.08f, 0});
}

void sparkle(StylingStages& level, engine::Node& at, engine::Node& parent, std::optional<engine::Vec3> scale) {
    cosmetic(level, "sparkParticle", [&] {
        engine::Node& spark = level.sparkParticle->node();
        spark.setPosition(at.position());
        spark.setParent(&parent);
        if (scale) spark.setLocalScale(*scale);
        level.sparkParticle->play();
    });
}

void burstOn(StylingStages& level, engine::Node& chosen) {
    cosmetic(level, "clcikParticle", [&] {
        level.clcikParticle->play();
        level.clcikParticle->node().setPosition(chosen.position());
    });
}

void sendGridsAway(StylingStages& level, bool ornamentsToo) {
    // A world position shared by all the grids: with gridPos2 at x = 2 they slide to x = 12.
    engine::Vec3 away = level.gridPos2->position() + kGridAway;
    engine::Tweens& tweens = level.world().tweens();
    const engine::TweenOptions slide{.duration = kGridMove, .ease = engine::Ease::Linear};
    for (const engine::NodeRef& grid : level.colorGrids) tweens.moveTo(*grid, away, slide);
    if (ornamentsToo) tweens.moveTo(*level.decGrid1, away, slide);
}

void quietCurlers(StylingStages& level) {
    for (const engine::NodeRef& curler : level.curlers) {
        require<engine::BoxTrigger>(*curler).setEnabled(false);
        stopChildParticles(level, *curler, 2);
    }
}

void setCurlers(StylingStages& level, bool on) {
    for (const engine::NodeRef& curler : level.curlers) require<engine::BoxTrigger>(*curler).setEnabled(on);
}

// Leaves the tool where it stands; moving it is sendBrushAway's job.
void setBrush(engine::Node& brush, bool armed) {
    require<engine::BoxTrigger>(brush).setEnabled(armed);
    require<ScaleHelper2>(brush).setEnabled(armed);
    require<level3DragTool>(brush).isStop = !armed;
}

void sendBrushAway(StylingStages& level, engine::Node& brush, engine::Vec3 away) {
    level.world().tweens().moveLocalTo(brush, away, {.duration = 0.5f, .ease = engine::Ease::InCubic});
}

}  // namespace game::styling
