// Make-up: a shade chosen in a make-up grid shows as a preview on the girl's face and
// slides in the brush of its category; brushing every coverage point of the category
// applies it. Only one category is armed at a time; applied categories stay on the
// face. The make-up tick ends the category and brings the next grid, after grid 5 the
// level-up; once a category is first applied, the tick pulses to show that way on,
// until the tick or another shade is pressed.
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "game/level/drag_tool.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/motion/scale_helper2.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/styling/styling_stages.h"
#include "game/ui/button_number.h"

namespace game {

namespace {

// The shade pictures of categories 0 to 4, in category order; category 5 picks
// between its two arrays by the button's "band" tag.
constexpr std::vector<std::string> StylingStages::*kShadeSprites[] = {
    &StylingStages::decSprites1, &StylingStages::decSprites2, &StylingStages::decSprites3,
    &StylingStages::decSprites4, &StylingStages::decSprites5,
};
constexpr int kAccessoryCategory = 5;
constexpr engine::Vec3 kBrushesAway{-20, 0, 0}, kBrushDone{-10, -5, 0};

void hidePreviewAndPoints(engine::Node& category) {
    category.child(0).setActive(false);
    stage::settleLayer(category.child(1), false, false, false);
}

}  // namespace

void StylingStages::pulseTick(engine::Node& grid, bool on) {
    engine::Node* tick = grid.findChild("tick");
    auto* pulse = tick ? tick->get<ScaleHelper2>() : nullptr;
    if (!pulse) return;
    pulse->setEnabled(on);
    if (!on) tick->setLocalScale({1, 1, 1});  // a pulse stopped half-way leaves no swell
}

void StylingStages::quietTicks() {
    for (const engine::NodeRef& grid : DecoGrid)
        if (grid) pulseTick(*grid, false);
}

// Puts the selection ring on the chosen button and plays the click and its burst.
void StylingStages::markChoice(engine::Node& sel) {
    IncreaseSize2(sel, stage::parentOf(sel));
    current = buttonNumber(sel);
    play(*this, clickSound);
    clickEffect->node().setPosition(sel.position());
    play(*this, clickEffect);
}

void StylingStages::makeUpClick() {
    if (ticksHeld) return;  // the grid is on its way out
    stageStep("makeUpClick");
    engine::Node& sel = selectedButton(world());
    markChoice(sel);
    quietTicks();
    engine::Node& icon = sel.child(0);
    GridNumber = buttonNumber(icon);

    circle2->setActive(true);
    circle2->setParent(&sel);
    circle2->setPosition(sel.position());
    circle2->setLocalScale({0.06f, 0.06f, 0});

    for (const engine::NodeRef& category : makeupArray) hidePreviewAndPoints(*category);
    engine::Node& category = *engine::at(makeupArray, GridNumber, "makeupArray");
    engine::Node& preview = category.child(0);
    preview.setActive(true);
    auto& picture = require<engine::Sprite>(preview);
    if (GridNumber == kAccessoryCategory) {
        // The brush shows the chosen item.
        require<engine::Sprite>(*engine::at(brushesArray, GridNumber, "brushesArray")).picture =
            require<engine::Image>(icon).picture;
        const auto& sprites = icon.tag() == "band" ? decSprites7 : decSprites6;
        picture.picture = engine::at(sprites, current, icon.tag() == "band" ? "decSprites7" : "decSprites6");
    } else {
        if (GridNumber < 0 || GridNumber >= int(std::size(kShadeSprites)))
            throw engine::SceneFault(icon.path() + ": no shade pictures for category " + std::to_string(GridNumber));
        picture.picture = engine::at(this->*kShadeSprites[GridNumber], current, "decSprites");
    }

    maskMakeUp = &category.child(1);
    stage::armCoverageLayer(*maskMakeUp, false);
    brush = engine::at(brushesArray, GridNumber, "brushesArray");
    stage::enableTool(*brush);
    for (const engine::NodeRef& b : brushesArray) b->setLocalPosition(kBrushesAway);
    world().tweens().moveLocalTo(*brush, {0, 0, 0}, {.duration = 0.3f, .ease = engine::Ease::Linear});
    MaskCounter = 0;
    // A new shade starts from an empty bar, as a new hair colour does.
    stage::resetProgressBar(*this);
    if (GridNumber != 1) eyeBlink2->setActive(false);
}

void StylingStages::brushRub(engine::Node& collision) {
    stageStep("brushRub");
    engine::Node& layer = *maskMakeUp;
    MaskCounter++;
    playIfQuiet(*this, rubSound);
    play(*this, makeupParticle);
    makeupParticle->node().setPosition(collision.position());
    stage::markPoint(collision, true);
    stage::growBar(*this, layer);
    if (MaskCounter < int(layer.childCount())) return;

    engine::Node& tool = *brush;
    stage::disarmTool(tool, tool.child(0));
    stage::settleLayer(layer, false, false, false);
    engine::Node& category = *engine::at(makeupArray, GridNumber, "makeupArray");
    engine::Node& preview = category.child(0);
    preview.setActive(false);
    auto& applied = require<engine::Sprite>(category);
    if (!applied.enabled()) pulseTick(gridAt(GridNumber), true);  // its first application
    applied.setEnabled(true);
    applied.picture = require<engine::Sprite>(preview).picture;
    eyeBlink2->setActive(false);
    tool.setLocalScale(tool.localScale() - engine::Vec3{0.1f, 0.1f, 0.1f});
    world().tweens().moveLocalTo(tool, kBrushDone, {.duration = 0.7f, .ease = engine::Ease::Linear});
    stage::resetProgressBar(*this);
    applyBurstAt(category.position());
    speak(*this);
    stop(*this, makeupParticle);
    play(*this, completion);
    stop(*this, rubSound);
}

void StylingStages::tickBtnMPress() {
    if (!holdTicks()) return;
    stageStep("tickBtnMPress");
    quietTicks();
    stage::resetProgressBar(*this);
    eyeBlink2->setActive(false);
    world().tweens().moveTo(gridAt(GridNumber), pos->position() + engine::Vec3{20, 0, 0},
                            {.duration = 0.3f, .ease = engine::Ease::Linear});
    if (maskMakeUp) stage::settleLayer(*maskMakeUp, false, false, false);
    engine::at(makeupArray, GridNumber, "makeupArray")->child(0).setActive(false);
    if (brush) {
        // A brush let go a moment ago would slide back into view over the park.
        require<level3DragTool>(*brush).finishSlide();
        world().tweens().moveLocalTo(*brush, kBrushDone, {.duration = 0.4f, .ease = engine::Ease::Linear});
    }
    nextGrid(kLastMakeUpGrid);
}

}  // namespace game
