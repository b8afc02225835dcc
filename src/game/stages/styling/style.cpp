// A style button arms the comb; combing the points reveals the style and brings in the
// style's colour grid, which scrolls through once as a hint of what it holds. The grid
// that comes is the one of the style whose choice armed the comb: an ornament chosen
// meanwhile writes its own number into `current`, which must not pick the grid.
#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/slider.h"
#include "game/level/drag_tool.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/styling/styling_stages.h"
#include "game/stages/styling/styling_steps.h"
#include "game/ui/button_number.h"

namespace game {

namespace {

// The comb's place in view beside the girl, local to its holder; it leaves for
// styling::kCombAway and parks at styling::kParked while the spray works.
constexpr engine::Vec3 kCombIn{-7.36f, 3.05f, 0};
constexpr engine::Vec3 kChosenStyle{1.08f, 1.08f, 0.08f};
constexpr float kScrollHint = 0.5f;

}  // namespace

void StylingStages::HairStylestyleSelect(engine::Node& obj) {
    stageStep("HairStylestyleSelect");
    int style = buttonNumber(obj);
    // Every array the style indexes, before anything changes: a style without its
    // colour grid would fail only after the combing.
    engine::Vec3 front = engine::at(hairFrontPos, style, "level3.hairFrontPos");
    std::string picture = engine::at(hairStyleSprites, style, "level3.hairStyleSprites");
    engine::at(colorGrids, style, "level3.colorGrids");

    dec1->setActive(false);
    play(*this, clickSound);
    current = style;
    combStyle = style;
    styling::sparkle(*this, obj, obj, engine::Vec3{0.5f, 0.5f, 0});
    styling::chooseAmong(obj, kChosenStyle);
    hairMask->setActive(true);
    styling::armHair(*this);
    styling::startApplication(*this);
    upperStyle->setLocalPosition(front);
    require<engine::Sprite>(*upperStyle).picture = picture;

    require<level3DragTool>(*brush2).finishSlide();  // let go a moment ago, it would slide back into view
    brush2->setLocalPosition(styling::kParked);
    world().tweens().moveLocalTo(*brush1, kCombIn, {.duration = 0.5f, .ease = engine::Ease::InCubic});
    styling::setBrush(*brush1, true);
    styling::setBrush(*brush2, false);
    styling::sendGridsAway(*this, true);
    styling::quietCurlers(*this);
}

void StylingStages::brushRubbing1(engine::Node& collision) {
    stageStep("brushRubbing1");
    bool done = styling::touchHair(*this, collision);
    playIfQuiet(*this, combSound);
    playChildParticles(*this, *brush1, 1);
    // The old hair fades as the new one shows, from half-way on.
    stage::alphaFollow(*this, *lowerStyle, 1 - fillValue + 0.5f);
    if (!done) return;

    engine::Node& comb = *brush1;
    stage::completeStage(
        *this, {.tool = &comb, .collider = &comb.child(0), .sounds = {combSound}},
        {stage::kDisarm,
         [&] {
             styling::putAway(*this, comb, styling::kCombAway, true);
             hairColour = 0;  // a combed style comes in her own colour
         },
         stage::kBar, stage::kBurst, stage::kChime, stage::kStopSounds,
         [&] {
             styleCount = combStyle;
             engine::Node& grid = *engine::at(colorGrids, styleCount, "level3.colorGrids");
             grid.setActive(true);
             stopChildParticles(*this, comb, 1);
             world().tweens().moveTo(grid, gridPos2->position(),
                                     {.duration = styling::kGridMove, .ease = engine::Ease::InCubic});
             startRoutine(gridScroll(), "gridScroll");
             startRoutine(enableCurlers(), "enableCurlers");
         }});
}

engine::Routine StylingStages::gridScroll() {
    co_await engine::wait(styling::kGridMove);
    engine::Node& grid = *engine::at(colorGrids, styleCount, "level3.colorGrids");
    sb = require<engine::Scrollbar>(grid.child(1));
    sb->setValue(0);
    world().tweens().value(node(), "tweenOnUpdateCallBack1", 0, 1, [this](float v) { tweenOnUpdateCallBack1(v); },
                           {.duration = kScrollHint, .ease = engine::Ease::Linear});
}

void StylingStages::tweenOnUpdateCallBack1(float newValue) { sb->setValue(newValue); }

}  // namespace game
