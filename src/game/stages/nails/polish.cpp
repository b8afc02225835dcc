// Polish brushing: a colour pressed in grid 1 or 5 arms the polish brush with it, and
// brushing over the nail reveals the colour point by point. The last point makes it the
// nail's polish, sends the brush away and offers the tick.
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/stages/nails/nail_art_places.h"
#include "game/stages/nails/nail_art_steps.h"
#include "game/stages/nails/nail_stages.h"
#include "game/stages/common/stage_steps.h"
#include "game/ui/button_number.h"

namespace game {

namespace {

bool isUnder(const engine::Node& item, const engine::NodeRef& panel) {
    for (const engine::Node* n = item.parent(); n; n = n->parent())
        if (n == panel.get()) return true;
    return false;
}

}  // namespace

void NailStages::nailColorClick() {
    if (boardAway) return;
    stageStep("nailColorClick");
    engine::Node& button = selectedButton(world());
    int number = buttonNumber(button);
    const std::string& picture = require<engine::Image>(button.child(0)).picture;
    play(*this, clickSound);
    chooseItem(button, number);

    engine::Node& layer = *engine::at(decoNail, 1, "decoNail");
    engine::Node& reveal = layer.child(0);
    reveal.setActive(true);
    require<engine::Sprite>(reveal).picture = picture;
    maskNail = layer.child(1);
    stage::armCoverageLayer(*maskNail, false);

    stage::enableTool(*brushNail);
    // The brush looks like the grid the colour came from, not the tab pressed last: a
    // colour tapped on a panel still sliding out is of that panel.
    bool glitter = decGrids.size() > 5 && isUnder(button, decGrids[5]);
    require<engine::Sprite>(*brushNail).picture = engine::at(brushNailSprite, glitter ? 1 : 0, "brushNailSprite");
    world().tweens().moveLocalTo(*brushNail, nails::kPolishBrushReady,
                                 {.duration = 0.3f, .ease = engine::Ease::Linear});
    MaskCounter = 0;
    // The count starts again, and so does the bar: it shows only points of this colour.
    stage::resetProgressBar(*this);
}

void NailStages::brushRubNail(engine::Node& collision) {
    stageStep("brushRubNail");
    if (!nails::touchPoint(*this, *maskNail, collision)) return;
    nails::finishLayer(*this, *brushNail, *maskNail, [&] {
        // The colour now covers the whole nail.
        engine::Node& layer = *engine::at(decoNail, 1, "decoNail");
        engine::Node& reveal = layer.child(0);
        reveal.setActive(false);
        engine::Sprite& polish = require<engine::Sprite>(layer);
        polish.setEnabled(true);
        polish.picture = require<engine::Sprite>(reveal).picture;
        brushNail->setLocalScale({0.7f, 0.7f, 0.7f});
        world().tweens().moveLocalTo(*brushNail, nails::kPolishBrushAway,
                                     {.duration = 0.7f, .ease = engine::Ease::Linear});
    }, {});
    tickBtn1->setActive(true);
}

}  // namespace game
