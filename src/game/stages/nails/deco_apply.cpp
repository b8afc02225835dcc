// An item of the nail board was tapped. A sticker lands on the nail's layer of the grid
// it came from: the grid is read from the panel holding the item, not from the tab
// pressed last, so a sticker tapped on a panel still sliding away never lands past the
// sticker layers or on the finished polish.
#include "engine/core/world.h"
#include "engine/effects/particles.h"
#include "engine/render/sprite.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/nails/nail_stages.h"
#include "game/ui/button_number.h"

namespace game {

int NailStages::panelOf(const engine::Node& item) const {
    for (size_t g = 0; g < decGrids.size(); ++g)
        for (const engine::Node* n = item.parent(); n; n = n->parent())
            if (n == decGrids[g].get()) return int(g);
    throw engine::SceneFault(item.path() + " is not an item of any of level3.decGrids");
}

void NailStages::chooseItem(engine::Node& item, int number) {
    IncreaseSize2(item, stage::parentOf(item));
    current = number;
    cosmetic(*this, "clickEffect", [&] {
        clickEffect->node().setPosition(item.position());
        clickEffect->play();
    });
    circle2->setActive(true);
    circle2->setParent(&item);
    circle2->setPosition(item.position());
}

void NailStages::decApply() {
    if (boardAway) return;
    stageStep("decApply");
    engine::Node& item = selectedButton(world());
    int number = buttonNumber(item);
    int g = panelOf(item);
    const std::string& picture = require<engine::Image>(item.child(0)).picture;
    engine::Node& layer = *engine::at(decoNail, g, "decoNail");

    chooseItem(item, number);
    if (g != 0) {
        layer.setActive(true);
        require<engine::Sprite>(layer).picture = picture;
        world().tweens().punchScale(layer, {0.1f, 0.4f, 0.1f}, {.duration = 1});
    } else {
        takeDesignKit(item);
    }
    play(*this, completion);
    cosmetic(*this, "applyEffect", [&] {
        applyEffect = engine::at(explosion, world().random().range(0, int(explosion.size())), "explosion");
        applyEffect->node().setPosition(layer.position());
        applyEffect->play();
    });
    speak(*this);
    tickBtn1->setActive(true);
    if (g == 0) startDesign();
}

}  // namespace game
