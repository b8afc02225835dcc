// Plays the nail board of "level5" the way a child does: skip to the decoration, tap a
// nail's marker, open a tab, tap an item, drag a piece onto its target, and touch the
// coverage points one by one with a brush or the filer. Header-only, for the scene tests.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes.h"
#include "engine/ads/ad_display.h"
#include "engine/core/world.h"
#include "engine/physics/circle_trigger.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"
#include "game/motion/scale_helper2.h"
#include "game/stages/level3.h"
#include "support/level_play.h"

namespace test {

class NailBoardPlay : public ::testing::Test {
protected:
    NailBoardPlay() {
        world.log().setEcho(false);
        content::registerScenes(world.scenes());
    }

    game::level3& level() { return *game::level3::Instance(); }

    // Loads "level5" (or what the registry builds under that name) and skips to the
    // decoration markers. A second load may open under the interstitial the first one
    // loaded; the child closes it first.
    void openBoard() {
        ASSERT_TRUE(world.loadSceneNow("level5"));
        play.frames(2);
        if (engine::Node* ad = world.findByName(engine::ads::kFullScreenNodeName))
            play.tap(ad->findChild(engine::ads::kCloseButtonName)->position());
        play.tap(level().skipBtn->position());
    }
    // Taps nail n's marker and waits for the tab bar to rest in view.
    void chooseNail(int n) {
        engine::Node& marker = level().circlesN3->child(size_t(n));
        ASSERT_TRUE(playUntil(play, [&] { return marker.activeInTree(); }, 5)) << "marker " << n << " never showed";
        play.tap(marker.position());
        ASSERT_TRUE(playUntil(play, [&] { return boardIn(); }, 4)) << "the board never came";
    }
    bool boardIn() {
        engine::Node& bar = *level().gridBtns;
        return bar.activeInTree() && !world.tweens().isTweening(bar) &&
               (bar.position() - level().gridPos1->position()).length() < 0.01f;
    }
    engine::Node& item(int grid, int k) { return level().decGrids[size_t(grid)]->child(0).child(0).child(size_t(k)); }
    // Opens the tab and waits for its panel and its scroll preview to settle.
    void openTab(int grid) {
        play.tap(level().gridBtns->child(size_t(grid)).position());
        play.seconds(1.1f);
    }
    void tapItem(int grid, int k) {
        openTab(grid);
        play.tap(item(grid, k).position());
    }
    // Presses a button where it is, wherever its panel is sliding (the UI's own press).
    void click(engine::Node& button) {
        world.pointer().click(*button.get<engine::Button>());
        play.frames();
    }

    bool pulsing(const engine::Node& tool) {
        auto* pulse = tool.get<game::ScaleHelper2>();
        return tool.activeInTree() && pulse && pulse->enabled();
    }
    void waitForPulse(engine::Node& tool) {
        ASSERT_TRUE(playUntil(play, [&] { return pulsing(tool); }, 6)) << tool.name() << " never pulsed";
    }

    // Drags a piece from where it waits onto its target and lets go.
    void dragPiece(engine::Node& piece, engine::Node& target) {
        waitForPulse(piece);
        dragThrough(play, piece.position(), {target.position()}, 6);
        play.seconds(1.2f);
    }

    // Takes up a pulsing tool, once it rests, and keeps the finger down on it.
    void takeUp(engine::Node& tool) {
        waitForPulse(tool);
        engine::Vec3 last = tool.position() + engine::Vec3{1, 0, 0};
        auto still = [&] {
            bool same = (tool.position() - last).length() < 1e-5f;
            last = tool.position();
            return same;
        };
        ASSERT_TRUE(playUntil(play, still, 3)) << tool.name() << " never came to rest";
        finger = tool.position();
        play.press(finger);
        play.frames(2);
    }
    // Moves the held tool so that its contact collider (child 0) rests a little off
    // point `at`, toward `side` (a unit vector pointing away from the point's
    // neighbours): it touches that point and none beside it.
    void touchAt(engine::Node& tool, engine::Vec3 at, engine::Vec3 side = {1, 0, 0}) {
        engine::Vec3 grip = tool.position() - tool.child(0).position();
        finger = at + side * kSideways + grip;
        play.moveTo(finger);
        play.frames(3);
    }
    // The unit vector from `centre` to `at` (straight down when they meet).
    static engine::Vec3 awayFrom(engine::Vec3 centre, engine::Vec3 at) {
        engine::Vec3 d = at - centre;
        float length = d.length();
        return length < 1e-4f ? engine::Vec3{0, -1, 0} : d * (1 / length);
    }
    void letGo() {
        play.release(finger);
        play.frames();
    }
    // Coverage points under `points`, as armed now, in order.
    std::vector<engine::Node*> childrenOf(engine::Node& points) {
        return {points.children().begin(), points.children().end()};
    }
    std::vector<std::string> faults() {
        std::vector<std::string> out;
        for (const std::string& line : world.log().all())
            if (line.find("scene fault") != std::string::npos) out.push_back(line);
        return out;
    }
    bool touched(const engine::Node& point) { return !point.get<engine::CircleTrigger>()->enabled(); }
    float bar() { return level().statusSlider->value(); }
    bool barShown() { return level().statusSlider->node().active(); }

    // How far beside a point the contact collider stops: within the point's circle,
    // clear of its neighbours.
    static constexpr float kSideways = 0.32f;

    engine::World world;
    Player play{world};
    engine::Vec3 finger{};
};

}  // namespace test
