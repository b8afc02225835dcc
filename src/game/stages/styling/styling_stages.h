// The free hair-styling area that ends both hair spas: the eight pages of the styling
// table, a style combed in, a colour sprayed on, curlers, the shine pair and the
// ornament grid, in any order and as often as the child likes; nothing here ends the
// level (the scene's own buttons leave it). One part of `level3` (see stages/level3.h);
// each stage lives in its own file beside this header, the steps they share in
// styling_steps.h and the tool rows in styling_rows.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/effects/particles.h"
#include "game/level/level_core.h"
#include "game/level/tool_rows.h"
#include "game/stages/styling/styling_plan.h"

namespace game {

class StylingStages : public virtual LevelCore {
public:
    StylingPlan stylingPlan;  // filled in by the scene's builder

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
    int sprayColour = 0;                       // state: the colour whose choice armed the spray
    int hairColour = 0;                        // state: the colour of the hair in place, 0 her own
    engine::Ref<engine::Particles> sparkParticle;  // sparkle on a chosen style, curler, shine tool or ornament button
    engine::Ref<engine::Particles> clcikParticle;  // burst on a chosen colour or ornament
    engine::NodeRef dec1;                      // the ornament on the hair
    engine::Ref<engine::Sound> spraySound;

    // Curlers: child 0 "curlerCollider", child 1 the curled hair in her own colour (named
    // by its number, not drawn; its children, named by colour number, the same curls in
    // the dyes), child 2 a particle effect.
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

    // Item grids, dress-up, make-up and lenses (item_grids.cpp, dress_up.cpp, make_up.cpp,
    // lenses.cpp; the pieces carry Drag3). The grids, where they rest, the grid and
    // number in view, the ring, the sparkles and `current` are the core's shared fields.
    engine::NodeRef CurrentGirl;               // the girl's holder, framed for the category being dressed
    int decoNUmber = 0;                        // state: the number of the piece picked up last
    // Pictures by number: the dress-up slots' pieces (cap, dress, earRing, glasses,
    // mufler, necklace, shoes, watch), or the make-up shades (categories 0 to 4; 5 takes
    // decSprites6, or decSprites7 for hair bands) and the lenses (decSprites8).
    std::vector<std::string> decSprites1, decSprites2, decSprites3, decSprites4, decSprites5, decSprites6,
        decSprites7, decSprites8;
    std::vector<engine::NodeRef> makeupArray;  // category k on the face: applied sprite; child 0 preview, child 1 points
    std::vector<engine::NodeRef> brushesArray;  // category k's brush: "brush", child 0 "brushCollider"
    engine::NodeRef brush;                     // state: the brush of the category in use
    engine::NodeRef maskMakeUp;                // state: the coverage points of the category in use
    engine::NodeRef lens;                      // the lens picture on the girl's eyes
    bool ticksHeld = false;                    // state: a tick was pressed and the next grid is not in yet
    // The last grid of each sequence; a tick there starts the level-up.
    static constexpr int kLastDressGrid = 6;
    static constexpr int kLastMakeUpGrid = 5;

    engine::Routine dressGridCome();
    void tickBtnDPress();
    void ApplyDress(engine::Node& obj, engine::Node& collision);
    void makeUpClick();
    void brushRub(engine::Node& collision);
    void LensApply();
    void tickBtnMPress();

    // The styling area's rows of the press, release and contact tables, in their order.
    static const ToolRows<StylingStages>& toolRows();

protected:
    const StylingPlan& partPlan() const { return stylingPlan; }
    void partFields(engine::FieldVisitor& v);
    void partRoutines(engine::RoutineTable& t);
    void partCheck(engine::SceneReport& report);
    void partUpdate() {}

private:
    engine::Node& gridAt(int number) const;
    // Holds the ticks from a press until the next grid is in; false when already held.
    bool holdTicks();
    void nextGrid(int lastGrid);
    void markChoice(engine::Node& sel);
    // The tick of `grid` pulses (or stops, back at its size); quietTicks stops every one.
    void pulseTick(engine::Node& grid, bool on);
    void quietTicks();
    void applyBurstAt(engine::Vec3 at);
    // The pictures of a dress-up slot, by its name; none for a name outside the table.
    struct SlotPictures {
        const std::vector<std::string>* sprites = nullptr;
        const char* field = nullptr;
    };
    SlotPictures slotSprites(std::string_view slot) const;
    void itemGridFields(engine::FieldVisitor& v);
    void itemGridCheck(engine::SceneReport& report);
    void makeUpCheck(engine::SceneReport& report);
    void dressUpCheck(engine::SceneReport& report);

    // The shine pair's one rubbing step: `tool` works, `other` takes the next turn.
    void shineRub(engine::Node& tool, engine::Node& other, bool glossing, engine::Vec3 home);
};

}  // namespace game
