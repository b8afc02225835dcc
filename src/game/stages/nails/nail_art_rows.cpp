// The nail-art tools' rows of the tool tables, in the tables' order: the polish brush,
// then the shape piece, the mixture brush, the shadow piece and the form filer; and the
// decoration piece's motion. The pieces touch their targets with their own grab area,
// which their press switches on the target's side too; the brushes and the filer touch
// coverage points with a child.
#include "game/level/effects.h"
#include "game/level/tool_rows.h"
#include "game/stages/nails/nail_stages.h"

namespace game {

namespace {

using Rows = ToolRows<NailStages>;

engine::Node& nailOf(NailStages& level, engine::Node&) { return *level.currentNail; }
engine::Node& shapeTarget(NailStages& level, engine::Node&) { return *level.shapeS; }
engine::Node& shadowTarget(NailStages& level, engine::Node&) { return *level.shadowS; }

// The usual pointer of the nail: above the chosen nail, tilted toward it.
constexpr HandIndicator<NailStages> kAtNail{Show::Shown, nailOf, 0.6f, -16.0f};
constexpr HandIndicator<NailStages> kHidden{Show::Hidden};

void quietSparkle(NailStages& level, engine::Node&) { stop(level, level.makeupParticle); }

}  // namespace

void NailStages::addArtRows(Rows& rows) {
    rows.press.insert(rows.press.end(), {
        {.match = {{"brushNail"}}, .hand = {Show::Keep, nailOf, 0.6f, -16.0f}, .collider = childOf<0, NailStages>,
         .tool = {.scale = uniform(0.8f)}},
        {.match = {{"shapeP"}}, .hand = kAtNail, .collider = shapeTarget},
        {.match = {{"brushS"}}, .hand = kAtNail, .collider = childOf<0, NailStages>, .tool = {.scale = uniform(0.45f)}},
        {.match = {{"shadowP"}}, .hand = kAtNail, .collider = shadowTarget},
        {.match = {{"filerS"}}, .hand = kAtNail, .collider = childOf<0, NailStages>, .tool = {.scale = uniform(0.4f)}},
    });
    rows.release.insert(rows.release.end(), {
        {.match = {{"brushNail"}}, .hand = kHidden, .collider = childOf<0, NailStages>,
         .tool = {.scale = uniform(0.7f)},
         .other = quietSparkle},
        {.match = {{"shapeP"}}, .hand = kHidden, .collider = shapeTarget, .pulseOn = true},
        {.match = {{"brushS"}}, .hand = kHidden, .collider = childOf<0, NailStages>, .tool = {.scale = uniform(0.4f)},
         .pulseOn = true, .other = quietSparkle},
        {.match = {{"shadowP"}}, .hand = kHidden, .collider = shadowTarget, .pulseOn = true},
        {.match = {{"filerS"}}, .hand = kHidden, .collider = childOf<0, NailStages>, .tool = {.scale = uniform(0.4f)},
         .pulseOn = true, .other = quietSparkle},
    });
    rows.contactBegin.insert(rows.contactBegin.end(), {
        {"nailCollider", By::Tag, "mask", [](NailStages& l, engine::Node&, engine::Node& o) { l.brushRubNail(o); }},
        {"shapeP", By::Name, "shapeS", [](NailStages& l, engine::Node&, engine::Node&) { l.shapePlaceOnNailFun(); }},
        {"brushSCollider", By::Tag, "mask", [](NailStages& l, engine::Node&, engine::Node& o) { l.brushSRub(o); }},
        {"shadowP", By::Name, "shadowS", [](NailStages& l, engine::Node&, engine::Node&) { l.shadowPlaceOnNailFun(); }},
        {"filerSCollider", By::Tag, "mask", [](NailStages& l, engine::Node&, engine::Node& o) { l.filerSRub(o); }},
    });
    // A decoration piece stays where the child lets it go.
    rows.motion.push_back({.match = {{"decP"}}, .motion = LevelCore::Motion::StaysWhereDropped});
}

}  // namespace game
