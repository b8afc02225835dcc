// Polish brushing on a small level: one colour button and a polish layer of M points in
// a row, far enough apart that the brush touches one at a time. The brush is pressed,
// dragged over the points and let go, as a child does; for several M the polish is
// complete exactly on the M-th distinct point, with the bar at k/M before it.
#include <gtest/gtest.h>

#include "content/common/level_kit_board.h"
#include "content/common/level_kit_tools.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "level_fixture.h"

namespace {

using engine::Node;

class PolishOnAFixture : public ::testing::Test, public test::LevelFixture {
protected:
    void build(int points) {
        open("level5", [points](engine::World& w, game::level3& l) {
            content::CoverageLayerDef def{.name = "polish", .picture = "coat", .at = {0, 2, 0}, .pictureSize = {8, 2},
                                          .order = 42};
            for (int k = 0; k < points; ++k) def.points.push_back({-4 + 2.0f * float(k), 0});
            Node& layer = content::addCoverageLayer(w, def);
            layer.add<engine::Sprite>().setEnabled(false);
            l.currentNail = w.createNode("nail");
            l.decoNail = {l.currentNail, layer};

            Node& grid = w.createNode("colours");
            auto& colour = w.createNode("0", &grid).add<engine::Button>();
            w.createNode("item", &colour.node()).add<engine::Image>().picture = "red_polish";
            content::bindLevel(colour, l, "nailColorClick", [](game::level3& c) { c.nailColorClick(); });
            l.circle2 = w.createNode("circle2");
            l.clickEffect = w.createNode("clickEffect").add<engine::Particles>();
            l.makeupParticle = w.createNode("makeupParticle").add<engine::Particles>();
            l.brushNail = tool(w, "brushNail", "nailCollider");
            l.brushNailSprite = {"brush", "glitter_brush"};
            l.tickBtn1 = w.createNode("tickBtn1");
            l.tickBtn1->setActive(false);
        });
        play.frames();
        level().stopRoutine("adLoad");
    }
    Node& colour() { return *world.findByName("0"); }
    Node& layer() { return *level().decoNail[1]; }
};

TEST_F(PolishOnAFixture, CompletesOnTheMthDistinctPoint) {
    for (int m : {1, 2, 5}) {
        build(m);
        world.pointer().click(*colour().get<engine::Button>());
        play.frames(20);
        Node& brush = *level().brushNail;
        play.press(brush.position());
        play.frames(2);
        for (int k = 0; k < m; ++k) {
            EXPECT_FALSE(layer().get<engine::Sprite>()->enabled()) << "M = " << m << ", before point " << k;
            EXPECT_NEAR(level().statusSlider->value(), float(k) / float(m), 1e-4f) << "M = " << m;
            engine::Vec3 at = layer().child(1).child(size_t(k)).position();
            for (int again = 0; again < 2; ++again) {  // the same point twice counts once
                play.moveTo(at);
                play.frames(3);
                play.moveTo(at + engine::Vec3{0, 1.5f, 0});
                play.frames(3);
            }
        }
        play.release(brush.position());
        play.frames();
        EXPECT_TRUE(layer().get<engine::Sprite>()->enabled()) << "M = " << m << " complete";
        EXPECT_EQ(layer().get<engine::Sprite>()->picture, "red_polish");
        EXPECT_EQ(level().MaskCounter, m);
        EXPECT_TRUE(level().tickBtn1->activeInTree());
        EXPECT_EQ(faults(), std::vector<std::string>{});
    }
}

}  // namespace
