// The two layers a nail design is built of between its pieces: the mixture, which the
// brush paints in point by point (drawn only inside the touched points until it is
// done), and the nail form, which the filer erases point by point (drawn only outside
// them) until the nail shows the design.
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/tweens/tweens.h"
#include "game/level/require.h"
#include "game/stages/nails/nail_art_places.h"
#include "game/stages/nails/nail_art_steps.h"
#include "game/stages/nails/nail_stages.h"
#include "game/stages/common/stage_steps.h"

namespace game {

namespace {

// The brush and the filer glide in and out at one pace.
engine::TweenOptions toolMove() { return {.duration = 0.5f, .ease = engine::Ease::Linear}; }

void setMaskMode(engine::Node& layer, engine::MaskMode mode) { require<engine::Sprite>(layer).mask = mode; }

}  // namespace

engine::Routine NailStages::brushSBlink() {
    world().tweens().moveLocalTo(*brushS, nails::kMixtureBrushReady, toolMove());
    co_await engine::wait(0.5f);
    misxtureS->setActive(true);
    setMaskMode(*misxtureS, engine::MaskMode::VisibleInside);
    stage::armCoverageLayer(*maskMixS, false);
    stage::enableTool(*brushS);
    MaskCounter = 0;
}

void NailStages::brushSRub(engine::Node& collision) {
    if (!nails::touchPoint(*this, *maskMixS, collision)) return;
    nails::finishLayer(*this, *brushS, *maskMixS, [&] {
        setMaskMode(*misxtureS, engine::MaskMode::None);
        brushS->setLocalScale({0.4f, 0.4f, 0.4f});
        world().tweens().moveLocalTo(*brushS, nails::kMixtureBrushAway, toolMove());
    }, "shadowSCome");
}

engine::Routine NailStages::filerSBlink() {
    world().tweens().moveLocalTo(*filerS, nails::kFormFilerReady, toolMove());
    co_await engine::wait(0.5f);
    NailF->setActive(true);
    setMaskMode(*NailF, engine::MaskMode::VisibleOutside);
    stage::armCoverageLayer(*maskNailF, false);
    stage::enableTool(*filerS);
    MaskCounter = 0;
}

void NailStages::filerSRub(engine::Node& collision) {
    if (!nails::touchPoint(*this, *maskNailF, collision)) return;
    nails::finishLayer(*this, *filerS, *maskNailF, [&] {
        setMaskMode(*NailF, engine::MaskMode::None);
        NailF->setActive(false);
        currentNail->setActive(true);
        engine::Sprite& nail = require<engine::Sprite>(*currentNail);
        nail.setEnabled(true);
        nail.picture = tempNailStyle;
        misxtureS->setActive(false);
        // The mixture brush, not the filer: it waits at this size for the next design.
        brushS->setLocalScale({0.6f, 0.6f, 0.6f});
        world().tweens().moveLocalTo(*filerS, nails::kFormFilerAway, toolMove());
    }, "shapeDone");
}

}  // namespace game
