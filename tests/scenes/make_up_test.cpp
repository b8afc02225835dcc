// The make-up of "level3", played through input: a shade tapped in the grid in view
// shows its preview and slides in its brush; brushing every armed point applies it;
// each tick slides its grid out and brings the next, and the tick of the last grid
// raises the level-up panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/level/drag_tool.h"
#include "game/motion/scale_helper2.h"
#include "game/stages/level3.h"
#include "support/level_play.h"

namespace {

using engine::Node;
using engine::Vec3;

class MakeUp : public ::testing::Test {
protected:
    MakeUp() {
        world.log().setEcho(false);
        content::registerScenes(world.scenes());
        EXPECT_TRUE(world.loadSceneNow("level3"));
        play.seconds(1.3f);  // the opening shows grid 0 and scrolls it once
    }

    game::level3& level() { return *game::level3::Instance(); }
    Node& grid(int k) { return *level().DecoGrid.at(size_t(k)); }
    Node& shade(int k, int i) { return grid(k).child(0).child(0).child(size_t(i)); }
    Node& category(int k) { return *level().makeupArray.at(size_t(k)); }
    Node& preview(int k) { return category(k).child(0); }
    bool applied(int k) { return category(k).get<engine::Sprite>()->enabled(); }
    size_t pointsOf(int k) { return category(k).child(1).childCount(); }
    float bar() { return level().statusSlider->value(); }
    std::vector<std::string> faults() {
        std::vector<std::string> out;
        for (const std::string& line : world.log().all())
            if (line.find("scene fault") != std::string::npos) out.push_back(line);
        return out;
    }

    void choose(int k, int i) {
        play.tap(shade(k, i).position());
        play.seconds(0.4f);  // the brush slides in
    }
    // Taps the tick of the grid in view and waits for the next grid's scroll preview.
    void tick() {
        play.tap(grid(level().GridNumber).findChild("tick")->position());
        play.seconds(2.5f);
    }
    // Presses the brush in use and touches `touches` of the armed points with its tip.
    // (A brush let go stops pulsing, so the brush in use is the one to look for.)
    void brushOver(size_t touches, bool letGo = true) {
        Node* brush = level().brush.get();
        ASSERT_NE(brush, nullptr) << "no brush is in use";
        std::vector<Vec3> points = test::positions(test::armedPoints(world));
        ASSERT_GE(points.size(), touches);
        play.press(brush->position());
        play.frames();
        Vec3 tip = brush->position() - brush->child(0).position();
        Vec3 last = brush->position();
        for (size_t i = 0; i < touches; ++i) {
            last = points[i] + tip;
            play.moveTo(last);
            play.frames(3);
        }
        if (letGo) {
            play.release(last);
            play.frames();
        }
    }

    engine::World world;
    test::Player play{world};
};

TEST_F(MakeUp, BrushingEveryPointAppliesTheShadeOnTheLast) {
    choose(0, 2);
    game::level3& l = level();
    Node& brush = *l.brushesArray.at(0);
    EXPECT_EQ(test::pulsingTool(world), &brush);
    EXPECT_EQ(brush.localPosition(), Vec3(0, 0, 0)) << "by the face";
    EXPECT_TRUE(preview(0).activeInTree());
    EXPECT_EQ(preview(0).get<engine::Sprite>()->picture, l.decSprites1.at(2));
    const size_t n = pointsOf(0);
    ASSERT_GE(n, 2u);
    EXPECT_EQ(test::armedPoints(world).size(), n);

    brushOver(n - 1, false);
    EXPECT_NEAR(bar(), float(n - 1) / float(n), 1e-4);
    EXPECT_FALSE(applied(0)) << "make-up completes only on the last point";
    std::vector<Vec3> last = test::positions(test::armedPoints(world));
    ASSERT_EQ(last.size(), 1u);
    play.moveTo(last[0] + brush.position() - brush.child(0).position());
    play.frames(3);
    EXPECT_TRUE(applied(0));
    EXPECT_EQ(category(0).get<engine::Sprite>()->picture, l.decSprites1.at(2));
    EXPECT_FALSE(preview(0).activeInTree());
    EXPECT_FALSE(l.statusSlider->node().active());
    EXPECT_TRUE(brush.get<game::level3DragTool>()->isStop);
    play.release(brush.position());
    play.seconds(0.8f);
    EXPECT_EQ(brush.localPosition(), Vec3(-10, -5, 0)) << "out of view";
}

// A shade clears every other category's preview and armed points; an applied category
// stays on the face whatever comes after.
TEST_F(MakeUp, OneCategoryIsArmedAtATimeAndAppliedOnesStay) {
    choose(0, 0);
    brushOver(pointsOf(0));
    ASSERT_TRUE(applied(0));
    tick();
    EXPECT_EQ(level().GridNumber, 1);
    choose(1, 3);
    EXPECT_TRUE(preview(1).activeInTree());
    EXPECT_EQ(test::armedPoints(world).size(), pointsOf(1));
    // Half-way through, a shade of the lips is chosen again (its grid has gone): only
    // the shade's own category is armed.
    brushOver(1);
    world.pointer().setSelected(&shade(0, 1));
    level().makeUpClick();
    play.seconds(0.4f);
    EXPECT_FALSE(preview(1).activeInTree());
    for (Node* p : category(1).child(1).children()) {
        EXPECT_FALSE(p->activeInTree());
        EXPECT_FALSE(p->get<engine::Mask>()->enabled());
    }
    EXPECT_TRUE(preview(0).activeInTree());
    EXPECT_TRUE(applied(0)) << "the lips done before stay";
    EXPECT_EQ(test::armedPoints(world).size(), pointsOf(0));
}

// Mend: choosing another shade half-way starts the bar afresh, so it fills from 0 to
// the completion on the N points of the new shade.
TEST_F(MakeUp, AShadeChangedHalfWayStartsTheBarAfresh) {
    choose(0, 0);
    const size_t n = pointsOf(0);
    brushOver(n - 1);
    EXPECT_GT(bar(), 0.5f);
    choose(0, 4);
    EXPECT_EQ(bar(), 0);
    EXPECT_FALSE(level().statusSlider->node().active());
    for (size_t k = 1; k < n; ++k) {
        brushOver(1);
        EXPECT_NEAR(bar(), float(k) / float(n), 1e-4) << "after " << k << " new points";
    }
    EXPECT_FALSE(applied(0));
    brushOver(1);
    EXPECT_TRUE(applied(0));
    EXPECT_EQ(category(0).get<engine::Sprite>()->picture, level().decSprites1.at(4));
}

// eyeBlink2 (the closed eyes) is left by shades of category 1 and hidden by every other
// shade, every completion and every tick.
TEST_F(MakeUp, TheClosedEyesStayOnlyForCategoryOne) {
    Node& eyes = *level().eyeBlink2;
    auto closed = [&] {
        eyes.setActive(true);
        return &eyes;
    };
    closed();
    choose(0, 0);
    EXPECT_FALSE(eyes.active()) << "a lips shade";
    closed();
    brushOver(pointsOf(0));
    EXPECT_FALSE(eyes.active()) << "a completion";
    closed();
    tick();
    EXPECT_FALSE(eyes.active()) << "a tick";
    closed();
    choose(1, 0);
    EXPECT_TRUE(eyes.active()) << "an eye-shadow shade";
    brushOver(pointsOf(1));
    EXPECT_FALSE(eyes.active()) << "its completion";
}

TEST_F(MakeUp, LensesGoOnAtOnceAndBandsAndStickersComeFromTheirOwnPictures) {
    for (int k = 0; k < 4; ++k) tick();
    game::level3& l = level();
    ASSERT_EQ(l.GridNumber, 4);
    EXPECT_EQ(test::pulsingTool(world), nullptr) << "the lenses need no brush";
    Node& lens = shade(4, 3);
    play.tap(lens.position());
    EXPECT_EQ(l.lens->get<engine::Sprite>()->picture, l.decSprites8.at(3));
    EXPECT_EQ(l.GridNumber, 4) << "a lens leaves the grid in view";
    EXPECT_TRUE(preview(4).activeInTree());
    EXPECT_EQ(l.circle2->parent(), &lens);

    tick();
    ASSERT_EQ(l.GridNumber, 5);
    EXPECT_EQ(l.lens->get<engine::Sprite>()->picture, l.decSprites8.at(3)) << "the lens stays after its tick";
    Node& brush = *l.brushesArray.at(5);
    struct Case {
        int button;
        const std::vector<std::string>& pictures;
    };
    for (const Case& c : {Case{1, l.decSprites6}, Case{4, l.decSprites7}}) {
        Node& choice = shade(5, c.button);
        choose(5, c.button);
        int number = std::stoi(choice.name());
        EXPECT_EQ(preview(5).get<engine::Sprite>()->picture, c.pictures.at(size_t(number))) << "button " << c.button;
        EXPECT_EQ(brush.get<engine::Sprite>()->picture, choice.child(0).get<engine::Image>()->picture)
            << "the brush shows the chosen item";
    }
    EXPECT_TRUE(faults().empty()) << faults().front();
}

TEST_F(MakeUp, EachTickBringsTheNextGridAndTheLastRaisesTheLevelUp) {
    game::level3& l = level();
    Vec3 rest = l.pos->position();
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(l.GridNumber, k);
        Node& shown = grid(k);
        EXPECT_TRUE(shown.activeInTree());
        EXPECT_NEAR((shown.position() - rest).length(), 0, 1e-4) << "grid " << k << " rests in view";
        for (int other = k + 1; other < 6; ++other) EXPECT_FALSE(grid(other).activeInTree()) << other;
        if (k > 0) {
            EXPECT_EQ(l.CurrentGrid.get(), shown.get<engine::ScrollView>());
            EXPECT_FLOAT_EQ(l.sb->value(), 1) << "its scroll preview ran through";
        }
        EXPECT_FALSE(l.levelUp->active());
        tick();
        EXPECT_GT(shown.position().x - rest.x, 10) << "grid " << k << " slid out";
    }
    EXPECT_TRUE(l.levelUp->active());
    EXPECT_TRUE(faults().empty()) << faults().front();
}

// Before any shade, a tick leaves the brushes and points alone and still moves on.
TEST_F(MakeUp, ATickBeforeAnyShadeMovesOn) {
    std::vector<Vec3> brushes;
    for (const auto& b : level().brushesArray) brushes.push_back(b->localPosition());
    tick();
    EXPECT_EQ(level().GridNumber, 1);
    for (size_t k = 0; k < brushes.size(); ++k) EXPECT_EQ(level().brushesArray[k]->localPosition(), brushes[k]);
    EXPECT_TRUE(test::armedPoints(world).empty());
    EXPECT_TRUE(faults().empty()) << faults().front();
}

// Mend: a second tap while the grid slides out advances one grid; after the last grid
// a tick changes nothing, reads nothing past the grids and raises the panel once.
TEST_F(MakeUp, ADoubleTapOnATickAdvancesOneGrid) {
    game::level3& l = level();
    Vec3 at = grid(0).findChild("tick")->position();
    play.tap(at);
    play.tap(at);
    play.seconds(2.5f);
    EXPECT_EQ(l.GridNumber, 1);
    EXPECT_TRUE(grid(1).activeInTree());
    for (int k = 1; k < 5; ++k) tick();
    ASSERT_EQ(l.GridNumber, 5);
    Vec3 last = grid(5).findChild("tick")->position();
    play.tap(last);
    play.tap(last);
    play.seconds(1.2f);
    EXPECT_EQ(l.GridNumber, 6);
    EXPECT_TRUE(l.levelUp->active());
    l.tickBtnMPress();
    l.tickBtnMPress();
    play.seconds(1.2f);
    EXPECT_EQ(l.GridNumber, 6);
    EXPECT_TRUE(faults().empty()) << faults().front();
}

// The way on shows: a category's first application makes its grid's tick pulse, until
// the tick or another shade is pressed; later applications leave it still. The first
// lens put on does the same.
TEST_F(MakeUp, TheTickPulsesAfterAFirstApplicationUntilTheTickOrAShadeIsPressed) {
    auto pulsing = [&](int k) { return grid(k).findChild("tick")->get<game::ScaleHelper2>()->enabled(); };
    choose(0, 2);
    EXPECT_FALSE(pulsing(0)) << "before anything is applied";
    brushOver(pointsOf(0));
    EXPECT_TRUE(pulsing(0)) << "after the first lipstick";
    choose(0, 3);
    EXPECT_FALSE(pulsing(0)) << "another shade was pressed";
    brushOver(pointsOf(0));
    EXPECT_FALSE(pulsing(0)) << "after a second application";

    tick();
    choose(1, 0);
    brushOver(pointsOf(1));
    ASSERT_TRUE(pulsing(1));
    Node& tickButton = *grid(1).findChild("tick");
    play.tap(tickButton.position());
    play.frames();
    EXPECT_FALSE(pulsing(1)) << "the tick was pressed";
    EXPECT_EQ(tickButton.localScale(), Vec3(1, 1, 1));
    play.seconds(2.5f);

    for (int k = 2; k < 4; ++k) tick();
    ASSERT_EQ(level().GridNumber, 4);
    play.tap(shade(4, 1).position());
    play.frames();
    EXPECT_TRUE(pulsing(4)) << "after the first lens";
    EXPECT_TRUE(faults().empty()) << faults().front();
}

// A brush let go before it painted a point pulses again; one that painted does not.
TEST_F(MakeUp, ABrushLetGoBeforeItPaintedGetsItsPulseBack) {
    choose(0, 1);
    Node& brush = *level().brushesArray.at(0);
    struct Case {
        size_t touches;
        bool pulses;
    };
    for (Case c : {Case{0, true}, Case{1, false}}) {
        brushOver(c.touches);
        EXPECT_EQ(brush.get<game::ScaleHelper2>()->enabled(), c.pulses) << c.touches << " points painted";
        play.seconds(0.8f);  // home again
    }
    EXPECT_TRUE(faults().empty()) << faults().front();
}

}  // namespace

// A brush let go just before the tick is still sliding back to its slot: the tick parks
// it out of view all the same, so no brush of a finished category stays by the face.
TEST_F(MakeUp, ATickJustAfterABrushIsLetGoParksIt) {
    choose(0, 1);
    Node& brush = *level().brushesArray.at(0);
    brushOver(1);
    play.tap(grid(0).findChild("tick")->position());
    play.seconds(2.5f);
    EXPECT_LT((brush.localPosition() - Vec3{-10, -5, 0}).length(), 1e-3f) << "the lip brush came back into view";
    EXPECT_TRUE(faults().empty()) << faults().front();
}
