// The free hair-styling area that ends both hair spas: the eight pages of the styling
// table, a style combed in, a colour sprayed on, curlers, the shine pair and the
// ornament grid, in any order and as often as the child likes; nothing here ends the
// level (the scene's own buttons leave it). One part of `level3` (see stages/level3.h);
// each stage lives in its own file beside this header, the steps they share in
// styling_steps.h and the tool rows in styling_rows.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/effects/particles.h"
#include "game/level/level_core.h"
#include "game/level/tool_rows.h"

namespace game {

class StylingStages : public virtual LevelCore {
public:
    // Pages, styles and colours. The table, its arrows, the hair in place (`lowerStyle`),
    // the comb's sound, `current`, `circle2` and `gridPos2` are the core's shared fields.
    int arrowCounter = 0;                      // state: the page in view, 0 to 7
    engine::NodeRef brush1;                    // "brush1", the comb: child 0 "brushCollider1", child 1 its sparkle
    engine::NodeRef brush2;                    // "brush2", the spray: child 0 "brushCollider2", child 1 its mist
    engine::NodeRef hairMask;                  // the coverage points over the hair
    engine::NodeRef upperStyle;                // the hair being applied, drawn only inside the points' masks
    std::vector<std::string> hairStyleSprites;  // the hair picture of each style number
    std::vector<engine::Vec3> hairFrontPos;     // upperStyle's local position for each style number
    std::vector<engine::NodeRef> colorGrids;    // grid k: the colour buttons of style k; child 1 its scroll bar
    engine::NodeRef decGrid1;                  // the ornament grid
    int styleCount = 0;                        // state: the style whose colour grid came in last
    int combStyle = 0;                         // state: the style whose choice armed the comb
    engine::Ref<engine::Particles> sparkParticle;  // sparkle on a chosen style, curler, shine tool or ornament button
    engine::Ref<engine::Particles> clcikParticle;  // burst on a chosen colour or ornament
    engine::NodeRef dec1;                      // the ornament on the hair
    engine::Ref<engine::Sound> spraySound;

    // Curlers: child 0 "curlerCollider", child 1 the curled hair (named by its number,
    // not drawn), child 2 a particle effect.
    std::vector<engine::NodeRef> curlers;
    bool isCurlerWorking = false;              // state: a curler press armed the points
    std::vector<engine::Vec3> hairCurlPos;     // upperStyle's local position for curler k
    std::vector<engine::Vec3> curlerToolPos;   // curler k's local home
    engine::Ref<engine::Sound> curlerSound;

    // Shine: the shiner glosses the hair, the remover takes the gloss off, in turns.
    engine::NodeRef shiner;                    // "shiner": child 0 its particle effect
    engine::NodeRef removerH;                  // "removerH": child 0 its particle effect
    engine::NodeRef shine;                     // "shine": the gloss over the hair, its alpha the amount
    engine::Ref<engine::Sound> sparaySound;

    void ArrowPress(engine::Node& obj);
    engine::Routine enableArrow();
    void HairStylestyleSelect(engine::Node& obj);
    void brushRubbing1(engine::Node& collision);
    engine::Routine gridScroll();
    void tweenOnUpdateCallBack1(float newValue);
    void HairColorSelect();
    void brushRubbing2(engine::Node& collision);
    void curlerTouch(engine::Node& curentCurler);
    void curlerRubbing(engine::Node& curentCurler, engine::Node& collision);
    engine::Routine enableCurlers();
    void shinerRub();
    void removerHRub();
    // Brings in the ornament grid. Not the decoration board's routine of the same name:
    // through level3 call it as StylingStages::decGridCome.
    void decGridCome(engine::Node& obj);
    void changeDecH1();

    // The styling area's rows of the press, release and contact tables, in their order.
    static const ToolRows<StylingStages>& toolRows();

protected:
    void partFields(engine::FieldVisitor& v);
    void partRoutines(engine::RoutineTable& t);
    void partCheck(engine::SceneReport& report);
    void partUpdate() {}

private:
    // The shine pair's one rubbing step: `tool` works, `other` takes the next turn.
    void shineRub(engine::Node& tool, engine::Node& other, bool glossing, engine::Vec3 home);
};

}  // namespace game
