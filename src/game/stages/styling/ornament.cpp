// The ornament button brings in the ornament grid (and drops whatever application was
// under way); an ornament from it goes onto the hair at once.
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/styling/styling_stages.h"
#include "game/stages/styling/styling_steps.h"
#include "game/ui/button_number.h"

namespace game {

void StylingStages::decGridCome(engine::Node& obj) {
    stageStep("decGridCome");
    styling::sparkle(*this, obj, obj);
    world().tweens().shakeScale(obj, {0.1f, 0.1f, 0}, {.duration = 0.2f, .ease = engine::Ease::Linear});
    upperStyle->setActive(false);
    styling::dropHair(*this);
    stage::resetProgressBar(*this);  // the dropped application's progress goes with it
    styling::sendGridsAway(*this, false);
    engine::Node& grid = *decGrid1;
    grid.setActive(true);
    world().tweens().moveTo(grid, gridPos2->position(), {.duration = styling::kGridMove, .ease = engine::Ease::Linear});
    styling::setCurlers(*this, false);
}

void StylingStages::changeDecH1() {
    engine::Node& sel = selectedButton(world());
    int ornament = buttonNumber(sel);
    // The picture comes from the button's own child 0, so the number in its name indexes no array
    // here.
    std::string picture = require<engine::Image>(sel.child(0)).picture;

    // With style 3 chosen and then ornament 1, `current` is 1 but combStyle stays 3, so finished
    // combing still brings colorGrids[3].
    current = ornament;
    styling::ringOn(*this, sel);
    styling::chooseAmong(sel, styling::kChosenItem);
    styling::burstOn(*this, sel);
    require<engine::Sprite>(*dec1).picture = picture;
    dec1->setActive(true);
    playBurst(*this);
    play(*this, completion);
    startRoutine(enableCurlers(), "enableCurlers");
}

}  // namespace game
