/*
 * Lists the styling part's state for inspection and registers four of its coroutines by name. Both
 * lists are written by hand, so a new field or routine appears only once a line is added for it.
 * The tool, grid, effect and sound references pass through fieldWhere with the plan's styling
 * flag, while counters, picture names and positions are visited whatever the flag says.
 */
#include "game/stages/styling/styling_stages.h"

#include "engine/inspect/fields.h"

namespace game {

void StylingStages::partFields(engine::FieldVisitor& v) {
    bool on = stylingPlan.styling;
    v("arrowCounter", arrowCounter);
    fieldWhere(v, on, "brush1", brush1);
    fieldWhere(v, on, "brush2", brush2);
    fieldWhere(v, on, "hairMask", hairMask);
    fieldWhere(v, on, "upperStyle", upperStyle);
    v("hairStyleSprites", hairStyleSprites);
    v("hairFrontPos", hairFrontPos);
    fieldWhere(v, on, "colorGrids", colorGrids);
    fieldWhere(v, on, "decGrid1", decGrid1);
    v("styleCount", styleCount);
    v("combStyle", combStyle);
    v("sprayColour", sprayColour);
    v("hairColour", hairColour);
    fieldWhere(v, on, "sparkParticle", sparkParticle);
    fieldWhere(v, on, "clcikParticle", clcikParticle);
    fieldWhere(v, on, "dec1", dec1);
    fieldWhere(v, on, "spraySound", spraySound);
    fieldWhere(v, on, "curlers", curlers);
    v("isCurlerWorking", isCurlerWorking);
    v("hairCurlPos", hairCurlPos);
    v("curlerToolPos", curlerToolPos);
    fieldWhere(v, on, "curlerSound", curlerSound);
    fieldWhere(v, on, "shiner", shiner);
    fieldWhere(v, on, "removerH", removerH);
    fieldWhere(v, on, "shine", shine);
    fieldWhere(v, on, "sparaySound", sparaySound);
    // Outside the styling flag as well: the item grids' own fields are listed on every pass, after
    // the styling ones.
    itemGridFields(v);
}

// The ornament grid's decGridCome is no routine: the routine of that name is the
// decoration board's.
void StylingStages::partRoutines(engine::RoutineTable& t) {
    // The lambdas hold a bare this, so the table must not be used once this object is gone.
    t.add("enableArrow", [this] { return enableArrow(); });
    t.add("gridScroll", [this] { return gridScroll(); });
    t.add("enableCurlers", [this] { return enableCurlers(); });
    t.add("dressGridCome", [this] { return dressGridCome(); });
}

}  // namespace game
