// A tool in a child's hand in "level1", played through input: a second finger while one
// holds the shampoo neither moves it nor presses anything; the back key's dialog,
// opened mid-drag, lets go of the tool, which slides home.
#include <gtest/gtest.h>

#include <cmath>

#include "content/scenes.h"
#include "engine/core/world.h"
#include "game/level/drag_tool.h"
#include "game/stages/level3.h"
#include "support/level_play.h"

namespace {

using engine::Node;
using engine::Vec3;

class HeldTool : public ::testing::Test {
protected:
    HeldTool() {
        world.log().setEcho(false);
        content::registerScenes(world.scenes());
        world.loadSceneNow("level1");
    }
    // Waits for the shampoo's turn and picks it up, holding it at `at`.
    Node& holdShampoo(Vec3 at) {
        EXPECT_TRUE(test::playUntil(play, [&] { return test::pulsingTool(world) != nullptr; }, 8));
        Node& shampoo = *game::level3::Instance()->shampoo;
        play.press(shampoo.position());
        play.frames();
        play.moveTo(at);
        play.frames(3);
        return shampoo;
    }
    static float distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

    engine::World world;
    test::Player play{world};
};

TEST_F(HeldTool, ASecondFingerLeavesItWhereItIs) {
    const Vec3 held{-2.0f, 0.5f, 0}, other{3.5f, -3.0f, 0};
    Node& shampoo = holdShampoo(held);
    ASSERT_LT(distance(shampoo.position(), held), 0.01f) << "the shampoo follows the first finger";

    play.press(other);
    play.frames();
    play.moveTo(other + Vec3{0.5f, 0.5f, 0});
    play.frames(3);
    EXPECT_LT(distance(shampoo.position(), held), 0.01f) << "the second finger moved the held shampoo";
    play.release(other);
    play.frames();
    EXPECT_FALSE(shampoo.get<game::level3DragTool>()->isDone) << "lifting the second finger let go of the shampoo";

    play.moveTo(held + Vec3{1, 0, 0});
    play.frames(2);
    EXPECT_LT(distance(shampoo.position(), held + Vec3{1, 0, 0}), 0.01f) << "the first finger still holds it";
}

TEST_F(HeldTool, TheExitDialogSendsItHome) {
    const Vec3 held{-1.0f, 1.0f, 0};
    Node& shampoo = holdShampoo(held);
    Vec3 home = shampoo.parent()->position();
    play.back();
    Node* dialog = world.find("ExitPanel/ExitDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->activeInTree() && dialog->localPosition().x == 0) << "the back key shows the dialog";

    play.moveTo(held + Vec3{2, 2, 0});
    play.seconds(1.5f);
    EXPECT_LT(distance(shampoo.position(), home), 0.01f) << "the shampoo did not slide home under the dialog";
    play.release(held + Vec3{2, 2, 0});
    play.frames();
    EXPECT_LT(distance(shampoo.position(), home), 0.01f);
}

}  // namespace
