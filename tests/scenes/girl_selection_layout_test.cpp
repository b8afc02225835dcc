// The girl selection as a child sees it on a phone: every girl of the table has her
// portrait on screen and none lies under a button of the bottom row or the title, so a
// girl added to the table is one more tile a child can tap, never one out of reach.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "content/common/girls.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/quiet_game.h"

namespace {

struct Box {
    float left, bottom, right, top;
    bool meets(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.left << ", " << b.bottom << " .. " << b.right << ", " << b.top << "]";
}
Box boxOf(const engine::UiElement& e) {
    engine::Vec2 c = e.centre(), h = e.halfExtents();
    return {c.x - h.x, c.y - h.y, c.x + h.x, c.y + h.y};
}

class GirlSelectionLayout : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(GirlSelectionLayout, EveryGirlOfTheTableIsOnScreenAndClearOfEveryButton) {
    const std::unique_ptr<app::Game> game = test::quietGame("girlSelection", GetParam().first, GetParam().second);
    engine::World& world = game->world();
    ASSERT_TRUE(world.loadSceneNow("girlSelection"));
    for (int i = 0; i < 120; ++i) world.runFrame(1.0f / 60);

    const engine::Camera& camera = world.camera();
    const Box screen{-camera.halfWidth(), -camera.viewHalfHeight(), camera.halfWidth(), camera.viewHalfHeight()};
    engine::Node* girls = world.find("Girls");
    ASSERT_NE(girls, nullptr);
    ASSERT_EQ(int(girls->childCount()), content::girlCount()) << "a tile per girl of the table";

    std::vector<std::pair<std::string, Box>> others;  // every other button, and the title
    for (engine::Node* n : world.allNodes()) {
        if (!n->activeInTree() || n->parent() == girls) continue;
        if (auto* b = n->get<engine::Button>()) others.emplace_back(n->path(), boxOf(*b));
    }
    if (engine::Node* title = world.findByName("Title"))
        if (auto* image = title->get<engine::Image>()) others.emplace_back("the title", boxOf(*image));

    for (size_t g = 0; g < girls->childCount(); ++g) {
        const engine::Node& tile = girls->child(g);
        ASSERT_NE(tile.get<engine::Button>(), nullptr);
        Box box = boxOf(*tile.get<engine::Button>());
        SCOPED_TRACE(testing::Message() << content::girlLooks()[g].name << " at " << box);
        EXPECT_TRUE(box.left >= screen.left && box.right <= screen.right && box.bottom >= screen.bottom &&
                    box.top <= screen.top)
            << "off the screen " << screen;
        for (const auto& [path, other] : others) EXPECT_FALSE(box.meets(other)) << "under " << path << " " << other;
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, GirlSelectionLayout,
                         ::testing::Values(std::pair{540, 960}, std::pair{412, 915}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
