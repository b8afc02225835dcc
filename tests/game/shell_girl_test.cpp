// The girl every level carries: dressing by the stored girl, the blink, the eyes that
// follow the finger. The fixture is a scene holding only her.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/common/girl_figure.h"
#include "content/common/girls.h"
#include "engine/inspect/scene_report.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_registry.h"
#include "engine/storage/preferences.h"
#include "game/shell/eye_movement.h"
#include "game/shell/girl_manager.h"
#include "support/shell_play.h"

namespace {

using engine::Vec3;

const char* const kParts[] = {"body", "face", "eyeBlink", "eyeBlink2", "hairG", "lips", "lensG", "wing1", "wing2",
                              "dressG", "rightArm1", "rightArm2", "leftArm1", "leftArm2", "rightLeg1", "rightLeg2",
                              "leftLeg1"};

class Girl : public ::testing::Test {
protected:
    Girl() {
        world.log().setEcho(false);
        world.scenes().add("girl", [](engine::World& w) { content::addGirl(w, nullptr, {0, 0, 0}, 1.0f); });
    }
    void open() { ASSERT_TRUE(world.loadSceneNow("girl")); }
    std::string picture(const char* part) { return world.find(std::string("girl/") + part)->get<engine::Sprite>()->picture; }

    engine::World world;
    test::Player play{world};
};

// Her art is named by her place in the table: girl 0 wears "girl1_…", girl 1 "girl2_…".
std::string prefixOf(int girl) { return "girl" + std::to_string(girl + 1) + "_"; }

TEST_F(Girl, EveryPartWearsTheStoredGirlsPicture) {
    open();
    for (const char* part : kParts) EXPECT_EQ(picture(part).rfind(prefixOf(0), 0), 0u) << part << ": nothing stored";
    for (int girl = 0; girl < content::girlCount(); ++girl) {
        world.prefs().setInt("girlSelected", girl);
        open();
        for (const char* part : kParts)
            EXPECT_EQ(picture(part).rfind(prefixOf(girl), 0), 0u) << part << " is " << picture(part) << " for girl " << girl;
        EXPECT_EQ(picture("wing2"), prefixOf(girl) + "wing") << "the wings share one array";
    }
}

TEST_F(Girl, AGirlNumberOutsideTheArraysIsReportedAndHerLookStays) {
    for (int outside : {content::girlCount(), -1, 99}) {
        world.prefs().setInt("girlSelected", outside);
        world.log().drain();
        open();
        int faults = 0;
        for (const std::string& line : world.log().drain())
            if (line.find("girlManager.onCreate") != std::string::npos) {
                ++faults;
                EXPECT_NE(line.find("outside the array"), std::string::npos) << line;
            }
        EXPECT_EQ(faults, 1) << "girl " << outside;
        for (const char* part : kParts) EXPECT_EQ(picture(part).rfind(prefixOf(0), 0), 0u) << part;
        play.frames(3);  // and the scene plays on
    }
}

TEST_F(Girl, TheSceneCheckFlagsShortArraysAndTheBuiltGirlPasses) {
    open();
    auto* dresser = world.find("girl")->get<game::girlManager>();
    engine::SceneReport clean;
    dresser->checkScene(clean);
    EXPECT_TRUE(clean.ok()) << clean.lines().front();

    dresser->hairSprites.pop_back();
    engine::SceneReport report;
    dresser->checkScene(report);
    ASSERT_EQ(report.lines().size(), 1u);
    const int girls = content::girlCount();
    EXPECT_NE(report.lines()[0].find("hairSprites holds " + std::to_string(girls - 1) + " pictures for " +
                                     std::to_string(girls) + " girls"),
              std::string::npos)
        << report.lines()[0];
}

TEST_F(Girl, SheBlinksTwoSecondsAfterTheStartForPointFourSeconds) {
    open();
    engine::Node* closed = world.find("girl/eyeBlink");
    play.frames();  // the first frame starts the blink loop
    play.frames(119);
    EXPECT_FALSE(closed->active());
    play.frames();
    EXPECT_TRUE(closed->active());
    play.frames(23);
    EXPECT_TRUE(closed->active());
    play.frames();
    EXPECT_FALSE(closed->active());
    play.frames(119);
    EXPECT_FALSE(closed->active());
    play.frames();
    EXPECT_TRUE(closed->active());  // every 2.4 s
    EXPECT_FALSE(world.find("girl/eyeBlink2")->active());
}

TEST_F(Girl, EyesFollowTheFingerWithinTheirSquareAndGlideBack) {
    open();
    engine::Node* eyes[] = {world.find("girl/eyeLeft"), world.find("girl/eyeRight")};
    Vec3 rest[] = {eyes[0]->localPosition(), eyes[1]->localPosition()};
    play.frames();

    // Held far to the upper right: 1 unit per second toward it, never past 0.07.
    play.press({5, 9, 0});
    play.frames(3);
    Vec3 drift = eyes[0]->localPosition() - rest[0];
    EXPECT_NEAR(drift.length(), 3.0f / 60.0f, 1e-4f);
    EXPECT_GT(drift.x, 0);
    EXPECT_GT(drift.y, 0);
    for (int i = 0; i < 120; ++i) {
        play.frames();
        for (int e = 0; e < 2; ++e) {
            Vec3 p = eyes[e]->localPosition();
            ASSERT_LE(std::abs(p.x - rest[e].x), game::EyeMovement::kReach + 1e-6f);
            ASSERT_LE(std::abs(p.y - rest[e].y), game::EyeMovement::kReach + 1e-6f);
            ASSERT_EQ(p.z, 0.0f);
        }
    }
    EXPECT_FLOAT_EQ(eyes[1]->localPosition().x, rest[1].x + game::EyeMovement::kReach);
    EXPECT_FLOAT_EQ(eyes[1]->localPosition().y, rest[1].y + game::EyeMovement::kReach);

    play.release({5, 9, 0});
    play.frames(15);
    EXPECT_GT((eyes[0]->localPosition() - rest[0]).length(), 0.01f);  // on its way
    play.frames(16);
    for (int e = 0; e < 2; ++e) EXPECT_EQ(eyes[e]->localPosition(), rest[e]);

    // A new press moves them at once, though the glide home is asked for every frame.
    play.press({-5, -9, 0});
    play.frames();
    EXPECT_LT(eyes[0]->localPosition().x, rest[0].x);
}

}  // namespace

namespace {

// A child tells the girls apart: every girl of the table has her own name to show under
// her portrait, and her own hair colour (the cut ends and tangles of the spa take it).
TEST(GirlsTable, EveryGirlHasHerOwnNameAndHairColour) {
    const auto& girls = content::girlLooks();
    ASSERT_FALSE(girls.empty());
    for (size_t a = 0; a < girls.size(); ++a) {
        EXPECT_FALSE(girls[a].name.empty()) << "girl " << a;
        for (size_t b = a + 1; b < girls.size(); ++b) {
            EXPECT_NE(girls[a].name, girls[b].name);
            const engine::Colour &x = girls[a].hair, &y = girls[b].hair;
            EXPECT_GT(std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b), 0.1f)
                << girls[a].name << " and " << girls[b].name << " have the same hair";
        }
    }
}

}  // namespace
