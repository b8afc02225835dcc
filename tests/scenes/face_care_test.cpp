// Face care, started by name on its fixture and played through input: the tweezers
// pluck the brows point by point and go home small; the strip laid on the blackheads
// runs its pulling-off sequence once, and the sequence opens the dress grids.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "engine/ui/slider.h"
#include "game/level/drag_tool.h"
#include "game/stages/level3.h"
#include "protocol/face_care_fixture.h"
#include "support/level_play.h"

namespace {

using engine::Node;
using engine::Vec3;

// Counts the sounds started, by clip.
class SoundCount : public engine::AudioBackend {
public:
    // Keeps a reference to the caller's list, so the fixture can read and clear it while the audio
    // system owns this backend.
    explicit SoundCount(std::vector<std::string>& heard) : heard_(heard) {}
    void play(const engine::Sound& sound) override { heard_.push_back(sound.clip); }
    // Stops leave no trace: a clip that was started and then cut off still counts as heard.
    void stop(const engine::Sound&) override {}

private:
    std::vector<std::string>& heard_;
};

class FaceCare : public ::testing::Test {
protected:
    // The order matters: the fixture scene has to be registered before it is loaded by name, and
    // the counting backend goes in before the load so that sounds started by the load itself are
    // in `heard` too.
    FaceCare() {
        world.log().setEcho(false);
        content::registerScenes(world.scenes());
        test::registerFaceCareFixture(world.scenes());
        world.audio().setBackend(std::make_unique<SoundCount>(heard));
        EXPECT_TRUE(world.loadSceneNow(test::kFaceCareScene));
        play.frames();
    }

    game::level3& level() { return *game::level3::Instance(); }
    int count(const std::string& clip) const {
        int n = 0;
        for (const std::string& c : heard) n += c == clip;
        return n;
    }
    // Counts clips whose name begins with "voice"; `rfind` with position 0 can match only at the
    // start, so "voice" later in a name does not count.
    int voices() const {
        int n = 0;
        for (const std::string& c : heard) n += c.rfind("voice", 0) == 0;
        return n;
    }
    bool bursting() {
        for (const auto& burst : level().explosion)
            if (burst->playing()) return true;
        return false;
    }
    // Plays on until the pulsing tool has this name, and returns false if that does not happen
    // within the limit. While no tool pulses the pointer is null, hence the check before the name
    // is read.
    bool waitForPulse(const std::string& tool) {
        return test::playUntil(play, [&] {
            Node* t = test::pulsingTool(world);
            return t && t->name() == tool;
        }, 6);
    }
    // Presses the tweezers and touches the first `touches` armed points with their tips.
    void pluck(size_t touches, bool letGo = true) {
        Node& tweezers = *level().twizzer;
        // The positions are taken before the first touch, because a touched point drops out of the
        // armed ones.
        std::vector<Vec3> points = test::positions(test::armedPoints(world));
        ASSERT_GE(points.size(), touches);
        play.press(tweezers.position());
        play.frames();
        // The pointer drags the tweezers by their origin, but child 0, the tip, has to reach the
        // point. With the tip 1 left of and 2 below the origin the offset is (1, 2), so for a
        // point at (0, 3) the pointer goes to (1, 5). It is measured after the press, with the
        // tool in hand.
        Vec3 tipOffset = tweezers.position() - tweezers.child(0).position();
        std::vector<Vec3> path;
        for (size_t i = 0; i < touches; ++i) path.push_back(points[i] + tipOffset);
        for (Vec3 at : path) {
            play.moveTo(at);
            play.frames(3);
        }
        // With `letGo` false the tool stays held, so the caller can go on to the next point in the
        // same drag. With no touches the path is empty and `back()` would be invalid, so the
        // release is then where the tool stands.
        if (letGo) {
            play.release(path.empty() ? tweezers.position() : path.back());
            play.frames();
        }
    }
    // Brings the level past the tweezers, for tests that begin at the strip. A failed ASSERT in
    // here returns from this helper only, so callers still check that the strip pulses.
    void plucked() {
        level().startRoutine("twizzerBlink");
        ASSERT_TRUE(waitForPulse("twizer"));
        pluck(level().maskTwizzer->childCount());
    }

    engine::World world;
    test::Player play{world};
    std::vector<std::string> heard;
};

TEST_F(FaceCare, TweezersCompleteOnTheLastPointQuietlyAndGoHomeSmall) {
    game::level3& l = level();
    EXPECT_FALSE(l.maskTwizzer->activeInTree()) << "the brows' points wait for the prompt";
    l.startRoutine("twizzerBlink");
    ASSERT_TRUE(waitForPulse("twizer"));
    const size_t n = l.maskTwizzer->childCount();
    // With two points or more, `n - 1` touches leave the step begun but not complete.
    ASSERT_GE(n, 2u);
    EXPECT_EQ(test::armedPoints(world).size(), n);

    Node& tweezers = *l.twizzer;
    pluck(n - 1, false);
    // The bar shows the share of points touched: with 5 points, 4 touches give 0.8.
    EXPECT_NEAR(l.statusSlider->value(), float(n - 1) / float(n), 1e-4);
    EXPECT_FALSE(tweezers.get<game::level3DragTool>()->isStop);
    // Has to be read before the rubbing sound is started by hand below.
    EXPECT_EQ(count("rub"), 0) << "plucking makes no rubbing sound";
    l.rubSound->play();  // whatever was rubbing before: the completion stops it

    std::vector<Vec3> left = test::positions(test::armedPoints(world));
    ASSERT_EQ(left.size(), 1u);
    play.moveTo(left[0] + tweezers.position() - tweezers.child(0).position());
    play.frames(3);
    EXPECT_TRUE(tweezers.get<game::level3DragTool>()->isStop);
    EXPECT_FALSE(l.rubSound->playing());
    EXPECT_FALSE(l.statusSlider->node().active());
    EXPECT_FALSE(l.eyeBrowT->child(0).activeInTree()) << "the stray hairs are gone";
    for (Node* p : l.maskTwizzer->children()) EXPECT_TRUE(p->get<engine::Mask>()->enabled());
    EXPECT_EQ(count("complete"), 1);
    EXPECT_EQ(voices(), 1);
    play.release(tweezers.position());
    play.seconds(0.5f);
    EXPECT_EQ(tweezers.localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(tweezers.localScale(), Vec3(0.4f, 0.4f, 0.4f));
    EXPECT_TRUE(waitForPulse("strip")) << "the strip comes next";
}

TEST_F(FaceCare, OneStripContactRunsThePullingOffOnce) {
    plucked();
    ASSERT_TRUE(waitForPulse("strip"));
    game::level3& l = level();
    Node& strip = *l.strip;
    Node& laid = l.blackHeads->child(0);
    // Drops the tweezers' own completion sound and voice, so the counts below start from zero at
    // the strip.
    heard.clear();

    // Laid on: the sequence starts inside the contact, before any other can be counted.
    play.press(strip.position());
    play.frames();
    play.moveTo(l.blackHeads->position());
    play.frames(3);
    // With its trigger off, the strip cannot make a second contact and start the sequence again.
    EXPECT_FALSE(strip.get<engine::BoxTrigger>()->enabled());
    EXPECT_TRUE(strip.get<game::level3DragTool>()->isStop);
    EXPECT_FALSE(l.rays->active()) << "the highlight is put away, not parked";
    // Rubbing on does nothing more.
    for (Vec3 at : {l.blackHeads->position() + Vec3{0.3f, 0, 0}, l.blackHeads->position()}) {
        play.moveTo(at);
        play.frames(3);
    }
    play.release(l.blackHeads->position());
    play.seconds(0.65f);
    EXPECT_NEAR((strip.position() - laid.position()).length(), 0, 1e-4) << "it lands on the nose wherever the tray is";
    play.seconds(0.6f);
    EXPECT_FALSE(strip.activeInTree());
    EXPECT_TRUE(laid.activeInTree());
    // Kept as the height before the lift, which is measured against it further down.
    const float laidAt = laid.position().y;
    EXPECT_EQ(count("complete"), 1);
    EXPECT_EQ(voices(), 0) << "no voice when it is laid on";
    EXPECT_FALSE(bursting());

    play.seconds(3.0f + 0.6f + 0.5f + 0.1f);
    EXPECT_FALSE(l.blackHeads->get<engine::Sprite>()->enabled()) << "the blackheads came off with it";
    EXPECT_NEAR(laid.position().y - laidAt, 0.5f, 1e-3f) << "lifted all the way before it is pulled away";
    EXPECT_EQ(count("complete"), 2);
    EXPECT_EQ(voices(), 1);
    EXPECT_TRUE(bursting());
    // Time enough for a second run to show itself: it would push the count past 2.
    play.seconds(4);
    EXPECT_EQ(count("complete"), 2);
    EXPECT_FALSE(l.rays->active());
    EXPECT_EQ(l.group1->localPosition(), Vec3(-15, 0, 0));
}

// The end of the strip's sequence opens dress grid 0; each dress tick brings the next,
// the tick of grid 6 raises the level-up, and a double tap still advances one grid.
TEST_F(FaceCare, TheStripOpensTheSevenDressGrids) {
    plucked();
    ASSERT_TRUE(waitForPulse("strip"));
    game::level3& l = level();
    play.press(l.strip->position());
    play.frames();
    play.moveTo(l.blackHeads->position());
    play.frames(3);
    play.release(l.blackHeads->position());
    ASSERT_TRUE(test::playUntil(play, [&] { return l.DecoGrid.at(0)->activeInTree(); }, 10));
    EXPECT_EQ(l.GridNumber, 0);
    // Looks the tick up at each call, so it gives the place where the grid stands at that moment.
    auto tickOf = [&](int k) { return l.DecoGrid.at(size_t(k))->findChild("tick")->position(); };
    play.seconds(1.5f);
    // Stored once, so both taps land on the same spot even if the first has set the grid moving.
    Vec3 first = tickOf(0);
    play.tap(first);
    play.tap(first);
    play.seconds(1.5f);
    EXPECT_EQ(l.GridNumber, 1) << "a double tap advances one grid";
    // The double tap took the number from 0 to 1; the six ticks here, on grids 1 to 6, take it to
    // 7. The panel must still be hidden before each of them, the last included.
    for (int k = 1; k < 7; ++k) {
        EXPECT_TRUE(l.DecoGrid.at(size_t(k))->activeInTree()) << "grid " << k;
        EXPECT_FALSE(l.levelUp->active());
        play.tap(tickOf(k));
        play.seconds(1.5f);
    }
    EXPECT_TRUE(l.levelUp->active());
    EXPECT_EQ(l.GridNumber, 7);
    // Calls the tick's handler directly, after the last grid has been ticked.
    l.tickBtnDPress();
    play.seconds(1.5f);
    EXPECT_EQ(l.GridNumber, 7) << "after the last grid a tick changes nothing";
    for (const std::string& line : world.log().all()) EXPECT_EQ(line.find("scene fault"), std::string::npos) << line;
}

}  // namespace
