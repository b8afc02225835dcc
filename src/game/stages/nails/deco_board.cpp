// The decoration of five nails, one after another: a tapped marker zooms to its nail,
// clears it and brings in the board; the tick ends the nail and shows the markers of
// the others, until the fifth nail raises the level-up panel.
#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "game/level/require.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/nails/nail_art_steps.h"
#include "game/stages/nails/nail_stages.h"

namespace game {

namespace {

// The thumbnails of the grid's items (child 0 of each), checked to have a picture each
// in `pictures` before anything changes.
std::vector<engine::Image*> thumbnails(engine::Node& panel, const std::vector<std::string>& pictures, const char* what) {
    engine::Node& items = panel.child(0).child(0);
    if (pictures.size() < items.childCount())
        throw engine::SceneFault(std::string("level3.") + what + " has fewer pictures than " + panel.path() + " has items");
    std::vector<engine::Image*> out;
    for (engine::Node* item : items.children()) out.push_back(&require<engine::Image>(item->child(0)));
    return out;
}

void reskin(const std::vector<engine::Image*>& images, const std::vector<std::string>& pictures) {
    for (size_t k = 0; k < images.size(); ++k) images[k]->picture = pictures[k];
}

}  // namespace

engine::Routine NailStages::circleAppear3() {
    decorating = true;
    co_await engine::wait(0.5f);
    circlesN = circlesN3;
    co_await engine::wait(0.1f);
    overviewPose();
    co_await engine::wait(1.3f);
    if (polishCount < 5) {
        circlesN->setActive(true);
        co_return;
    }
    co_await engine::wait(0.7f);
    startStage("levelUpCall");
}

void NailStages::circleClickDeco(engine::Node& currentCircle) {
    int n = markedNail(currentCircle);
    engine::Node& nail = *nails[size_t(n)];
    for (size_t k = 2; k <= 5; ++k) (void)nail.child(k);
    auto polish = thumbnails(*engine::at(decGrids, 1, "decGrids"), nailColor3, "nailColor3");
    auto glitter = thumbnails(*engine::at(decGrids, 5, "decGrids"), nailColor9, "nailColor9");
    auto stickers = thumbnails(*engine::at(decGrids, 2, "decGrids"), nailTexture3, "nailTexture3");

    circlesN->setActive(false);
    currentCircle.setActive(false);
    polishCount++;
    require<engine::Sprite>(currentCircle).setEnabled(false);
    nailCounter = n;
    currentNail = nail;
    decoNail = {nail, nail.child(2), nail.child(3), nail.child(4), nail.child(5)};
    require<engine::Sprite>(nail).picture = defaulNail;
    // The plain nail's own sets, on both polish grids: a coat drawn for another design's
    // shape would not fit it.
    reskin(polish, nailColor3);
    reskin(glitter, nailColor9);
    reskin(stickers, nailTexture3);
    require<engine::Sprite>(*decoNail[1]).setEnabled(false);
    decoNail[1]->child(0).setActive(false);
    for (size_t k = 2; k <= 4; ++k) decoNail[k]->setActive(false);
    circle2->setActive(false);
    circle1->setActive(false);
    maskNail = decoNail[1]->child(1);
    stage::settleLayer(*maskNail, false, false, false);
    closeUpPose(nailCounter);
    startStage("decGridCome");
}

// The tick goes with its press and comes back with the next polish or decoration: left
// in view, a second press would show the markers again (and after the fifth nail raise
// the level-up twice), and on the next nail it would end the nail untouched.
void NailStages::tickNailDecoPress() {
    stageStep("tickNailDecoPress");
    tickBtn1->setActive(false);
    stage::resetProgressBar(*this);
    world().tweens().moveTo(*gridBtns, gridPos1->position() + engine::Vec3{-10, 0, 0},
                            {.duration = 0.4f, .ease = engine::Ease::Linear});
    closePanels();
    boardAway = true;
    startStage("circleAppear3");
    nails::parkPolishBrush(*this);
    // An unfinished polish is dropped; a finished one stays on the nail.
    stage::settleLayer(*maskNail, false, false, false);
    engine::at(decoNail, 1, "decoNail")->child(0).setActive(false);
}

}  // namespace game
