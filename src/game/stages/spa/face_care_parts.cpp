// Face care's fields and scene checks. No level plays it, so every field may stay
// unset; a scene that sets them gets them checked.
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "game/stages/common/tool_checks.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

// The string is the name the scene uses for a field, so renaming one here means changing the
// scenes that set it.
void SpaStages::faceCareFields(engine::FieldVisitor& v) {
    v.optional("twizzer", twizzer);
    v.optional("maskTwizzer", maskTwizzer);
    v.optional("eyeBrowT", eyeBrowT);
    v.optional("strip", strip);
    v.optional("blackHeads", blackHeads);
}

// Stages are started by these strings, so a key has to match the name given to startStage or
// stopRoutine. The lambda builds a new routine for each start, since a coroutine that has run to
// its end cannot be run again.
void SpaStages::faceCareRoutines(engine::RoutineTable& t) {
    t.add("twizzerBlink", [this] { return twizzerBlink(); });
    t.add("stripBlink", [this] { return stripBlink(); });
}

void SpaStages::faceCareCheck(engine::SceneReport& r) {
    using stage::checkTool;
    checkTool(r, twizzer, {"twizzer", "twizer", 0, "twizerCollider", {1}, {}});
    checkTool(r, strip, {"strip", "strip", 0, nullptr, {}, {}});
    stage::checkName(r, blackHeads, "blackHeads", "blackHeads");
    // An unset field skips both component checks, and a node lacking both components gets two
    // separate faults.
    if (engine::Node* spots = blackHeads.get()) {
        if (!spots->get<engine::Sprite>()) r.fault(*spots, "level3.blackHeads needs a Sprite (the blackheads)");
        if (!spots->get<engine::BoxTrigger>()) r.fault(*spots, "level3.blackHeads needs a BoxTrigger: the strip touches it");
    }
    stage::needChildren(r, blackHeads, "blackHeads", 1, "child 0 is the strip laid on");
    // Asked only when twizzer is set, so a scene without face care may leave group1 empty.
    if (twizzer && !group1) r.fault(*twizzer, "face care slides the tray (level3.group1)");
    if (maskTwizzer && maskTwizzer->childCount() == 0)
        r.fault(*maskTwizzer, "level3.maskTwizzer has no coverage points: the tweezers can never complete");
    stage::needChildren(r, eyeBrowT, "eyeBrowT", 1, "the eyebrow hairs to pluck");
}

}  // namespace game
