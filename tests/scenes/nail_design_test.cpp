// A nail design built up on the real board of "level5", played through input: a design
// tapped in grid 0 sends the board away, the shape piece is dragged onto the nail, the
// mixture brushed in, the shadow piece dragged on and the form filed away, and the
// board comes back with the nail showing the design.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/effects/particles.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "content/common/level_kit.h"
#include "content/scenes/level_scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/level/drag_tool.h"
#include "support/nail_board_play.h"

namespace {

using engine::Node;
using engine::Vec3;

constexpr Vec3 kDish{0.8f, 4.96f, 0};

class NailDesign : public test::NailBoardPlay {
protected:
    game::level3& l() { return level(); }
    Node& kit(int nail) { return l().nails[size_t(nail)]->child(6); }
    engine::Sprite& sprite(Node& n) { return *n.get<engine::Sprite>(); }
    const std::string& thumbnail(int grid, int k) { return item(grid, k).child(0).get<engine::Image>()->picture; }
    bool near(Vec3 a, Vec3 b) { return (a - b).length() < 0.01f; }

    void placeShape() { dragPiece(*l().shapeP, *l().shapeS); }
    void placeShadow() { dragPiece(*l().shadowP, *l().shadowS); }
    // Touches the layer's points one by one, the bar checked after each; lets go at the end.
    void work(Node& tool, Node& points, Node& centre, bool checkBar = true) {
        takeUp(tool);
        const int m = int(points.childCount());
        for (int k = 0; k < m; ++k) {
            Node& p = points.child(size_t(k));
            touchAt(tool, p.position(), awayFrom(centre.position(), p.position()));
            if (checkBar && k + 1 < m) EXPECT_NEAR(bar(), float(k + 1) / float(m), 1e-4f) << "after point " << k;
        }
        letGo();
    }
    void brushMixture() { work(*l().brushS, *l().maskMixS, *l().currentNail); }
    void fileForm() { work(*l().filerS, *l().maskNailF, *l().NailF); }
    Vec3 burstAt() { return l().applyEffect->node().position(); }
    Vec3 polishLayerAt() { return l().decoNail[1]->position(); }
    bool anyPanelOpen() {
        for (const engine::NodeRef& panel : l().decGrids)
            if (near(panel->position(), l().gridPos2->position())) return true;
        return false;
    }
};

TEST_F(NailDesign, ADesignTakesItsNailsKitAndSendsTheBoardAway) {
    openBoard();
    chooseNail(3);
    tapItem(0, 4);
    Node& k = kit(3);
    EXPECT_EQ(l().NailF.get(), &k.child(0));
    EXPECT_EQ(l().shapeS.get(), &k.child(1));
    EXPECT_EQ(l().misxtureS.get(), &k.child(2));
    EXPECT_EQ(l().shadowS.get(), &k.child(3));
    EXPECT_EQ(l().maskNailF.get(), &k.child(0).child(0));
    EXPECT_EQ(l().maskMixS.get(), &k.child(2).child(0));
    EXPECT_EQ(l().tempNailStyle, thumbnail(0, 4));
    EXPECT_EQ(sprite(*l().shadowP).picture, l().shadowSprite[4]);
    EXPECT_EQ(sprite(*l().shadowS).picture, l().shadowSprite[4]);
    EXPECT_EQ(sprite(*l().misxtureS).picture, l().mixtureSprite[4]);
    EXPECT_FALSE(l().tickBtn1->activeInTree()) << "no tick while the design is shaped";

    play.seconds(1.2f);
    EXPECT_TRUE(near(l().gridBtns->position(), l().gridPos1->position() + Vec3{-20, 0, 0}));
    EXPECT_FALSE(anyPanelOpen());
    EXPECT_TRUE(pulsing(*l().shapeP)) << "the shape piece waits to be picked up";
    EXPECT_LT(std::abs(l().shapeP->position().x), 5.0f) << "in view";
}

TEST_F(NailDesign, EachPieceLandsOnceAndEachLayerCompletesOnItsMthPoint) {
    openBoard();
    chooseNail(2);
    tapItem(0, 3);

    placeShape();
    EXPECT_TRUE(sprite(*l().shapeS).enabled()) << "the shape shows on the nail";
    EXPECT_FALSE(l().shapeS->get<engine::BoxTrigger>()->enabled());
    EXPECT_FALSE(l().shapeP->get<engine::BoxTrigger>()->enabled()) << "one contact places it once";
    EXPECT_FALSE(l().shapeP->activeInTree());

    // The mixture: drawn inside the touched points until the last, then whole.
    takeUp(*l().brushS);
    EXPECT_EQ(sprite(*l().misxtureS).mask, engine::MaskMode::VisibleInside);
    letGo();
    brushMixture();
    EXPECT_EQ(sprite(*l().misxtureS).mask, engine::MaskMode::None);
    EXPECT_TRUE(l().brushS->get<game::level3DragTool>()->isStop);
    EXPECT_TRUE(near(burstAt(), polishLayerAt())) << "the mixture's burst plays at the polish layer";

    // The shape piece flies off to its dish; the shadow piece comes.
    ASSERT_TRUE(test::playUntil(play, [&] { return l().NailF->activeInTree(); }, 3));
    EXPECT_FALSE(sprite(*l().currentNail).enabled()) << "the form stands in for the nail";
    EXPECT_FALSE(sprite(*l().shapeS).enabled());
    placeShadow();
    EXPECT_TRUE(near(l().shapeP->position(), kDish)) << "the used shape piece rests in its dish";
    EXPECT_TRUE(l().shapeP->activeInTree());
    EXPECT_LT(sprite(*l().shapeP).sortingOrder, sprite(*l().hand).sortingOrder)
        << "it lies behind the hand, which covers the dish in the close-up";
    EXPECT_TRUE(sprite(*l().shadowS).enabled());

    // The form: drawn outside the touched points, then gone; the nail shows the design.
    takeUp(*l().filerS);
    EXPECT_EQ(sprite(*l().NailF).mask, engine::MaskMode::VisibleOutside);
    letGo();
    fileForm();
    EXPECT_FALSE(l().NailF->activeInTree());
    EXPECT_EQ(sprite(*l().NailF).mask, engine::MaskMode::None);
    EXPECT_FALSE(l().misxtureS->activeInTree());
    EXPECT_TRUE(sprite(*l().currentNail).enabled());
    EXPECT_EQ(sprite(*l().currentNail).picture, thumbnail(0, 3));
    EXPECT_NEAR(l().brushS->localScale().x, 0.6f, 1e-5f) << "the brush waits at 0.6 for the next design";
    EXPECT_NEAR(l().filerS->localScale().x, 0.4f, 1e-5f) << "the filer keeps the scale it is held at";
    EXPECT_TRUE(near(burstAt(), polishLayerAt()));

    // The shadow piece flies off, the burst plays at the polish layer and the tab bar returns.
    ASSERT_TRUE(test::playUntil(play, [&] { return boardIn(); }, 5)) << "the tab bar never came back";
    EXPECT_TRUE(near(l().shadowP->position(), kDish));
    EXPECT_FALSE(sprite(*l().shadowS).enabled());
    EXPECT_EQ(sprite(*l().NailF).picture, sprite(*l().currentNail).picture);
    EXPECT_TRUE(near(burstAt(), polishLayerAt()));
    EXPECT_FALSE(anyPanelOpen()) << "the panels stay closed";
    EXPECT_FALSE(l().tickBtn1->activeInTree()) << "the tick waits for a polish or a sticker";
    tapItem(3, 1);
    EXPECT_TRUE(l().tickBtn1->activeInTree());
}

// A used piece flies out to its turning point before it comes back to its dish: the
// routine turns it round only once the first flight has landed.
TEST_F(NailDesign, UsedPiecesFlyAllTheWayOutBeforeTheyComeBack) {
    constexpr Vec3 kTurn{-5.81f, 4.06f, 0};
    auto closestToTurn = [&](Node& piece, const std::function<bool()>& until) {
        float closest = 1e9f;
        for (int i = 0; i < 6 * 60 && !until(); ++i) {
            play.frames();
            closest = std::min(closest, (piece.position() - kTurn).length());
        }
        return closest;
    };
    openBoard();
    chooseNail(1);
    tapItem(0, 2);
    placeShape();
    brushMixture();
    EXPECT_LT(closestToTurn(*l().shapeP, [&] { return pulsing(*l().shadowP); }), 1e-3f) << "the shape piece";
    placeShadow();
    fileForm();
    EXPECT_LT(closestToTurn(*l().shadowP, [&] { return boardIn(); }), 1e-3f) << "the shadow piece";
}

TEST_F(NailDesign, ASecondDesignClearsTheNailAndShowsTheFirstOnTheForm) {
    openBoard();
    chooseNail(0);
    auto buildDesign = [&](int d) {
        tapItem(0, d);
        placeShape();
        brushMixture();
        ASSERT_TRUE(test::playUntil(play, [&] { return pulsing(*l().shadowP); }, 6));
        EXPECT_EQ(sprite(*l().NailF).picture, d == 1 ? std::string("nail_form_long") : thumbnail(0, 1))
            << "the form shows the nail as it was before design " << d;
        placeShadow();
        fileForm();
        ASSERT_TRUE(test::playUntil(play, [&] { return boardIn(); }, 5));
    };
    buildDesign(1);
    tapItem(1, 2);
    takeUp(*l().brushNail);
    for (Node* p : childrenOf(*l().maskNail)) touchAt(*l().brushNail, p->position());
    letGo();
    tapItem(2, 0);
    ASSERT_TRUE(sprite(*l().decoNail[1]).enabled());
    ASSERT_TRUE(l().decoNail[2]->activeInTree());

    tapItem(0, 5);
    EXPECT_FALSE(sprite(*l().decoNail[1]).enabled()) << "the polish is cleared";
    EXPECT_FALSE(l().decoNail[2]->activeInTree()) << "and so is the sticker";
    for (Node* p : childrenOf(*l().maskNail)) EXPECT_FALSE(p->activeInTree());
    ASSERT_TRUE(test::playUntil(play, [&] { return boardIn() || pulsing(*l().shapeP); }, 3));
    EXPECT_GT(sprite(*l().shapeP).sortingOrder, sprite(*l().hand).sortingOrder) << "out of the dish, in front of the hand";
    placeShape();
    brushMixture();
    ASSERT_TRUE(test::playUntil(play, [&] { return pulsing(*l().shadowP); }, 6));
    EXPECT_EQ(sprite(*l().NailF).picture, thumbnail(0, 1)) << "the form shows the first design";
    placeShadow();
    fileForm();
    EXPECT_EQ(sprite(*l().currentNail).picture, thumbnail(0, 5));
}

// The design re-skinning table, one design after another on the same board, with a
// seventh design planted past the table's sets.
TEST_F(NailDesign, ADesignReskinsThePolishAndStickerGridsByTheTable) {
    world.scenes().add("level5", [](engine::World& w) {
        content::buildLevel5(w);
        game::level3& l = *w.find(content::kControllerName)->get<game::level3>();
        Node& designs = l.decGrids[0]->child(0).child(0);
        Node& copy = designs.child(5);
        Node& extra = w.createNode("6", &designs);
        extra.add<engine::Button>().handlers = copy.get<engine::Button>()->handlers;
        w.createNode("item", &extra).add<engine::Image>().picture = "nail_design0";
        l.shadowSprite.push_back("nail_shadow0");
        l.mixtureSprite.push_back("nail_mixture0");
    });
    openBoard();
    chooseNail(4);
    auto shown = [&](int grid) {
        std::vector<std::string> out;
        for (Node* i : childrenOf(l().decGrids[size_t(grid)]->child(0).child(0)))
            out.push_back(i->child(0).get<engine::Image>()->picture);
        return out;
    };
    auto head = [](const std::vector<std::string>& set, size_t n) {
        return std::vector<std::string>(set.begin(), set.begin() + long(n));
    };
    struct Case {
        int design;
        const std::vector<std::string>& polish;
        const std::vector<std::string>* glitter;  // null: grid 5 as it was
        const std::vector<std::string>& stickers;
    };
    const Case cases[] = {
        {0, l().nailColor1, &l().nailColor7, l().nailTexture1},
        {1, l().nailColor2, &l().nailColor8, l().nailTexture2},
        {2, l().nailColor3, &l().nailColor9, l().nailTexture3},
        {3, l().nailColor4, &l().nailColor10, l().nailTexture4},
        {4, l().nailColor5, &l().nailColor11, l().nailTexture5},
        {5, l().nailColor6, &l().nailColor12, l().nailTexture6},
        {6, l().nailColor1, nullptr, l().nailTexture1},  // past the table: the first sets, grid 5 left
    };
    for (const Case& c : cases) {
        std::vector<std::string> before = shown(5);
        click(item(0, c.design));
        size_t polish = shown(1).size(), glitter = shown(5).size(), stickers = shown(2).size();
        EXPECT_EQ(shown(1), head(c.polish, polish)) << "grid 1 after design " << c.design;
        EXPECT_EQ(shown(5), c.glitter ? head(*c.glitter, glitter) : before) << "grid 5 after design " << c.design;
        EXPECT_EQ(shown(2), head(c.stickers, stickers)) << "grid 2 after design " << c.design;
    }
    EXPECT_EQ(faults(), std::vector<std::string>{});
}

}  // namespace
