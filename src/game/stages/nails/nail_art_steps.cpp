/*
 * Carries a nail-art layer from its first touched point to its finish: touches are counted in the
 * level's MaskCounter, and once the count reaches the number of points, the finishing step hands
 * an ordered list of steps to the common stage ending. The polish brush can also be put away
 * without finishing a layer.
 */
#include "game/stages/nails/nail_art_steps.h"

#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/tweens/tweens.h"
#include "game/level/drag_tool.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/nails/nail_art_places.h"

namespace game::nails {

bool touchPoint(NailStages& level, engine::Node& points, engine::Node& collision) {
    level.MaskCounter++;
    playIfQuiet(level, level.rubSound);
    play(level, level.makeupParticle);
    cosmetic(level, "makeupParticle", [&] { level.makeupParticle->node().setPosition(collision.position()); });
    stage::markPoint(collision, true);
    stage::growBar(level, points);
    // With 12 points, touches 1 to 11 return false and the twelfth returns true. The count is not
    // reset here, so it must start from zero for each layer.
    return level.MaskCounter >= int(points.childCount());
}

void finishLayer(NailStages& level, engine::Node& tool, engine::Node& points, const std::function<void()>& own,
                 std::string_view next) {
    using namespace stage;
    // The points are cleared before the stage's own steps run, and the bar is reset only after
    // them, so those steps can still read its value.
    completeStage(level,
                  {.tool = &tool, .collider = &tool.child(0), .effects = {level.makeupParticle},
                   .sounds = {level.rubSound}, .next = next},
                  {kDisarm, [&] { settleLayer(points, false, false, false); }, own, kBar, [&] { burstAtPolish(level); },
                   kVoice, kStopEffects, kChime, kStopSounds});
}

void burstAtPolish(NailStages& level) {
    cosmetic(level, "explosion", [&] {
        int pick = level.world().random().range(0, int(level.explosion.size()));
        level.applyEffect = engine::at(level.explosion, pick, "explosion");
        level.applyEffect->node().setPosition(engine::at(level.decoNail, 1, "decoNail")->position());
        level.applyEffect->play();
    });
}

void parkPolishBrush(NailStages& level) {
    engine::Node& brush = *level.brushNail;
    // Let go a moment ago, it would slide back into view over the park.
    require<level3DragTool>(brush).finishSlide();
    stage::disarmTool(brush, brush.child(0));
    // The same 0.7 that the brush's release row gives it, so it is parked at its resting size.
    brush.setLocalScale({0.7f, 0.7f, 0.7f});
    level.world().tweens().moveLocalTo(brush, kPolishBrushParked, {.duration = 0.7f, .ease = engine::Ease::Linear});
}

}  // namespace game::nails
