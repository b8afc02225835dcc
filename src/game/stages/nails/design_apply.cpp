// The design grid's half of decApply: a design takes the chosen nail's shaping kit,
// dresses its pieces in the design's pictures, clears the nail, re-skins the polish and
// sticker grids for the design's nail shape, sends the board away and starts the shape
// stage (shape_pieces.cpp).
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

engine::Node& namedPart(engine::Node& kit, size_t k, const char* name) {
    engine::Node& part = kit.child(k);
    if (part.name() != name)
        throw engine::SceneFault(part.path() + " must be named \"" + name + "\": the pieces find their targets so");
    return part;
}

}  // namespace

void NailStages::takeDesignKit(engine::Node& item) {
    // Everything is looked up before anything is set, so a faulty kit changes nothing.
    engine::Node& kit = currentNail->child(6);
    if (kit.childCount() < 4)
        throw engine::SceneFault(kit.path() + " needs four parts: the form, \"shapeS\", the mixture, \"shadowS\"");
    engine::Node& form = kit.child(0);
    engine::Node& shape = namedPart(kit, 1, "shapeS");
    engine::Node& mixture = kit.child(2);
    engine::Node& shadow = namedPart(kit, 3, "shadowS");
    engine::Node& mixturePoints = mixture.child(0);
    engine::Node& formPoints = form.child(0);
    const std::string& style = require<engine::Image>(item.child(0)).picture;
    const std::string& shadowPicture = engine::at(shadowSprite, current, "shadowSprite");
    const std::string& mixturePicture = engine::at(mixtureSprite, current, "mixtureSprite");
    engine::Sprite& shadowPiece = require<engine::Sprite>(*shadowP);
    engine::Sprite& shadowTarget = require<engine::Sprite>(shadow);
    engine::Sprite& mixtureLayer = require<engine::Sprite>(mixture);

    NailF = form;
    shapeS = shape;
    misxtureS = mixture;
    shadowS = shadow;
    maskMixS = mixturePoints;
    maskNailF = formPoints;
    tempNailStyle = style;
    shadowPiece.picture = shadowPicture;
    shadowTarget.picture = shadowPicture;
    mixtureLayer.picture = mixturePicture;
}

void NailStages::startDesign() {
    stage::settleLayer(*maskNail, false, false, false);
    engine::Node& polish = *engine::at(decoNail, 1, "decoNail");
    require<engine::Sprite>(polish).setEnabled(false);
    polish.child(0).setActive(false);
    for (int layer = 2; layer <= 4; ++layer) engine::at(decoNail, layer, "decoNail")->setActive(false);

    reskinForDesign(current);

    // The board makes way for the shaping stages.
    world().tweens().moveTo(*gridBtns, gridPos1->position() + engine::Vec3{-20, 0, 0},
                            {.duration = 0.4f, .ease = engine::Ease::Linear});
    closePanels();
    boardAway = true;
    // The design's own tools take over: a polish brush left armed would count the
    // mixture's points as its own and offer the tick in the middle of the design.
    nails::parkPolishBrush(*this);

    tickBtn1->setActive(false);
    startStage("NailShapeWorking");
}

}  // namespace game
