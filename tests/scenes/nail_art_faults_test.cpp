// Faults of the scene planted in "level5"'s nail art: each is found by the scene check
// before a child plays, and when played it is one logged fault line, never a crash,
// while the rest of the board goes on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/check/scene_check.h"
#include "app/game.h"
#include "content/common/level_kit.h"
#include "content/scenes/level_scenes.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "support/nail_board_play.h"

namespace {

using engine::Node;
using Plant = std::function<void(engine::World&, game::level3&)>;

// Nail 1's kit has no "shapeS": its shape target is misnamed.
void misnameShapeTarget(engine::World&, game::level3& l) { l.nails[1]->child(6).child(1).setName("shape"); }
// Grid 5 holds one colour less than grid 1.
void shortenGlitterGrid(engine::World& w, game::level3& l) {
    Node& items = l.decGrids[5]->child(0).child(0);
    // Moving the last item to a spare node drops the count by one without destroying it, and the
    // items before it keep their indexes.
    items.child(items.childCount() - 1).setParent(&w.createNode("spare"));
}
// A mixture point of nail 2 reaches nail 3's mixture too.
void shareABand(engine::World&, game::level3& l) {
    auto& mask = *l.nails[2]->child(6).child(2).child(0).child(0).get<engine::Mask>();
    // A mask acts on a range of sorting orders, so raising maxOrder alone to the order of nail 3's
    // mixture is enough to plant this.
    mask.maxOrder = l.nails[3]->child(6).child(2).get<engine::Sprite>()->sortingOrder;
}
// The polish brush has one look only.
void oneBrushLook(engine::World&, game::level3& l) { l.brushNailSprite.resize(1); }

void plantIn(engine::SceneRegistry& scenes, Plant plant) {
    // plant is captured by value because the builder runs later, when the scene is built, after
    // plantIn has returned. It spoils nodes that buildLevel5 makes, so it has to come second.
    scenes.add("level5", [plant](engine::World& w) {
        content::buildLevel5(w);
        plant(w, *w.find(content::kControllerName)->get<game::level3>());
    });
}

bool anyHas(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

struct Planted {
    const char* name;
    Plant plant;
    const char* checkSays;
};

// checkSays is matched as part of a fault line, so it must follow the check's wording. Three of
// these plants are also played below; the shared band is left to the check alone.
const Planted kPlanted[] = {
    {"misnamed shape target", misnameShapeTarget, "kit/shape: must be named \"shapeS\""},
    {"short glitter grid", shortenGlitterGrid, "grids 1 and 5 must hold as many colours"},
    {"one brush look", oneBrushLook, "brushNailSprite needs two pictures"},
    {"shared band", shareABand, "nail2/kit/mixture/points/point0: this point's Mask also acts on"},
};

TEST(NailArtFaults, TheSceneCheckFindsEachPlantedFault) {
    app::Options options;
    options.dataDir = testing::TempDir() + "salon_nail_faults";
    for (const Planted& p : kPlanted) {
        // A new Game for each row keeps the "level5" planted by one row out of the next.
        app::Game game(options);
        plantIn(game.world().scenes(), p.plant);
        std::vector<std::string> faults = app::check::checkScene(game, "level5");
        EXPECT_TRUE(anyHas(faults, p.checkSays)) << p.name << ": " << testing::PrintToString(faults);
    }
}

class NailArtFaultsPlayed : public test::NailBoardPlay {};

TEST_F(NailArtFaultsPlayed, AKitWithoutItsShapeTargetIsLoggedAndTheBoardStays) {
    // The plant has to be registered before openBoard, and nail 1 is then chosen because only its
    // kit was spoiled.
    plantIn(world.scenes(), misnameShapeTarget);
    openBoard();
    chooseNail(1);
    tapItem(0, 2);
    ASSERT_EQ(faults().size(), 1u) << testing::PrintToString(faults());
    EXPECT_TRUE(anyHas(faults(), "must be named \"shapeS\""));
    // A second of play gives the board time to leave, so that finding it still in means something.
    play.seconds(1);
    EXPECT_TRUE(boardIn()) << "the design did not start, so the board stays for another choice";
    tapItem(1, 0);
    EXPECT_TRUE(pulsing(*level().brushNail)) << "the polish still works";
}

TEST_F(NailArtFaultsPlayed, AGlitterGridOneShortIsLoggedAndTheDesignGoesOn) {
    plantIn(world.scenes(), shortenGlitterGrid);
    openBoard();
    chooseNail(0);
    tapItem(0, 4);
    ASSERT_EQ(faults().size(), 1u) << testing::PrintToString(faults());
    EXPECT_TRUE(anyHas(faults(), "re-skin grid 5"));
    // The fault in grid 5 must not hold back the other grids, so both are checked by their first
    // item.
    EXPECT_EQ(item(1, 0).child(0).get<engine::Image>()->picture, level().nailColor5[0]) << "grid 1 re-skinned";
    EXPECT_EQ(item(2, 0).child(0).get<engine::Image>()->picture, level().nailTexture5[0]) << "grid 2 re-skinned";
    waitForPulse(*level().shapeP);
}

TEST_F(NailArtFaultsPlayed, ABrushWithOneLookIsLoggedForAGridFiveColour) {
    plantIn(world.scenes(), oneBrushLook);
    openBoard();
    chooseNail(2);
    // resize(1) leaves only index 0, and a grid 5 colour asks for index 1.
    tapItem(5, 0);
    ASSERT_EQ(faults().size(), 1u) << testing::PrintToString(faults());
    EXPECT_TRUE(anyHas(faults(), "brushNailSprite[1]"));
    tapItem(1, 0);
    // The log keeps the earlier line, so a count still at 1 means this tap added none.
    EXPECT_EQ(faults().size(), 1u) << "a grid 1 colour needs the first look only";
    EXPECT_TRUE(pulsing(*level().brushNail));
}

}  // namespace
