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

// Where the used shape and shadow pieces come to rest. It is written out here and not read from
// the level, so moving the dish in the scene means changing it here too.
constexpr Vec3 kDish{0.8f, 4.96f, 0};

class NailDesign : public test::NailBoardPlay {
protected:
    game::level3& l() { return level(); }
    // Child 6 of a nail holds its kit: form, shape, mixture and shadow as children 0 to 3. The
    // form and the mixture each carry their touch points under their own first child.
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
            if (checkBar && k + 1 < m) {
                EXPECT_NEAR(bar(), float(k + 1) / float(m), 1e-4f) << "after point " << k;
            }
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
    // Choosing a design repoints the level's references, so comparing addresses proves they lead
    // to nail 3's kit and not to that of another nail.
    EXPECT_EQ(l().NailF.get(), &k.child(0));
    EXPECT_EQ(l().shapeS.get(), &k.child(1));
    EXPECT_EQ(l().misxtureS.get(), &k.child(2));
    EXPECT_EQ(l().shadowS.get(), &k.child(3));
    EXPECT_EQ(l().maskNailF.get(), &k.child(0).child(0));
    EXPECT_EQ(l().maskMixS.get(), &k.child(2).child(0));
    EXPECT_EQ(l().tempNailStyle, thumbnail(0, 4));
    // The design's index picks its pictures. The piece in the hand and the sprite waiting on the
    // nail must match, so both use entry 4 of the shadow list.
    EXPECT_EQ(sprite(*l().shadowP).picture, l().shadowSprite[4]);
    EXPECT_EQ(sprite(*l().shadowS).picture, l().shadowSprite[4]);
    EXPECT_EQ(sprite(*l().misxtureS).picture, l().mixtureSprite[4]);
    EXPECT_FALSE(l().tickBtn1->activeInTree()) << "no tick while the design is shaped";

    play.seconds(1.2f);
    // The bar leaves 20 units to the left of its resting place, which is also how the tests tell
    // that the board is away.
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
    // Checked only after the shadow piece is placed, by which time the shape piece has finished
    // its flight.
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
    // The mask has to be back to none, or the form would come up with holes at the touched points
    // for the next design.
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
    // The form takes over the finished picture now, so that a further design starts from the nail
    // as it looks at this moment.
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
    // Builds a whole design in one go. The second design is stepped through by hand further down,
    // because its checks fall between the steps.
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
    // These two make sure a polish and a sticker really are on the nail. Without them the checks
    // for clearing would pass on a bare nail.
    ASSERT_TRUE(sprite(*l().decoNail[1]).enabled());
    ASSERT_TRUE(l().decoNail[2]->activeInTree());

    tapItem(0, 5);
    EXPECT_FALSE(sprite(*l().decoNail[1]).enabled()) << "the polish is cleared";
    EXPECT_FALSE(l().decoNail[2]->activeInTree()) << "and so is the sticker";
    for (Node* p : childrenOf(*l().maskNail)) EXPECT_FALSE(p->activeInTree());
    ASSERT_TRUE(test::playUntil(play, [&] { return boardIn() || pulsing(*l().shapeP); }, 3));
    // The piece was sorted behind the hand while it lay in its dish, so it has to be raised again
    // or the hand would hide it while it is dragged.
    EXPECT_GT(sprite(*l().shapeP).sortingOrder, sprite(*l().hand).sortingOrder) << "out of the dish, in front of the hand";
    placeShape();
    brushMixture();
    ASSERT_TRUE(test::playUntil(play, [&] { return pulsing(*l().shadowP); }, 6));
    EXPECT_EQ(sprite(*l().NailF).picture, thumbnail(0, 1)) << "the form shows the first design";
    placeShadow();
    fileForm();
    EXPECT_EQ(sprite(*l().currentNail).picture, thumbnail(0, 5));
}

// The design re-skinning table, design by design, with a seventh design planted past
// the table's sets.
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
    auto shown = [&](int grid) {
        std::vector<std::string> out;
        for (Node* i : childrenOf(l().decGrids[size_t(grid)]->child(0).child(0)))
            out.push_back(i->child(0).get<engine::Image>()->picture);
        return out;
    };
    auto head = [](const std::vector<std::string>& set, size_t n) {
        return std::vector<std::string>(set.begin(), set.begin() + long(n));
    };
    using Set = std::vector<std::string> game::NailStages::*;
    using game::NailStages;
    struct Case {
        int design;
        Set polish;
        Set glitter;  // null: grid 5 as it was
        Set stickers;
    };
    const Case cases[] = {
        {0, &NailStages::nailColor1, &NailStages::nailColor7, &NailStages::nailTexture1},
        {1, &NailStages::nailColor2, &NailStages::nailColor8, &NailStages::nailTexture2},
        {2, &NailStages::nailColor3, &NailStages::nailColor9, &NailStages::nailTexture3},
        {3, &NailStages::nailColor4, &NailStages::nailColor10, &NailStages::nailTexture4},
        {4, &NailStages::nailColor5, &NailStages::nailColor11, &NailStages::nailTexture5},
        {5, &NailStages::nailColor6, &NailStages::nailColor12, &NailStages::nailTexture6},
        // Past the table: the first sets, grid 5 left as it was.
        {6, &NailStages::nailColor1, nullptr, &NailStages::nailTexture1},
    };
    // A design sends the board away, so each is chosen on a board of its own.
    for (const Case& c : cases) {
        openBoard();
        chooseNail(4);
        std::vector<std::string> before = shown(5);
        openTab(0);
        click(item(0, c.design));
        NailStages& n = l();
        size_t polish = shown(1).size(), glitter = shown(5).size(), stickers = shown(2).size();
        EXPECT_EQ(shown(1), head(n.*c.polish, polish)) << "grid 1 after design " << c.design;
        EXPECT_EQ(shown(5), c.glitter ? head(n.*c.glitter, glitter) : before) << "grid 5 after design " << c.design;
        EXPECT_EQ(shown(2), head(n.*c.stickers, stickers)) << "grid 2 after design " << c.design;
    }
    EXPECT_EQ(faults(), std::vector<std::string>{});
}

// A colour tapped before a design: the polish brush is put away with the board, so
// brushing the design's mixture with it neither finishes a polish nor offers the tick.
TEST_F(NailDesign, AnArmedPolishBrushStaysOutOfTheDesign) {
    openBoard();
    chooseNail(0);
    tapItem(1, 2);
    Node& polish = *l().brushNail;
    waitForPulse(polish);
    play.seconds(0.4f);
    tapItem(0, 3);
    play.seconds(0.8f);
    EXPECT_TRUE(polish.get<game::level3DragTool>()->isStop);
    EXPECT_FALSE(polish.get<engine::BoxTrigger>()->enabled());
    EXPECT_FALSE(polish.child(0).get<engine::BoxTrigger>()->enabled());
    EXPECT_LT(polish.position().x, -5.625f) << "parked out of view";

    placeShape();
    waitForPulse(*l().brushS);
    std::vector<Node*> mixture = childrenOf(*l().maskMixS);
    test::dragThrough(play, polish.position(), test::positions(mixture));
    EXPECT_FALSE(sprite(*l().decoNail[1]).enabled()) << "no polish was finished";
    EXPECT_FALSE(l().tickBtn1->activeInTree());
    for (Node* p : mixture) EXPECT_FALSE(touched(*p)) << p->name() << " is left for the mixture brush";

    // The design goes on to the end on its own nail.
    brushMixture();
    placeShadow();
    fileForm();
    ASSERT_TRUE(test::playUntil(play, [&] { return boardIn(); }, 5));
    EXPECT_EQ(sprite(*l().nails[0]).picture, thumbnail(0, 3));
    EXPECT_FALSE(l().tickBtn1->activeInTree()) << "the tick still waits for a polish or a sticker";
}

// The polish brush let go a moment before a design is chosen is still sliding back to
// its holder: it is parked out of view all the same, not left by the hand for the design.
TEST_F(NailDesign, APolishBrushLetGoJustBeforeADesignIsParkedToo) {
    openBoard();
    chooseNail(0);
    tapItem(1, 2);
    Node& polish = *l().brushNail;
    waitForPulse(polish);
    openTab(0);
    test::dragThrough(play, polish.position(), {polish.position() + Vec3{-1, 2, 0}});
    play.tap(item(0, 3).position());
    play.seconds(2.0f);
    EXPECT_LT(polish.position().x, -5.625f) << "the polish brush slid back into view";
}

// While the board slides away, for a design or for the tick, a quick tap on a tab, a
// sticker or a colour changes nothing: the nail is being shaped, or already left.
TEST_F(NailDesign, TheBoardSlidingAwayAnswersNoPress) {
    struct Case {
        const char* away;
        std::function<void()> send;
    };
    const Case cases[] = {
        {"for a design", [this] { tapItem(0, 2); }},
        {"for the tick",
         [this] {
             tapItem(2, 1);
             play.tap(l().tickBtn1->position());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        openBoard();
        chooseNail(1);
        c.send();
        int open = l().btnSelected;
        bool sticker = l().decoNail[2]->activeInTree();
        std::string stickerPicture = sprite(*l().decoNail[2]).picture;
        click(l().gridBtns->child(3));
        click(item(2, 0));
        click(item(1, 0));
        EXPECT_EQ(l().btnSelected, open) << "no tab opened";
        EXPECT_EQ(l().decoNail[2]->activeInTree(), sticker);
        EXPECT_EQ(sprite(*l().decoNail[2]).picture, stickerPicture) << "no sticker landed";
        EXPECT_FALSE(l().decoNail[1]->child(0).activeInTree()) << "no colour is on its way";
        EXPECT_TRUE(l().brushNail->get<game::level3DragTool>()->isStop);
        EXPECT_FALSE(l().tickBtn1->activeInTree());
        play.seconds(1);
        EXPECT_FALSE(anyPanelOpen());
    }
    EXPECT_EQ(faults(), std::vector<std::string>{});
}

// A nail chosen after a design elsewhere: both polish grids show the plain nail's sets
// again, so the coat drawn on it fits its shape.
TEST_F(NailDesign, APlainNailTakesThePlainSetsOnBothPolishGrids) {
    openBoard();
    chooseNail(0);
    tapItem(0, 4);
    placeShape();
    brushMixture();
    placeShadow();
    fileForm();
    ASSERT_TRUE(test::playUntil(play, [&] { return boardIn(); }, 5));
    ASSERT_EQ(thumbnail(5, 1), l().nailColor11[1]);
    tapItem(2, 0);
    play.tap(l().tickBtn1->position());

    chooseNail(1);
    for (size_t k = 0; k < l().decGrids[5]->child(0).child(0).childCount(); ++k) {
        EXPECT_EQ(thumbnail(5, int(k)), l().nailColor9[k]) << "grid 5, item " << k;
        EXPECT_EQ(thumbnail(1, int(k)), l().nailColor3[k]) << "grid 1, item " << k;
    }
    tapItem(5, 1);
    EXPECT_EQ(sprite(l().decoNail[1]->child(0)).picture, l().nailColor9[1]);
}

}  // namespace
