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

namespace game {

class NailStages : public virtual LevelCore {
public:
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
    engine::NodeRef tickBtn1;               // ends the nail
    engine::NodeRef brushNail;              // the polish brush, parked by the tick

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

    // The nails' rows of the press, release and contact tables, in the tables' order.
    static const ToolRows<NailStages>& toolRows();

protected:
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

    engine::Vec3 tempSize{};  // state: the scale IncreaseSize gave the tab enlarged last
    bool decorating = false;  // state: the decoration has begun, so skip has nothing left to do
};

}  // namespace game
