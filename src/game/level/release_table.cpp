// Table R: what releasing each tool does before it slides home. Each stage family adds
// the rows of its tools here, in the table's order.
#include "engine/render/sprite.h"
#include "game/level/effects.h"
#include "game/level/level3.h"
#include "game/level/require.h"
#include "game/level/tool_rows.h"
#include "game/stages/spa/hair_care_reactions.h"

namespace game {

namespace {

using Show = HandIndicator::Show;
constexpr HandIndicator kHidden{Show::Hidden};

// Shared by the soap, oilLayer and sponge rows; the tool is unused because the rubbing sound
// belongs to the level.
void quietRub(level3& level, engine::Node&) { stop(level, level.rubSound); }

void quietShower(level3& level, engine::Node& tool) {
    // Each stop is its own cosmetic step, so a fault in one, such as an unset sound, still lets
    // the following ones run.
    stop(level, level.showerSound);
    stop(level, level.bubbles);
    stopChildParticles(level, tool, 1);
}

// Folded again, eyes open again.
void foldTowel(level3& level, engine::Node& tool) {
    // Reverses the sprite swap of unfoldTowel in the press table. These lookups are not cosmetic
    // steps: a missing Sprite throws SceneFault out of the function, and the lines below it are
    // skipped.
    require<engine::Sprite>(tool).setEnabled(true);
    require<engine::Sprite>(tool.child(0)).setEnabled(false);
    level.eyeBlink2->setActive(false);
    stop(level, level.rubSound);
}

void quietBrushM(level3& level, engine::Node& tool) {
    stopChildParticles(level, tool, 1);
    stop(level, level.rubSound);
}

// The shampoo's children have fixed roles: child 0 carries the particles, child 2 the animation,
// and its row takes child 1 as the collider, so their order in the scene matters.
void quietShampoo(level3& level, engine::Node& tool) {
    stopChildParticles(level, tool, 0);
    stop(level, level.dropSound);
    stopChildAnimation(level, tool, 2);
}

}  // namespace

// Holds the same twelve tool names as pressTable, in the same order, and mostly undoes what the
// press set. Soap, for example, goes to scale 1.1 on press and back to 1 here. Shampoo returns to
// 0.35 instead of 1, and brushM turns from 0 to 114. The oilLayer row works the other way round
// for the hand, hidden on press and shown on release.
const std::vector<ReleaseRow>& releaseTable() {
    // Built once, on the first call; the returned reference stays valid afterwards, so callers
    // need not copy the rows.
    static const std::vector<ReleaseRow> rows = {
        {.match = {{"soap"}}, .hand = kHidden, .collider = childOf<0>, .tool = {.scale = uniform(1)}, .pulseOn = true,
         .other = quietRub},
        {.match = {{"shower2"}}, .hand = kHidden, .collider = childOf<0>, .tool = {.scale = uniform(1)}, .pulseOn = true,
         .other = quietShower},
        {.match = {{"towel"}}, .hand = kHidden, .collider = head, .pulseOn = true, .other = foldTowel},
        {.match = {{"brushM"}}, .hand = kHidden, .collider = childOf<0>, .tool = {.scale = uniform(1), .rotation = 114.0f},
         .pulseOn = true, .other = quietBrushM},
        {.match = {{"dryer"}}, .hand = kHidden, .collider = head, .tool = {.scale = uniform(1)}, .pulseOn = true,
         .other = spa::quietDryer},
        {.match = {{"oil"}}, .hand = kHidden, .collider = head, .tool = {.scale = uniform(1)}, .pulseOn = true,
         .other = spa::quietOil},
        {.match = {{"oilLayer"}}, .hand = {Show::Shown}, .collider = head, .other = quietRub},
        {.match = {{"steamer"}}, .other = spa::steamerReleased},
        {.match = {{"shampoo"}}, .hand = kHidden, .collider = childOf<1>, .tool = {.scale = uniform(0.35f)},
         .pulseOn = true, .other = quietShampoo},
        {.match = {{"sponge"}}, .hand = kHidden, .collider = childOf<0>, .pulseOn = true, .other = quietRub},
        {.match = {{"scissor"}}, .hand = kHidden, .collider = spa::hairCutOf, .tool = {.scale = uniform(1)},
         .pulseOn = true, .other = spa::quietScissor},
        {.match = {{"comb"}}, .hand = kHidden, .collider = head, .tool = {.scale = uniform(1)}, .pulseOn = true,
         .other = spa::quietComb},
    };
    return rows;
}

}  // namespace game
