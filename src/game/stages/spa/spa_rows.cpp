// The spa's rows of the tool tables: what pressing and releasing each spa tool does,
// which contact calls which spa stage handler, in the tables' order, and the tools that
// stay where they stand.
#include "engine/render/sprite.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/level/tool_rows.h"
#include "game/stages/spa/face_care_reactions.h"
#include "game/stages/spa/hair_care_reactions.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

namespace {

using Spa = SpaStages;
using Hand = HandIndicator<Spa>;
// The usual pointer: shown above the girl's head, tilted toward her.
constexpr Hand kAtHead{Show::Shown, head<Spa>, 0.6f, -16.0f};
constexpr Hand kHidden{Show::Hidden};

// The towel in use replaces the folded one.
void unfoldTowel(Spa&, engine::Node& tool) {
    // The node's own Sprite is the folded picture and child 0's is the one in use. Only the
    // sprites are switched, so both nodes stay active. foldTowel and the end of
    // SpaStages::towelRub set the same pair back, so all three must agree on child 0.
    require<engine::Sprite>(tool).setEnabled(false);
    require<engine::Sprite>(tool.child(0)).setEnabled(true);
}

// Serves the soap, the sponge and the oil layer. Letting go early does not reach the completion
// steps in a handler such as spongeRub, so the release has to stop the sound itself.
void quietRub(Spa& level, engine::Node&) { stop(level, level.rubSound); }

// SpaStages::partCheck names the same child 1 for shower2, so moving the particles to another
// child means changing both places.
void quietShower(Spa& level, engine::Node& tool) {
    stop(level, level.showerSound);
    stop(level, level.bubbles);
    stopChildParticles(level, tool, 1);
}

// Folded again, eyes open again.
void foldTowel(Spa& level, engine::Node& tool) {
    require<engine::Sprite>(tool).setEnabled(true);
    require<engine::Sprite>(tool.child(0)).setEnabled(false);
    level.eyeBlink2->setActive(false);
    stop(level, level.rubSound);
}

void quietBrushM(Spa& level, engine::Node& tool) {
    stopChildParticles(level, tool, 1);
    stop(level, level.rubSound);
}

// Child 1 is skipped because it is the collider that the shampoo's press and release rows name.
// The soap, shower, foam brush and sponge have theirs at child 0.
void quietShampoo(Spa& level, engine::Node& tool) {
    stopChildParticles(level, tool, 0);
    stop(level, level.dropSound);
    stopChildAnimation(level, tool, 2);
}

// A row's collider has to fit the tool's contact row. Tools that touch coverage points name a
// collider child of their own, while the towel, dryer and comb name the head, because their
// contact rows pair the tool itself with headCollider. The oil and the scissors likewise name
// their target.
std::vector<PressRow<Spa>> pressRows() {
    return {
        {.match = {{"soap"}}, .hand = kAtHead, .collider = childOf<0>, .tool = {.scale = uniform(1.1f)}},
        {.match = {{"shower2"}}, .hand = kAtHead, .collider = childOf<0>, .tool = {.scale = engine::Vec3{1.1f, 1.1f, 1}}},
        {.match = {{"towel"}}, .hand = kAtHead, .collider = head, .other = unfoldTowel},
        {.match = {{"brushM"}}, .hand = kAtHead, .collider = childOf<0>, .tool = {.scale = uniform(1.1f), .rotation = 0.0f}},
        {.match = {{"dryer"}}, .hand = kAtHead, .collider = head, .tool = {.scale = uniform(1.1f)},
         .other = spa::closeEyes},
        {.match = {{"oil"}}, .hand = kAtHead, .collider = spa::oilLayerOf, .tool = {.scale = uniform(1.1f)}},
        {.match = {{"oilLayer"}}, .hand = {Show::Hidden}, .collider = head},
        {.match = {{"steamer"}}, .other = spa::steamerPressed},
        {.match = {{"twizer"}}, .hand = {Show::Shown}, .collider = childOf<0>, .tool = {.scale = uniform(0.7f)},
         .other = spa::pointAtEyebrows},
        {.match = {{"strip"}}, .hand = {Show::Shown, spa::blackHeadsOf, 0.6f, -16.0f}, .collider = spa::blackHeadsOf,
         .tool = {.scale = uniform(1.2f)}},
        {.match = {{"shampoo"}}, .hand = kAtHead, .collider = childOf<1>, .tool = {.scale = uniform(1.1f)}},
        {.match = {{"sponge"}}, .hand = kAtHead, .collider = childOf<0>},
        {.match = {{"scissor"}}, .hand = {Show::Shown, head, 2.0f, -16.0f}, .collider = spa::hairCutOf,
         .tool = {.scale = uniform(1.1f)}},
        {.match = {{"comb"}}, .hand = kAtHead, .collider = head, .tool = {.scale = uniform(1.1f)}},
    };
}

// Each tool in pressRows has its row here to bring it back to rest: the soap goes from 1.1 to 1
// and the foam brush turns from 0 to 114. Resting sizes are not all 1: the tweezers go from 0.7 to
// 0.6. The oil layer's pointer works the other way round, hidden on press and shown on release.
std::vector<ReleaseRow<Spa>> releaseRows() {
    return {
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
         .other = spa::quietOil, .otherDisables = spa::oilLayerOf},
        {.match = {{"oilLayer"}}, .hand = {Show::Shown}, .collider = head, .other = quietRub},
        {.match = {{"steamer"}}, .other = spa::steamerReleased},
        {.match = {{"twizer"}}, .hand = kHidden, .collider = childOf<0>, .tool = {.scale = uniform(0.6f)},
         .pulseOn = true, .other = [](Spa& l, engine::Node& tool) { stopChildParticles(l, tool, 1); }},
        {.match = {{"strip"}}, .hand = kHidden, .collider = spa::blackHeadsOf, .tool = {.scale = uniform(1)},
         .pulseOn = true},
        {.match = {{"shampoo"}}, .hand = kHidden, .collider = childOf<1>, .tool = {.scale = uniform(spa::kShampooInTray)},
         .pulseOn = true, .other = quietShampoo},
        {.match = {{"sponge"}}, .hand = kHidden, .collider = childOf<0>, .pulseOn = true, .other = quietRub},
        {.match = {{"scissor"}}, .hand = kHidden, .collider = spa::hairCutOf, .tool = {.scale = uniform(1)},
         .pulseOn = true, .other = spa::quietScissor},
        {.match = {{"comb"}}, .hand = kHidden, .collider = head, .tool = {.scale = uniform(1)}, .pulseOn = true,
         .other = spa::quietComb},
    };
}

// Counting stages begin on a coverage point; rubbing stages go on while the contact lasts.
std::vector<ContactRow<Spa>> contactBeginRows() {
    // Handlers given the touched point count it: twizzerApply adds one to MaskCounter per call and
    // completes at the layer's child count. With 8 points, a row moved to the continuing table
    // could let one point held for 8 calls finish the stage. The strip needs no point, since a
    // single contact starts its whole sequence.
    return {
        {"soapCollider", By::Tag, "mask", [](Spa& l, engine::Node&, engine::Node& o) { l.soapRub(o); }},
        {"showerCollider2", By::Tag, "mask", [](Spa& l, engine::Node&, engine::Node& o) { l.showerApply2(o); }},
        {"brushMCollider", By::Tag, "mask", [](Spa& l, engine::Node&, engine::Node& o) { l.foamApply(o); }},
        {"twizerCollider", By::Tag, "mask", [](Spa& l, engine::Node&, engine::Node& o) { l.twizzerApply(o); }},
        {"strip", By::Name, "blackHeads", [](Spa& l, engine::Node&, engine::Node&) { l.stripApplyFun(); }},
        {"shampooCollider", By::Tag, "mask", [](Spa& l, engine::Node&, engine::Node& o) { l.shampooApply(o); }},
        {"spongeCollider", By::Tag, "mask", [](Spa& l, engine::Node&, engine::Node& o) { l.spongeRub(o); }},
    };
}

// These handlers ignore both nodes because each has one fixed target and reaches it through the
// level's fields. The oil layer plays both parts: it is the target of the bottle, then the tool
// rubbed on the head.
std::vector<ContactRow<Spa>> contactContinueRows() {
    return {
        {"towel", By::Name, "headCollider", [](Spa& l, engine::Node&, engine::Node&) { l.towelRub(); }},
        {"dryer", By::Name, "headCollider", [](Spa& l, engine::Node&, engine::Node&) { l.dryerRub(); }},
        {"oil", By::Name, "oilLayer", [](Spa& l, engine::Node&, engine::Node&) { l.oilRub(); }},
        {"oilLayer", By::Name, "headCollider", [](Spa& l, engine::Node&, engine::Node&) { l.oilRubWithHand(); }},
        {"scissor", By::Name, "hairCut", [](Spa& l, engine::Node&, engine::Node&) { l.scissorRub(); }},
        {"comb", By::Name, "headCollider", [](Spa& l, engine::Node&, engine::Node&) { l.combRubbing(); }},
    };
}

// The girl's oiled head and the steamer's hood work where they stand.
std::vector<MotionRow> motionRows() {
    // Neither has a tool entry in the press and release rows, so no row scales or turns them. The
    // steamer is moved by its routines instead: steamerIndi brings it down and steamerDone sends
    // it up.
    return {{.match = {{"oilLayer", "steamer"}}, .motion = LevelCore::Motion::StaysInPlace}};
}

}  // namespace

const ToolRows<SpaStages>& SpaStages::toolRows() {
    // Built once, on the first call, and shared by every level object, which works because the
    // rows keep no level and receive it as an argument. Both contact tables have the same type, so
    // keep their order: begin, then continue.
    static const ToolRows<SpaStages> rows{pressRows(), releaseRows(), contactBeginRows(), contactContinueRows(),
                                          motionRows()};
    return rows;
}

}  // namespace game
