// The two pieces of a nail design: the shape piece and, after the mixture, the shadow
// piece. Each flies in, waits to be dragged onto its target on the nail, snaps into place
// there, and later flies off to rest in its dish. The mixture and filing stages between
// them are in shape_layers.cpp.
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/physics/box_trigger.h"
#include "engine/tweens/tweens.h"
#include "game/level/effects.h"
#include "game/level/drag_tool.h"
#include "game/level/require.h"
#include "game/stages/nails/nail_art_places.h"
#include "game/stages/nails/nail_art_steps.h"
#include "game/stages/nails/nail_stages.h"
#include "game/stages/common/stage_steps.h"

namespace game {

namespace {

// A piece appears at its start, small, to slide to where it is picked up; one that lay
// in its dish comes back in front of the hand.
void showPiece(engine::Node& piece, float scale, int frontOrder) {
    auto& sprite = require<engine::Sprite>(piece);
    if (sprite.sortingOrder < frontOrder) sprite.sortingOrder = frontOrder;
    piece.setActive(true);
    piece.setLocalPosition(nails::kPieceStart);
    piece.setLocalScale({scale, scale, 0});
}

void slideToReady(NailStages& level, engine::Node& piece) {
    level.world().tweens().moveLocalTo(piece, nails::kPieceReady, {.duration = 0.5f, .ease = engine::Ease::InCubic});
}

// The piece touched its target: both stop touching (so one contact places it once) and
// the piece glides onto the target, taking its place and size.
void snapPiece(NailStages& level, engine::Node& piece, engine::Node& target) {
    require<engine::BoxTrigger>(target).setEnabled(false);
    require<engine::BoxTrigger>(piece).setEnabled(false);
    require<level3DragTool>(piece).isStop = true;
    engine::Tweens& tweens = level.world().tweens();
    tweens.moveTo(piece, target.position(), {.duration = 0.5f, .ease = engine::Ease::InCubic});
    tweens.scaleTo(piece, target.localScale(), {.duration = 0.5f, .ease = engine::Ease::InCubic});
}

// A used piece flies off past the edge, then back into its dish (two legs of 0.8 s).
void fly(NailStages& level, engine::Node& piece, engine::Vec3 to) {
    level.world().tweens().moveTo(piece, to, {.duration = 0.8f, .ease = engine::Ease::InCubic});
}

}  // namespace

// The dish stands where the hand lies in its close-ups: a used piece lies in it behind
// the hand, not on the back of her hand.
void NailStages::restInDish(engine::Node& piece) {
    auto& sprite = require<engine::Sprite>(piece);
    int behind = require<engine::Sprite>(*hand).sortingOrder - 1;
    if (sprite.sortingOrder > behind) pieceFrontOrder_ = sprite.sortingOrder;
    sprite.sortingOrder = behind;
}

engine::Routine NailStages::NailShapeWorking() {
    co_await engine::wait(0.3f);
    showPiece(*shapeP, 0.6f, pieceFrontOrder_);
    co_await engine::wait(0.2f);
    slideToReady(*this, *shapeP);
    co_await engine::wait(0.5f);
    stage::enableTool(*shapeP);
}

void NailStages::shapePlaceOnNailFun() { startRoutine(shapePlaceOnNail(), "shapePlaceOnNail"); }

engine::Routine NailStages::shapePlaceOnNail() {
    snapPiece(*this, *shapeP, *shapeS);
    co_await engine::wait(0.5f);
    shapeP->setActive(false);
    require<engine::Sprite>(*shapeS).setEnabled(true);
    playBurst(*this);
    play(*this, completion);
    co_await engine::wait(0.5f);
    startStage("brushSBlink");
}

engine::Routine NailStages::shadowSCome() {
    co_await engine::wait(1.5f);
    require<engine::Sprite>(*currentNail).setEnabled(false);
    NailF->setActive(true);
    require<engine::Sprite>(*shapeS).setEnabled(false);
    shapeP->setActive(true);
    fly(*this, *shapeP, nails::kPieceAway);
    co_await engine::wait(0.8f);
    fly(*this, *shapeP, nails::kPieceRest);
    co_await engine::wait(0.8f);
    restInDish(*shapeP);
    showPiece(*shadowP, 0.8f, pieceFrontOrder_);
    co_await engine::wait(0.2f);
    slideToReady(*this, *shadowP);
    co_await engine::wait(0.5f);
    stage::enableTool(*shadowP);
}

void NailStages::shadowPlaceOnNailFun() { startRoutine(shadowPlaceOnNail(), "shadowPlaceOnNail"); }

engine::Routine NailStages::shadowPlaceOnNail() {
    snapPiece(*this, *shadowP, *shadowS);
    co_await engine::wait(0.5f);
    shadowP->setActive(false);
    require<engine::Sprite>(*shadowS).setEnabled(true);
    misxtureS->setActive(true);
    NailF->setActive(true);
    require<engine::Sprite>(*currentNail).setEnabled(false);
    playBurst(*this);
    play(*this, completion);
    co_await engine::wait(0.5f);
    startStage("filerSBlink");
}

engine::Routine NailStages::shapeDone() {
    co_await engine::wait(1.5f);
    require<engine::Sprite>(*NailF).picture = require<engine::Sprite>(*currentNail).picture;
    shadowP->setActive(true);
    require<engine::Sprite>(*shadowS).setEnabled(false);
    fly(*this, *shadowP, nails::kPieceAway);
    co_await engine::wait(0.8f);
    fly(*this, *shadowP, nails::kPieceRest);
    co_await engine::wait(0.8f);
    restInDish(*shadowP);
    nails::burstAtPolish(*this);
    speak(*this);
    play(*this, completion);
    co_await engine::wait(0.3f);
    world().tweens().moveTo(*gridBtns, gridPos1->position(), {.duration = 0.4f, .ease = engine::Ease::Linear});
    boardAway = false;
}

}  // namespace game
