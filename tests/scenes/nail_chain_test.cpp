// The nails of "level5", played through input: markers tapped, the cutter and the filer
// dragged onto the nail, tabs, stickers and the tick tapped, the skip button pressed.
// Each test starts where the hand spa leaves off (its chain is level_spa_chain_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/playbook.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/effects/particles.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/level/drag_tool.h"
#include "game/motion/scale_helper2.h"
#include "game/stages/level3.h"
#include "support/bot_run.h"
#include "support/level_play.h"

namespace {

using engine::Node;
using engine::Vec3;

// Plays the nail half of "level5" through simulated taps and drags, then checks the level's nodes
// and counters. Opening a scene fills the marker-set pointers that the later helpers read, so
// loading comes first. Cutting and filing each wait for their markers, tap one, wait for the tool
// to be armed and hold it on the nail until the result shows; one call leaves off where the next
// prompt begins. The decoration tests skip ahead to the board and work its tabs, items and tick.
// Scene faults are gathered from the world's log, and a parameterised suite repeats the skip from
// four different moments.
class Nails : public ::testing::Test {
public:
    Nails() {
        // Echo is turned off, but the log's lines are still what faults() searches. The scenes
        // must be registered before load() can ask for one by name.
        world.log().setEcho(false);
        content::registerScenes(world.scenes());
    }

    // "level5" with its spa done: the second towel has just started the nails.
    void open() {
        load();
        // Jumps straight to the cutting stage, so none of the spa has to be played first.
        level().startStage("nailCuttingWorking");
    }
    // "level5" as the scene starts, the spa laying out.
    void load() {
        ASSERT_TRUE(world.loadSceneNow("level5"));
        play.frames();
        // These pointers belong to the scene just loaded. A test that loads its scene without this
        // helper, as the "level4" one does, leaves them null and must not use the marker helpers.
        cutSet = level().circlesN.get();
        fileSet = level().circlesN2.get();
        decoSet = level().circlesN3.get();
    }
    // "level5" on the decoration board, reached by skipping the spa.
    void openOnTheBoard() {
        open();
        play.seconds(0.5f);
        // The skip is pressed while the cutting stage is under way, so the nails reach the board
        // without a single cut or filing being played.
        play.tap(level().skipBtn->position());
        ASSERT_TRUE(shown(*decoSet));
    }

    // "level4" is driven by the same game::level3 type, so the board helpers below work there too
    // once that scene is loaded.
    game::level3& level() { return *game::level3::Instance(); }
    Node& nail(int n) { return *level().nails[size_t(n)]; }
    // Child 0 is the uncut tip and child 1 the edge a cut leaves. A skip hides both, so this is
    // false for a skipped nail as well as for an untouched one.
    bool tipCut(int n) { return !nail(n).child(0).active() && nail(n).child(1).active(); }
    // Both conditions matter: the pulse must be running and the drag must not be stopped. A tool
    // with no pulse component counts as not armed, and its drag component is then not looked at.
    bool armed(Node& tool) {
        auto* pulse = tool.get<game::ScaleHelper2>();
        return pulse && pulse->enabled() && !tool.get<game::level3DragTool>()->isStop;
    }
    bool shown(Node& set, float seconds = 6) {
        return test::playUntil(play, [&] { return set.activeInTree(); }, seconds);
    }
    // Asks for activity in the tree, so a hidden set gives an empty list even when its markers are
    // still switched on themselves.
    std::vector<std::string> shownMarkers(Node& set) {
        std::vector<std::string> out;
        for (Node* m : set.children())
            if (m->activeInTree()) out.push_back(m->name());
        return out;
    }
    // Markers are found by name, not by child index: the name is the number of the nail they stand
    // for.
    void tapMarker(Node& set, int n) { play.tap(set.findChild(std::to_string(n))->position()); }
    bool burstPlaying() {
        for (auto& b : level().explosion)
            if (b->playing()) return true;
        return false;
    }

    // Taps nail n's marker and snips it with the cutter once it is armed.
    void cut(int n) {
        ASSERT_TRUE(shown(*cutSet)) << "cutting markers before nail " << n;
        tapMarker(*cutSet, n);
        Node& cutter = *level().nailCutter;
        ASSERT_TRUE(test::playUntil(play, [&] { return armed(cutter); }, 3)) << "the cutter is armed for nail " << n;
        // The drag ends with the press still held, so the cutter stays on the nail while the next
        // line waits for the tip to change. The release is sent separately.
        test::dragThrough(play, cutter.position(), {nail(n).position()}, 10, false);
        ASSERT_TRUE(test::playUntil(play, [&] { return tipCut(n); }, 3)) << "nail " << n << " is cut";
        play.release(nail(n).position());
        play.frames();
    }
    // Taps nail n's filing marker and holds the filer still on the nail until it is filed.
    void file(int n) {
        ASSERT_TRUE(shown(*fileSet)) << "filing markers before nail " << n;
        tapMarker(*fileSet, n);
        Node& filer = *level().nailFiler;
        ASSERT_TRUE(test::playUntil(play, [&] { return armed(filer); }, 3)) << "the filer is armed for nail " << n;
        // The filer is armed while the hand still zooms: rest it on the nail once still.
        ASSERT_TRUE(test::playUntil(play, [&] { return !world.tweens().isTweening(*level().hand); }, 3));
        test::dragThrough(play, filer.position(), {nail(n).position()}, 1, false);
        // A completed filing shows as the filer's drag being stopped, the same flag armed() needs
        // to be clear.
        ASSERT_TRUE(test::playUntil(play, [&] { return filer.get<game::level3DragTool>()->isStop; }, 8))
            << "nail " << n << " is filed";
        play.release(nail(n).position());
        play.frames();
    }

    // The board: the tab bar rests in view, and a tab's panel has slid in.
    bool boardIn() {
        // Only the tab bar is measured, to within a thousandth of a unit of its resting place. No
        // panel's position is checked here.
        return test::playUntil(play, [&] { return (level().gridBtns->position() - level().gridPos1->position()).length() < 1e-3f; }, 4);
    }
    Node& tab(int g) { return *level().gridBtns->findChild(std::to_string(g)); }
    Node& grid(int g) { return *level().decGrids[size_t(g)]; }
    // A grid's child 0 is the scrolled view and that view's child 0 holds the items; the grid's
    // child 1 carries the scroll bar. Items go by child index, whereas tabs go by name.
    Node& item(int g, int k) { return grid(g).child(0).child(0).child(size_t(k)); }
    void openTab(int g) {
        play.tap(tab(g).position());
        // Long enough for the panel to finish sliding: the "level4" test finds it at gridPos2
        // right after this call. A test that needs a panel still in motion must tap the tab
        // itself.
        play.seconds(0.6f);
    }
    std::string layerPicture(int layer) { return level().decoNail[size_t(layer)]->get<engine::Sprite>()->picture; }
    std::string itemPicture(int g, int k) { return item(g, k).child(0).get<engine::Image>()->picture; }

    // The log is not cleared between calls, so the count only grows within a test and the faults
    // keep the order in which they were logged.
    std::vector<std::string> faults() {
        std::vector<std::string> out;
        for (const std::string& line : world.log().all())
            if (line.find("scene fault") != std::string::npos) out.push_back(line);
        return out;
    }

    // Must be declared before the player, which is built from it: members are constructed in
    // declaration order and destroyed in reverse.
    engine::World world;
    test::Player play{world};
    Node* cutSet = nullptr;
    Node* fileSet = nullptr;
    Node* decoSet = nullptr;
};

// The two orders differ on purpose of the check: neither stage may depend on nails being taken
// from 0 to 4, nor filing on the order of the cuts.
TEST_F(Nails, FiveCutsThenFiveFilingsInAnyOrderOpenTheBoard) {
    open();
    int cutPrompts = 0, filePrompts = 0;
    bool wasCut = false, wasFile = false;
    std::vector<Node*> shownTwice;
    // Counts how often each set comes up, and catches a used marker coming back.
    auto watch = [&](const std::vector<int>& used, Node& set) {
        // Looks at the marker's own flag while its set is up. The set is recorded on each poll
        // that finds a used marker, so the list must stay empty rather than reach some count.
        for (int n : used)
            if (set.activeInTree() && set.findChild(std::to_string(n))->active()) shownTwice.push_back(&set);
    };
    std::vector<int> order = {3, 0, 4, 1, 2}, cutSoFar, filedSoFar;
    for (int n : order) {
        ASSERT_TRUE(test::playUntil(play, [&] {
            bool c = cutSet->activeInTree();
            // Adds one only when the set goes from hidden to shown. With wasCut false and c true
            // the count rises by 1; on a later poll with both true it stays put.
            cutPrompts += c && !wasCut;
            wasCut = c;
            watch(cutSoFar, *cutSet);
            return c;
        }, 6));
        // One marker fewer for each nail done: 5 before the first cut, then 4, 3, 2 and 1.
        EXPECT_EQ(shownMarkers(*cutSet).size(), size_t(5 - cutSoFar.size()));
        cut(n);
        cutSoFar.push_back(n);
        EXPECT_FALSE(level().statusSlider->node().active()) << "a cut plays no bar";
        EXPECT_FALSE(burstPlaying()) << "a cut plays no burst";
        EXPECT_FALSE(nail(n).get<engine::BoxTrigger>()->enabled()) << "one contact, one cut";
        // Read again after the cut, because the set was up when the wait ended. Without this
        // wasCut would stay true and the next prompt might not be counted.
        wasCut = cutSet->activeInTree();
    }
    EXPECT_EQ(cutPrompts, 5);
    ASSERT_TRUE(shown(*fileSet, 8)) << "the sixth prompt brings the filing markers";
    // The trays sit side by side under group2 and are told apart by local x: 0 is in view, while
    // 30 and, further down, 20 are where they have left to.
    EXPECT_NEAR(level().group2->child(0).localPosition().x, 30, 1e-4f) << "the cutter tray has left";
    EXPECT_NEAR(level().group2->child(1).localPosition().x, 0, 1e-4f) << "the filer tray is in";
    for (int n = 0; n < 5; ++n) EXPECT_TRUE(tipCut(n)) << "nail " << n;

    for (int n : {2, 4, 0, 3, 1}) {
        ASSERT_TRUE(test::playUntil(play, [&] {
            bool f = fileSet->activeInTree();
            filePrompts += f && !wasFile;
            wasFile = f;
            watch(filedSoFar, *fileSet);
            return f;
        }, 6));
        file(n);
        filedSoFar.push_back(n);
        float edge = nail(n).child(1).get<engine::Sprite>()->colour.a;
        EXPECT_LE(edge, 0.1f) << "the filed edge stays at 1 - bar";
        // The bar completes around 0.9, so the edge's alpha ends near 1 - 0.9 = 0.1. The lower
        // bound allows the bar to overshoot by less than 0.01.
        EXPECT_GT(edge, 0.09f);
        EXPECT_FALSE(level().statusSlider->node().active());
        wasFile = fileSet->activeInTree();
    }
    EXPECT_EQ(filePrompts, 5);
    EXPECT_TRUE(shownTwice.empty()) << "a used marker came back";
    ASSERT_TRUE(shown(*decoSet, 6)) << "the decoration markers follow";
    EXPECT_NEAR(level().group2->child(1).localPosition().x, 20, 1e-4f) << "the filer tray has left";
    EXPECT_FALSE(level().skipBtn->active());
    EXPECT_EQ(shownMarkers(*decoSet).size(), 5u);
    EXPECT_TRUE(faults().empty()) << testing::PrintToString(faults());
}

// Contacts are made by calling filerRub directly, since a held drag would make their number depend
// on the frames played.
TEST_F(Nails, TheFilerCompletesOnTheTwoHundredAndFiftyFifthContactFromEmpty) {
    open();
    for (int n = 0; n < 5; ++n) cut(n);
    ASSERT_TRUE(shown(*fileSet, 8));
    tapMarker(*fileSet, 1);
    Node& filer = *level().nailFiler;
    ASSERT_TRUE(test::playUntil(play, [&] { return armed(filer); }, 3));
    // After 254 calls the bar is still under 0.9 and the filer still live; the single call that
    // follows is the 255th and must stop it.
    for (int i = 0; i < 254; ++i) level().filerRub(nail(1));
    EXPECT_FALSE(filer.get<game::level3DragTool>()->isStop);
    EXPECT_LT(level().fillValue, 0.9f);
    level().filerRub(nail(1));
    EXPECT_TRUE(filer.get<game::level3DragTool>()->isStop);
    EXPECT_FLOAT_EQ(level().statusSlider->value(), 0) << "the bar is reset";
}

TEST_F(Nails, TabsOpenTheirPanelsAndStickersOfThreeGridsSitTogether) {
    openOnTheBoard();
    tapMarker(*decoSet, 2);
    ASSERT_TRUE(boardIn());
    Node& scroll3 = grid(3).child(1);

    play.tap(tab(3).position());
    EXPECT_EQ(level().btnSelected, 3);
    EXPECT_EQ(level().current, 3);
    EXPECT_EQ(level().GridNumber, 3);
    EXPECT_EQ(level().CurrentGrid.get(), grid(3).get<engine::ScrollView>());
    EXPECT_EQ(&level().sb->node(), &scroll3);
    // The tap itself may already have moved the preview on a little, hence a small margin here and
    // the exact 1 only after 1.1 seconds.
    EXPECT_LT(level().sb->value(), 0.1f) << "the scroll preview starts at 0";
    EXPECT_NEAR(tab(3).localScale().x, 1.1f, 1e-5f);
    EXPECT_NEAR(tab(2).localScale().x, 1.0f, 1e-5f);
    play.seconds(1.1f);
    EXPECT_FLOAT_EQ(level().sb->value(), 1);
    EXPECT_LT((grid(3).position() - level().gridPos2->position()).length(), 1e-3f);
    // The closed panels wait 20 units to the right of the open one's place; the bound leaves 0.01
    // for rounding.
    for (int g : {0, 1, 2, 4, 5}) EXPECT_GT(grid(g).position().x - level().gridPos2->position().x, 19.99f) << g;

    play.tap(tab(3).position());
    // Catches a press that scales from the present size, which would give 1.1 x 1.1 = 1.21, and
    // one that shrinks the tab back to 1.
    EXPECT_NEAR(tab(3).localScale().x, 1.1f, 1e-5f) << "the open tab pressed again keeps its size";
    EXPECT_LT(level().sb->value(), 0.1f) << "and restarts the scroll";
    play.seconds(1.1f);

    play.tap(item(3, 1).position());
    EXPECT_TRUE(level().decoNail[3]->active());
    EXPECT_EQ(layerPicture(3), itemPicture(3, 1));
    EXPECT_TRUE(level().tickBtn1->active());
    EXPECT_NEAR(item(3, 1).localScale().x, 1.1f, 1e-5f);
    play.seconds(1.1f);
    play.tap(item(3, 1).position());
    EXPECT_NEAR(item(3, 1).localScale().x, 1.1f, 1e-5f) << "the chosen item pressed again keeps its size";
    EXPECT_TRUE(world.tweens().isTweening(*level().decoNail[3])) << "but is laid again";

    openTab(2);
    play.tap(item(2, 4).position());
    EXPECT_NEAR(item(3, 1).localScale().x, 1.1f, 1e-5f) << "one memory across grids: grid 3's choice stays big";
    openTab(4);
    play.tap(item(4, 0).position());
    // For the sticker grids the grid number is also the layer's index: an item of grid 2 lands on
    // decoNail[2]. The three layers therefore stay on together instead of replacing one another.
    for (int layer : {2, 3, 4}) EXPECT_TRUE(level().decoNail[size_t(layer)]->active()) << layer;
    EXPECT_EQ(layerPicture(2), itemPicture(2, 4));
    EXPECT_EQ(layerPicture(3), itemPicture(3, 1));
    EXPECT_EQ(layerPicture(4), itemPicture(4, 0));
    EXPECT_TRUE(faults().empty()) << testing::PrintToString(faults());
}

// A child tells the tabs apart by their icons alone: no two show the same picture.
TEST_F(Nails, EveryTabShowsItsOwnIcon) {
    openOnTheBoard();
    std::set<std::string> icons;
    for (int g = 0; g < 6; ++g) {
        const engine::Image* icon = tab(g).findChild("icon")->get<engine::Image>();
        // insert() reports false in second when the picture is already in the set, so the failure
        // names the later tab of a matching pair.
        EXPECT_TRUE(icons.insert(icon->picture).second) << "tab " << g << " repeats " << icon->picture;
    }
}

TEST_F(Nails, TheTickBringsBackTheOtherMarkersAndTheFifthNailTheLevelUp) {
    openOnTheBoard();
    std::vector<int> order = {4, 1, 3, 0, 2};
    for (size_t i = 0; i < order.size(); ++i) {
        ASSERT_TRUE(shown(*decoSet)) << "markers for nail " << order[i];
        EXPECT_EQ(shownMarkers(*decoSet).size(), 5 - i) << "used markers stay hidden";
        tapMarker(*decoSet, order[i]);
        ASSERT_TRUE(boardIn());
        EXPECT_FALSE(level().tickBtn1->activeInTree()) << "nothing applied yet, so no tick to end the nail";
        // The five nails take grids 2, 3, 4, 2, 3 and items 0 to 4, so each sticker layer gets
        // used and no two nails share the same choice.
        openTab(2 + int(i % 3));
        play.tap(item(2 + int(i % 3), int(i)).position());
        // Kept before the press, because the second tap must land on the same spot once the tick
        // has gone.
        Vec3 tick = level().tickBtn1->position();
        play.tap(tick);
        EXPECT_FALSE(level().levelUp->active());
        EXPECT_FALSE(level().tickBtn1->activeInTree()) << "the tick goes with its press";
        play.tap(tick);  // a second press where it was changes nothing
    }
    ASSERT_TRUE(test::playUntil(play, [&] { return level().levelUp->active(); }, 5));
    // A sticker from grid g shows as the nail's child g + 1, so the index here is one more than
    // the grid used above. The last nail, number 2, has i = 4: grid 2 + 1 = 3, and child 3 + 1 =
    // 4.
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_TRUE(nail(order[i]).child(3 + i % 3).active()) << "nail " << order[i] << " keeps its sticker";
}

// Skipping from each earlier stage: the nails look cut and filed, the markers and trays
// go, the decoration markers follow, and nothing of the stage left comes back.
class SkipFrom : public Nails, public ::testing::WithParamInterface<std::string> {};

// Each case only sets up the moment of the skip; from the tap on, all of them must meet the same
// expectations.
TEST_P(SkipFrom, AnEarlierStageOpensTheDecorationForGood) {
    const std::string& during = GetParam();
    if (during == "opening") {
        // Pressed before the level has opened its first stage.
        load();
    } else if (during == "washing") {
        load();
        play.seconds(0.15f);
    } else if (during == "cutting") {
        // Mid-snip: the cut is under way and would show its edge after the skip.
        open();
        ASSERT_TRUE(shown(*cutSet));
        tapMarker(*cutSet, 1);
        Node& cutter = *level().nailCutter;
        ASSERT_TRUE(test::playUntil(play, [&] { return armed(cutter); }, 3));
        test::dragThrough(play, cutter.position(), {nail(1).position()}, 2, false);
        // The contact switches the nail's trigger off before the cut edge is seen. Waiting for the
        // trigger rather than for tipCut() puts the skip inside the snip.
        ASSERT_TRUE(test::playUntil(play, [&] { return !nail(1).get<engine::BoxTrigger>()->enabled(); }, 1));
        play.release(nail(1).position());
        play.frames();
    } else {
        // A nail just filed: the next filing prompt is waiting to show its markers.
        open();
        // The filing markers appear only after all five nails are cut, so a single filing needs
        // the whole cutting stage first.
        for (int n = 0; n < 5; ++n) cut(n);
        file(3);
        play.seconds(1.6f);
    }
    play.tap(level().skipBtn->position());
    ASSERT_TRUE(shown(*decoSet)) << "the decoration markers follow";
    play.seconds(6);  // long enough for any stage left behind to have come back
    for (int n = 0; n < 5; ++n) {
        // Cut and filed at once means that both the tip and the edge are hidden, unlike a nail
        // that has only been cut.
        EXPECT_FALSE(nail(n).child(0).active()) << "nail " << n << " looks cut";
        EXPECT_FALSE(nail(n).child(1).active()) << "nail " << n << " looks filed";
    }
    EXPECT_FALSE(cutSet->activeInTree());
    EXPECT_FALSE(fileSet->activeInTree());
    EXPECT_FALSE(level().group1->activeInTree());
    EXPECT_FALSE(level().group2->activeInTree());
    EXPECT_FALSE(level().table->activeInTree());
    EXPECT_FALSE(level().statusSlider->node().active());
    EXPECT_EQ(shownMarkers(*decoSet).size(), 5u);
    EXPECT_FALSE(level().skipBtn->activeInTree()) << "a used skip button goes away";

    play.tap(level().skipBtn->position());
    play.seconds(3);
    EXPECT_TRUE(decoSet->activeInTree()) << "a tap where the button was changes nothing";
    // The count goes up when a marker is accepted, so 0 shows that the stray tap chose no nail
    // either.
    EXPECT_EQ(level().polishCount, 0);
    EXPECT_TRUE(faults().empty()) << testing::PrintToString(faults());
}

// "filing" has no branch of its own in the test and takes the final else. A name added here
// without a branch would run as filing too.
INSTANTIATE_TEST_SUITE_P(Nails, SkipFrom, ::testing::Values("opening", "washing", "cutting", "filing"));

TEST_F(Nails, SkipMidDecorationLeavesTheNailOnTheBoard) {
    openOnTheBoard();
    tapMarker(*decoSet, 0);
    ASSERT_TRUE(boardIn());
    // Taken once the board is in, so it is the scale of the close-up on the chosen nail. A skip
    // that sent the hand back to the overview would change it.
    Vec3 closeUp = level().hand->localScale();
    play.tap(level().skipBtn->position());
    play.seconds(3);
    EXPECT_FLOAT_EQ(level().hand->localScale().x, closeUp.x) << "the hand stays on the nail";
    EXPECT_FALSE(decoSet->activeInTree());
    EXPECT_LT((level().gridBtns->position() - level().gridPos1->position()).length(), 1e-3f);
    EXPECT_EQ(level().polishCount, 1);
}

// A sticker tapped on a panel still sliding out lands on its own grid's layer: never
// past the sticker layers (tab 5) nor on the polish (tab 1).
TEST_F(Nails, AStickerTappedWhileAnotherTabSlidesInLandsOnItsOwnLayer) {
    openOnTheBoard();
    tapMarker(*decoSet, 1);
    ASSERT_TRUE(boardIn());
    for (int next : {5, 1}) {
        SCOPED_TRACE(next);
        for (int sticker : {2, 3}) {
            openTab(sticker);
            // No wait follows this tap, unlike openTab(): the sticker panel must still be on its
            // way out when its item is pressed.
            play.tap(tab(next).position());
            ASSERT_EQ(level().btnSelected, next);
            ASSERT_TRUE(world.tweens().isTweening(grid(sticker))) << "the sticker panel is sliding out";
            // Read just before the sticker is tapped, so a picture landing on layer 1 by mistake
            // shows up as a difference.
            std::string polish = level().decoNail[1]->get<engine::Sprite>()->picture;
            play.tap(item(sticker, 2).position());
            EXPECT_EQ(layerPicture(sticker), itemPicture(sticker, 2));
            EXPECT_EQ(level().decoNail[1]->get<engine::Sprite>()->picture, polish) << "the polish is untouched";
            EXPECT_FALSE(level().decoNail[1]->get<engine::Sprite>()->enabled());
            // The item's own grid decides the layer, while btnSelected keeps the newly opened tab.
            // With next = 5 and sticker = 2 the picture goes to layer 2 and the selection stays 5.
            EXPECT_EQ(level().btnSelected, next) << "the open tab stays what the tab bar says";
        }
    }
    EXPECT_TRUE(faults().empty()) << testing::PrintToString(faults());
}

TEST_F(Nails, BadNamesAreReportedAndSkipped) {
    openOnTheBoard();
    // The nails run from 0 to 4, so a marker called "7" points past the end of the list.
    decoSet->findChild("0")->setName("7");
    play.tap(decoSet->findChild("7")->position());
    EXPECT_TRUE(decoSet->activeInTree()) << "the markers stay for a good tap";
    EXPECT_EQ(level().polishCount, 0);
    // Stops the test unless exactly one fault was logged, which also makes the index on the next
    // line valid.
    ASSERT_EQ(faults().size(), 1u);
    EXPECT_NE(faults()[0].find("nails[7]"), std::string::npos) << faults()[0];

    std::vector<std::string> stickers = level().nailTexture3;
    level().nailTexture3.resize(2);  // shorter than the sticker grid it re-skins
    tapMarker(*decoSet, 1);
    ASSERT_EQ(faults().size(), 2u);
    EXPECT_NE(faults()[1].find("nailTexture3"), std::string::npos) << faults()[1];
    EXPECT_TRUE(decoSet->activeInTree());
    EXPECT_EQ(level().polishCount, 0);
    // Put back so that the very same marker can be tapped again: the refused tap must not have
    // used it up.
    level().nailTexture3 = stickers;

    tapMarker(*decoSet, 1);
    ASSERT_TRUE(boardIn());
    // This board has tabs 0 to 5, so "9" has no grid to open. The tab is looked up by its new name
    // from here on.
    tab(4).setName("9");
    play.tap(level().gridBtns->findChild("9")->position());
    EXPECT_EQ(faults().size(), 3u);
    EXPECT_EQ(level().btnSelected, 0) << "nothing opened";
    EXPECT_FALSE(level().circle1->active());
}

TEST_F(Nails, TheHandLiesWithinTheTableWithItsFoamAndDropsOnIt) {
    auto bounds = [](const Node& n) {
        const auto* s = n.get<engine::Sprite>();
        // Half the drawn size on each axis. The absolute value keeps the corners in order for a
        // mirrored node: size 4 at scale -0.5 gives a half of 1, not -1.
        Vec3 half{s->size.x * std::abs(n.lossyScale().x) / 2, s->size.y * std::abs(n.lossyScale().y) / 2, 0};
        return std::pair<Vec3, Vec3>{n.position() - half, n.position() + half};
    };
    auto inside = [](std::pair<Vec3, Vec3> in, std::pair<Vec3, Vec3> out) {
        // Shared edges count as inside, so a box lies within itself.
        return in.first.x >= out.first.x && in.first.y >= out.first.y && in.second.x <= out.second.x &&
               in.second.y <= out.second.y;
    };
    open();
    Node& table = *world.findByName("nailTable");
    auto hand = bounds(*level().hand);
    EXPECT_TRUE(inside(hand, bounds(table))) << "in the spa's pose";
    EXPECT_TRUE(inside(bounds(*level().waterDrops), hand)) << "the drops lie on the hand";
    for (Node* p : level().foam->child(1).children()) {
        // Only the centre of each foam piece is tested, so its picture may reach over the hand's
        // edge.
        Vec3 at = p->position();
        EXPECT_TRUE(at.x > hand.first.x && at.x < hand.second.x && at.y > hand.first.y && at.y < hand.second.y)
            << p->name();
    }
    ASSERT_TRUE(shown(*cutSet));
    // The bounds are taken afresh, because the hand has changed its pose since the first check and
    // the earlier box no longer describes it.
    EXPECT_TRUE(inside(bounds(*level().hand), bounds(table))) << "in the overview of the nails";
    EXPECT_FALSE(world.findByName("rightArm2")->activeInTree()) << "her own forearm is the one on the table";
}

TEST_F(Nails, Level4sTabsOpenAGridPerDressUpSlot) {
    ASSERT_TRUE(world.loadSceneNow("level4"));
    ASSERT_TRUE(boardIn());
    // The order is the tab order: entry g must name the content of the grid that tab g opens.
    const char* slots[] = {"cap", "dress", "earRing", "glasses", "mufler", "necklace", "shoes", "watch"};
    ASSERT_EQ(level().decGrids.size(), 8u);
    for (int g = 0; g < 8; ++g) {
        EXPECT_EQ(grid(g).child(0).child(0).name(), slots[g]);
        openTab(g);
        EXPECT_EQ(level().GridNumber, g);
        EXPECT_EQ(level().CurrentGrid.get(), grid(g).get<engine::ScrollView>());
        EXPECT_LT((grid(g).position() - level().gridPos2->position()).length(), 1e-3f) << slots[g];
    }
    EXPECT_TRUE(faults().empty()) << testing::PrintToString(faults());
}

TEST(NailBot, PlaysLevel5ToTheLevelUpAndOpensEveryTabOfLevel4) {
    for (const char* scene : {"level5", "level4"}) {
        // Each scene gets a run of its own, and must have loaded before a playbook is asked for
        // from its world.
        test::BotRun run(scene, 7);
        ASSERT_TRUE(run.loaded());
        app::autoplay::BotOutcome outcome = run.play(app::autoplay::playbookFor(run.world()), [] {});
        EXPECT_TRUE(outcome.won) << scene << ": " << outcome.reason;
    }
}

}  // namespace
