// The nail stages of the level controller: cutting and filing five nails with circle
// markers and close-ups of the hand ("level5"), then the decoration board whose tabs
// open item grids, on the nails (stickers, and designs and polish as they arrive) and
// in the dress-up level. One part of `level3` (see stages/level3.h); each stage lives
// in its own file beside this header, its tool rows in nail_rows.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "game/level/level_core.h"
#include "game/level/tool_rows.h"
#include "game/stages/nails/nail_plan.h"

namespace game {

class NailStages : public virtual LevelCore {
public:
    NailPlan nailPlan;  // filled in by the scene's builder

    // Cutting and filing.
    engine::NodeRef group2;                 // child 0 the cutter tray, child 1 the filer tray
    std::vector<engine::Vec3> handPos;      // the hand's local position in the close-up of nail i
    std::vector<engine::Vec3> handScale;    // and its local scale
    std::vector<float> handRot;             // and its turn in the world, degrees
    std::vector<engine::NodeRef> nails;     // the five nails, by number
    engine::NodeRef circlesN;               // the marker set in use (the cutting set at first)
    engine::NodeRef circlesN2;              // the filing markers
    engine::NodeRef circlesN3;              // the decoration markers
    int nailCounter = 0;                    // state: the nail being worked on
    int cutterCounter = 0;                  // state: cutting prompts that showed the markers
    int filerCounter = 0;                   // state: nails filed
    engine::NodeRef nailCutter, nailFiler;
    engine::Ref<engine::Sound> cutterSound;
    engine::NodeRef skipBtn;

    // The decoration board.
    int polishCount = 0;                    // state: nails chosen for decoration
    engine::NodeRef currentNail;            // state: the nail on the board
    std::vector<engine::NodeRef> decoNail;  // state: the nail, then its polish and sticker layers
    std::string defaulNail;                 // the plain nail shown when a nail is chosen
    engine::NodeRef maskNail;               // state: the polish layer's coverage points
    engine::NodeRef gridBtns;               // the tab bar; its only children are the tabs
    engine::NodeRef gridPos1;               // where the tab bar rests in view
    std::vector<engine::NodeRef> decGrids;  // the grid panels, by grid number
    int btnSelected = 0;                    // state: the grid whose tab was pressed last
    engine::NodeRef circle1;                // the ring on the open tab
    std::vector<std::string> nailColor3;    // polish thumbnails that match the plain nail
    std::vector<std::string> nailTexture3;  // sticker thumbnails that match the plain nail
    // The other designs' polish sets (1 to 6 for grid 1, 7 to 12 for grid 5, set d+1 and
    // d+7 in design d's nail shape) and sticker sets (grid 2).
    std::vector<std::string> nailColor1, nailColor2, nailColor4, nailColor5, nailColor6, nailColor7, nailColor8,
        nailColor9, nailColor10, nailColor11, nailColor12;
    std::vector<std::string> nailTexture1, nailTexture2, nailTexture4, nailTexture5, nailTexture6;
    engine::NodeRef tickBtn1;               // ends the nail
    engine::NodeRef brushNail;              // the polish brush, parked by the tick

    // Polish brushing and the designs' shaping stages.
    std::vector<std::string> brushNailSprite;  // the polish brush's look: [0] for grid 1's colours, [1] for grid 5's
    std::vector<std::string> shadowSprite;     // per design: the shadow piece and its target
    std::vector<std::string> mixtureSprite;    // per design: the mixture layer
    engine::NodeRef shapeP, shadowP;           // the shape and shadow pieces
    engine::NodeRef brushS, filerS;            // the mixture brush and the form filer
    // state: the chosen nail's shaping kit (child 6): the form and its points, the shape
    // target, the mixture and its points, the shadow target.
    engine::NodeRef NailF, maskNailF, shapeS, misxtureS, maskMixS, shadowS;
    std::string tempNailStyle;                 // state: the chosen design's finished nail

    engine::Routine nailCuttingWorking();
    engine::Routine circleAppear1();
    void circleClickCutter(engine::Node& currentCircle);
    engine::Routine nailCutterBlink();
    void cutNailFun(engine::Node& currentNail);
    engine::Routine cutterMove(engine::NodeRef currentNail);
    engine::Routine circleAppear2();
    void circleClickFiler(engine::Node& currentCircle);
    engine::Routine filerBlink();
    void filerRub(engine::Node& currentNail);
    void skip();

    engine::Routine circleAppear3();
    void circleClickDeco(engine::Node& currentCircle);
    engine::Routine decGridCome();
    void decgridIn1();
    void IncreaseSize(engine::Node& obj, engine::Node& parent);
    void decApply();
    void tickNailDecoPress();

    void nailColorClick();
    void brushRubNail(engine::Node& collision);

    engine::Routine NailShapeWorking();
    void shapePlaceOnNailFun();
    engine::Routine shapePlaceOnNail();
    engine::Routine brushSBlink();
    void brushSRub(engine::Node& collision);
    engine::Routine shadowSCome();
    void shadowPlaceOnNailFun();
    engine::Routine shadowPlaceOnNail();
    engine::Routine filerSBlink();
    void filerSRub(engine::Node& collision);
    engine::Routine shapeDone();

    // The nails' rows of the press, release and contact tables, in the tables' order.
    static const ToolRows<NailStages>& toolRows();

protected:
    const NailPlan& partPlan() const { return nailPlan; }
    void partFields(engine::FieldVisitor& v);
    void partRoutines(engine::RoutineTable& t);
    void partCheck(engine::SceneReport& report);
    void partUpdate() {}

private:
    // The hand's two poses: the overview of all five nails, and the close-up of nail n.
    void overviewPose();
    void closeUpPose(int n);
    // The number of the nail a marker names, checked against every array the close-up reads.
    int markedNail(const engine::Node& marker);
    // A marker of the cutting or filing set was pressed: hide the set and the marker,
    // zoom to its nail and arm the tool with `blink`.
    void pickNail(engine::Node& marker, const char* blink);
    // Every panel slides out of view, to the right of where the open one rests.
    void closePanels();
    // The grid number of the panel that holds `item`.
    int panelOf(const engine::Node& item) const;
    // An item of a grid was chosen: it is enlarged among its siblings, its number kept in
    // `current`, the click burst plays on it and the ring `circle2` marks it.
    void chooseItem(engine::Node& item, int number);
    // A used piece, landed in its dish, is drawn behind the hand until it is shown again.
    void restInDish(engine::Node& piece);
    int pieceFrontOrder_ = 0;  // the pieces' own sorting order, over everything on the nail

    // Nail art's share of the family: its fields, routines, rows and checks.
    void artFields(engine::FieldVisitor& v, bool needed);
    void artRoutines(engine::RoutineTable& t);
    static void addArtRows(ToolRows<NailStages>& rows);
    void artCheck(engine::SceneReport& r);
    void checkArtGrids(engine::SceneReport& r);
    // A design was chosen: its kit and pictures taken (before the feedback), then the nail
    // cleared, the grids re-skinned, the board sent away and the shape stage started.
    void takeDesignKit(engine::Node& item);
    void startDesign();
    // The re-skinning table, and the picture sets by their number (nailColor1 … 12,
    // nailTexture1 … 6).
    void reskinForDesign(int design);
    const std::vector<std::string>& nailColorSet(int n) const;
    const std::vector<std::string>& nailTextureSet(int n) const;
    // Items k < count of grid g show picture k of `pictures`; a missing item or picture is
    // reported and the grid left as it was.
    void reskinGrid(int g, const std::vector<std::string>& pictures, size_t count, const std::string& what);
    size_t itemCount(int g) const;

    engine::Vec3 tempSize{};  // state: the scale IncreaseSize gave the tab enlarged last
    bool decorating = false;  // state: the decoration has begun, so skip has nothing left to do
    // state: a design or the tick sent the board away; its tabs and items answer no press
    // until the tab bar is brought back (a quick tap would otherwise reach a nail that
    // is being shaped or already left).
    bool boardAway = false;
};

}  // namespace game
