/*
 * Exposes the nail stages by name: one method hands their fields to a visitor, the other enters
 * their coroutines in a table, and both end by passing on to the nail art's counterpart. The
 * plan's flags set the condition on many fields, so the scene's builder has to fill in nailPlan
 * before the fields are visited.
 */
#include "game/stages/nails/nail_stages.h"

#include <string>

#include "engine/core/world.h"
#include "engine/inspect/fields.h"

namespace game {

void NailStages::partFields(engine::FieldVisitor& v) {
    // The hand's nails are the hand spa's alone; the board also serves the dress-up level.
    bool care = nailPlan.nailCare;
    // Nail care brings the board with it, as in NailPlan::stages(): nailCare true with board false
    // still gives true here.
    bool board = care || nailPlan.board;
    fieldWhere(v, care, "group2", group2);
    fieldWhere(v, care, "handPos", handPos);
    fieldWhere(v, care, "handScale", handScale);
    fieldWhere(v, care, "handRot", handRot);
    fieldWhere(v, care, "nails", nails);
    fieldWhere(v, care, "circlesN", circlesN);
    fieldWhere(v, care, "circlesN2", circlesN2);
    fieldWhere(v, care, "circlesN3", circlesN3);
    // The counters start at 0 whatever the plan, so they carry no condition.
    v("nailCounter", nailCounter);
    v("cutterCounter", cutterCounter);
    v("filerCounter", filerCounter);
    fieldWhere(v, care, "nailCutter", nailCutter);
    fieldWhere(v, care, "nailFiler", nailFiler);
    fieldWhere(v, care, "cutterSound", cutterSound);
    fieldWhere(v, care, "skipBtn", skipBtn);
    v("polishCount", polishCount);
    // Filled in during play, as nailColorClick does with maskNail, so it can still be empty when
    // the fields are visited.
    v.optional("currentNail", currentNail);
    v.optional("decoNail", decoNail);
    fieldWhere(v, care, "defaulNail", defaulNail);
    v.optional("maskNail", maskNail);
    fieldWhere(v, board, "gridBtns", gridBtns);
    fieldWhere(v, board, "gridPos1", gridPos1);
    fieldWhere(v, board, "decGrids", decGrids);
    v("btnSelected", btnSelected);
    fieldWhere(v, board, "circle1", circle1);
    fieldWhere(v, care, "nailColor1", nailColor1);
    fieldWhere(v, care, "nailColor2", nailColor2);
    fieldWhere(v, care, "nailColor3", nailColor3);
    fieldWhere(v, care, "nailColor4", nailColor4);
    fieldWhere(v, care, "nailColor5", nailColor5);
    fieldWhere(v, care, "nailColor6", nailColor6);
    fieldWhere(v, care, "nailColor7", nailColor7);
    fieldWhere(v, care, "nailColor8", nailColor8);
    fieldWhere(v, care, "nailColor9", nailColor9);
    fieldWhere(v, care, "nailColor10", nailColor10);
    fieldWhere(v, care, "nailColor11", nailColor11);
    fieldWhere(v, care, "nailColor12", nailColor12);
    fieldWhere(v, care, "nailTexture1", nailTexture1);
    fieldWhere(v, care, "nailTexture2", nailTexture2);
    fieldWhere(v, care, "nailTexture3", nailTexture3);
    fieldWhere(v, care, "nailTexture4", nailTexture4);
    fieldWhere(v, care, "nailTexture5", nailTexture5);
    fieldWhere(v, care, "nailTexture6", nailTexture6);
    fieldWhere(v, care, "tickBtn1", tickBtn1);
    fieldWhere(v, care, "brushNail", brushNail);
    v("tempSize", tempSize);
    artFields(v, care);
}

void NailStages::partRoutines(engine::RoutineTable& t) {
    // skip() uses the same strings to stop the cutting and filing routines and to start
    // circleAppear3, so a rename has to reach it and NailPlan::stages() too. Each lambda captures
    // this, so it must not be called once the object is gone.
    t.add("nailCuttingWorking", [this] { return nailCuttingWorking(); });
    t.add("circleAppear1", [this] { return circleAppear1(); });
    t.add("nailCutterBlink", [this] { return nailCutterBlink(); });
    t.add("circleAppear2", [this] { return circleAppear2(); });
    t.add("filerBlink", [this] { return filerBlink(); });
    t.add("circleAppear3", [this] { return circleAppear3(); });
    t.add("decGridCome", [this] { return decGridCome(); });
    artRoutines(t);
}

}  // namespace game
