// The styling area's other tools: curlers that join one application and come back a
// second later, the scale "level2"'s curls leave, the shine pair taking turns, the
// ornament grid that drops an unfinished application, and the faults of the scene a
// press must survive.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "styling_fixture.h"

namespace {

using engine::Vec3;

constexpr int kPoints = 6;

class StylingTools : public ::testing::Test, public test::StylingLevel {
protected:
    // Holds the pressed shine tool on the gloss until the fill resets (its completion)
    // or `steps` contact steps have changed it; returns how many did.
    int rubShine(int steps) {
        play.moveTo(level().shine->position());
        int seen = 0;
        float last = level().fillValue;
        for (int i = 0; i < 2000 && seen < steps; ++i) {
            play.frames();
            float now = level().fillValue;
            if (now == last) continue;
            ++seen;
            if (now == 0) break;
            last = now;
        }
        return seen;
    }
};

TEST_F(StylingTools, ASecondCurlerJoinsTheFirstOnesCurlsAndAllComeBackASecondLater) {
    openStyling("level1", kPoints);
    turnTo(4);
    play.seconds(1.1f);  // the page turn's own curler release has passed
    engine::Node& first = *level().curlers[0];
    engine::Node& second = *level().curlers[1];
    std::string curls = first.child(1).get<engine::Sprite>()->picture;
    take(first);
    touch(*points()[0]);
    letGo();
    play.seconds(0.5f);

    take(second);
    EXPECT_EQ(picture(level().upperStyle), curls);
    EXPECT_EQ(level().MaskCounter, 1);
    for (int k = 1; k < kPoints - 1; ++k) touch(*points()[size_t(k)]);
    EXPECT_EQ(picture(level().lowerStyle), curls);
    letGo();
    EXPECT_FALSE(pressable(second));
    play.seconds(0.9f);
    EXPECT_FALSE(pressable(second));
    EXPECT_LT((second.localPosition() - level().curlerToolPos[1]).length(), 1e-5f);
    play.seconds(0.15f);
    for (const engine::NodeRef& c : level().curlers) {
        EXPECT_TRUE(pressable(*c));
        EXPECT_FALSE(c->get<game::level3DragTool>()->isStop);
    }
    EXPECT_FALSE(level().isCurlerWorking);
}

TEST_F(StylingTools, OnlyLevel2sCurlsLeaveTheAppliedHairSmaller) {
    struct Case {
        const char* scene;
        Vec3 scale;
    };
    for (Case c : {Case{"level1", {1.3f, 1.3f, 1}}, Case{"level2", {0.78f, 0.78f, 0.78f}}}) {
        SCOPED_TRACE(c.scene);
        openStyling(c.scene, kPoints);
        // Built at that scale, so the hair looks the same before and after.
        EXPECT_EQ(level().upperStyle->localScale(), c.scale);
        EXPECT_EQ(level().lowerStyle->localScale(), c.scale);
        turnTo(4);
        applyAll(*level().curlers[1]);
        EXPECT_EQ(level().lowerStyle->localScale(), c.scale);
        play.seconds(1.1f);
        combStyle(2);
        EXPECT_EQ(level().upperStyle->localScale(), c.scale);
        EXPECT_EQ(level().lowerStyle->localScale(), c.scale);
        EXPECT_EQ(picture(level().lowerStyle), level().hairStyleSprites[2]);
    }
}

TEST_F(StylingTools, TheShinerAndTheRemoverTakeTurns) {
    openStyling("level1");
    turnTo(6);
    engine::Node& shiner = *level().shiner;
    engine::Node& remover = *level().removerH;
    EXPECT_TRUE(armed(level().shiner));
    EXPECT_FALSE(armed(level().removerH));
    EXPECT_EQ(alpha(level().shine), 0);

    // The remover's turn has not come: pressing it leaves the gloss untouched.
    take(remover);
    EXPECT_FALSE(level().shine->get<engine::BoxTrigger>()->enabled());
    letGo();

    struct Turn {
        engine::Node& tool;
        engine::Node& next;
        float glossAfter;
        Vec3 home;
    };
    for (Turn t : {Turn{shiner, remover, 1, {1.89f, 0.48f, 0}}, Turn{remover, shiner, 0, {-1.74f, 0.48f, 0}}}) {
        SCOPED_TRACE(t.tool.name());
        take(t.tool);
        EXPECT_EQ(rubShine(200), 164);
        EXPECT_EQ(alpha(level().shine), t.glossAfter);
        EXPECT_FALSE(barShown());
        EXPECT_TRUE(t.tool.get<game::level3DragTool>()->isStop);
        EXPECT_FALSE(level().shine->get<engine::BoxTrigger>()->enabled());
        EXPECT_TRUE(pressable(t.next));
        EXPECT_FALSE(t.next.get<game::level3DragTool>()->isStop);
        letGo();
        play.seconds(0.55f);
        EXPECT_LT((t.tool.localPosition() - t.home).length(), 1e-5f);
    }
}

// A page turn mid-combing ends the combing: the bar goes, the comb leaves as after its
// completion, and the shiner starts from the gloss it left, not from the comb's points.
TEST_F(StylingTools, APageTurnMidCombingLeavesTheShineItsOwnProgress) {
    openStyling("level1", 16);
    chooseStyle(1);
    take(*level().brush1);
    for (size_t k = 0; level().MaskCounter < 7; ++k) touch(*points()[k]);
    letGo();
    ASSERT_NEAR(bar(), 7.0f / 16, 1e-5f);

    turn("arrowNext");
    EXPECT_FALSE(barShown());
    EXPECT_EQ(bar(), 0);
    play.seconds(0.6f);
    EXPECT_LT((level().brush1->localPosition() - Vec3{-17.36f, 3.05f, 0}).length(), 1e-5f) << "the comb has left";
    EXPECT_FALSE(armed(level().brush1));

    turnTo(6);
    take(*level().shiner);
    ASSERT_EQ(rubShine(1), 1);
    EXPECT_NEAR(alpha(level().shine), 0.014f, 1e-6f);
    letGo();
}

// A half-applied gloss keeps its alpha through another choice, and the shiner goes on
// from it.
TEST_F(StylingTools, AHalfAppliedGlossGoesOnFromWhereItWas) {
    struct Case {
        const char* choice;
        int page;
        std::function<void()> choose;
    };
    const Case cases[] = {
        {"a style", 0, [this] { play.tap(styleButton(0).position()); }},
        {"a curler", 4, [this] {
             take(*level().curlers[0]);
             letGo();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        openStyling("level1");
        turnTo(6);
        take(*level().shiner);
        ASSERT_EQ(rubShine(40), 40);
        letGo();
        play.seconds(0.5f);  // back home on its page before the page turns
        float gloss = alpha(level().shine);
        ASSERT_GT(gloss, 0.3f);

        turnTo(c.page);
        play.seconds(1.1f);  // the curlers rest a moment after a page turn
        c.choose();
        play.seconds(0.6f);
        EXPECT_EQ(alpha(level().shine), gloss);
        turnTo(6);
        take(*level().shiner);
        ASSERT_EQ(rubShine(1), 1);
        EXPECT_NEAR(alpha(level().shine), gloss + (1 - gloss) * 0.014f, 1e-6f);
        letGo();
    }
}

TEST_F(StylingTools, TheOrnamentGridDropsAnUnfinishedApplication) {
    openStyling("level1", kPoints);
    chooseStyle(1);
    take(*level().brush1);
    touch(*points()[0]);
    letGo();
    // A page turn puts the comb down but keeps the half-combed hair.
    turnTo(7);
    ASSERT_TRUE(level().upperStyle->active());
    ASSERT_EQ(test::armedPoints(world).size(), size_t(kPoints - 1));

    play.tap(page(7).findChild("decBtn1")->position());
    EXPECT_FALSE(level().upperStyle->active());
    EXPECT_TRUE(test::armedPoints(world).empty());
    for (const engine::NodeRef& c : level().curlers) EXPECT_FALSE(pressable(*c));
    play.seconds(0.45f);
    EXPECT_EQ(level().decGrid1->position(), level().gridPos2->position());

    engine::Node& ornament = gridButton(level().decGrid1, 2);
    click(ornament);
    EXPECT_TRUE(level().dec1->active());
    EXPECT_EQ(picture(level().dec1), ornament.child(0).get<engine::Image>()->picture);
    EXPECT_EQ(level().current, 2);
    EXPECT_EQ(ornament.localScale(), (Vec3{1.1f, 1.1f, 0}));
    play.seconds(1.05f);
    for (const engine::NodeRef& c : level().curlers) EXPECT_TRUE(pressable(*c));

    // A style choice takes the ornament off again.
    turnTo(0);
    chooseStyle(0);
    EXPECT_FALSE(level().dec1->active());
}

// A button or curler whose number names nothing is reported with its path and the
// press does nothing else: the level goes on.
TEST_F(StylingTools, APressOnAMisnumberedButtonOrCurlerIsReportedAndSkipped) {
    struct Case {
        const char* what;
        std::function<void(test::StylingLevel&)> plant;
        std::function<engine::Node&(test::StylingLevel&)> press;
    };
    const Case cases[] = {
        {"a style button not named by a number", [](test::StylingLevel& f) { f.styleButton(1).setName("bob"); },
         [](test::StylingLevel& f) -> engine::Node& { return *f.page(0).findChild("styles")->findChild("bob"); }},
        {"a style outside the styles", [](test::StylingLevel& f) { f.styleButton(1).setName("12"); },
         [](test::StylingLevel& f) -> engine::Node& { return *f.page(0).findChild("styles")->findChild("12"); }},
        {"a style without a colour grid", [](test::StylingLevel& f) { f.level().colorGrids.pop_back(); },
         [](test::StylingLevel& f) -> engine::Node& {
             f.turnTo(3);
             return f.styleButton(7);
         }},
        {"a curler's curls not named by a number",
         [](test::StylingLevel& f) { f.level().curlers[0]->child(1).setName("curly"); },
         [](test::StylingLevel& f) -> engine::Node& {
             f.turnTo(4);
             return *f.level().curlers[0];
         }},
        {"a curler outside the curl places", [](test::StylingLevel& f) { f.level().hairCurlPos.resize(1); },
         [](test::StylingLevel& f) -> engine::Node& {
             f.turnTo(4);
             return *f.level().curlers[1];
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openStyling("level1");
        c.plant(*this);
        engine::Node& pressed = c.press(*this);
        int current = level().current;
        size_t before = faults().size();
        play.tap(pressed.position());
        play.frames(2);
        EXPECT_EQ(faults().size(), before + 1) << testing::PrintToString(faults());
        EXPECT_TRUE(test::armedPoints(world).empty());
        EXPECT_FALSE(armed(level().brush1));
        EXPECT_FALSE(level().isCurlerWorking);
        EXPECT_EQ(level().current, current);
    }
}

}  // namespace
