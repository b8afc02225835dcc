// Lenses: a lens chosen in the lens grid goes on the girl's eyes at once, no brush; the
// first one on makes the tick pulse, as a first make-up does.
#include "engine/render/sprite.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/stages/styling/styling_stages.h"
#include "game/ui/button_number.h"

namespace game {

void StylingStages::LensApply() {
    if (ticksHeld) return;  // the grid is on its way out
    stageStep("LensApply");
    engine::Node& sel = selectedButton(world());
    markChoice(sel);
    quietTicks();
    circle2->setActive(true);
    circle2->setParent(&sel);  // keeps its world size
    circle2->setPosition(sel.position());
    // The grid in view is the lens grid: GridNumber stays.
    engine::Node& glint = engine::at(makeupArray, GridNumber, "makeupArray")->child(0);
    if (!glint.active()) pulseTick(gridAt(GridNumber), true);  // the first lens on
    glint.setActive(true);
    require<engine::Sprite>(*lens).picture = engine::at(decSprites8, current, "decSprites8");
    play(*this, completion);
    applyBurstAt(lens->position());
    speak(*this);
}

}  // namespace game
