// Dress-up pieces (Drag3) on a small level, played through input: a piece pressed in
// its grid dresses the proxy, which follows the held finger and puts the piece on when
// it touches the girl's slot of the same name; the girl is framed for the category
// while a piece is held and returns to her full view at every release; pieces glide
// home at a fixed speed. Only the dress-up level puts pieces on and frames her.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/physics/body.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/stages/styling/drag3.h"
#include "level_fixture.h"

namespace {

using engine::Node;
using engine::Vec3;
using game::Drag3;

constexpr Vec3 kGrid{0, -6, 0};
constexpr Vec3 kDressSlot{0, 2, 0};
constexpr Vec3 kCapSlot{3, 5, 0};

class CountSounds : public engine::AudioBackend {
public:
    CountSounds(int& completions, int& voices) : completions_(completions), voices_(voices) {}
    void play(const engine::Sound& sound) override {
        completions_ += sound.clip == "complete";
        voices_ += sound.clip == "voice";
    }
    void stop(const engine::Sound&) override {}

private:
    int& completions_;
    int& voices_;
};

class DressUp : public ::testing::Test, public test::LevelFixture {
public:
    // A grid with a "dress" content (pieces 0, 1 and "x", not a number) and a "cap"
    // content (piece 0), one proxy, and the girl's holder with the two slots.
    void openSet(const std::string& scene) {
        world.audio().setBackend(std::make_unique<CountSounds>(completions, voices));
        open(scene, [](engine::World& w, game::level3& l) {
            Node& proxy = w.createNode("dummy");
            proxy.setTag("dummy");
            proxy.add<engine::Sprite>().setEnabled(false);
            auto& touch = proxy.add<engine::BoxTrigger>();
            touch.size = {0.5f, 0.5f};
            touch.setEnabled(false);
            proxy.add<engine::Body>().gravityScale = 0;
            proxy.add<Drag3>();

            Node& gridNode = w.createNode("grid");
            gridNode.setLocalPosition(kGrid);
            auto& grid = gridNode.add<engine::ScrollView>();
            grid.size = {10, 4};
            grid.contentHeight = 8;
            Node& content = w.createNode("content", &gridNode);
            grid.content = content.id();
            l.CurrentGrid = grid;
            auto piece = [&](Node& slot, const char* name, float x) {
                Node& p = w.createNode(name, &slot);
                p.setTag("tool");
                p.setLocalPosition({x, 0, 0});
                p.add<engine::Button>().size = {1.2f, 1.2f};
                p.add<engine::Image>().picture = std::string("piece_") + slot.name() + name;
                p.add<engine::BoxTrigger>().size = {1.2f, 1.2f};
                p.add<Drag3>().dragged = proxy;
            };
            Node& dresses = w.createNode("dress", &content);
            piece(dresses, "0", -3);
            piece(dresses, "1", -1.5f);
            piece(dresses, "x", 0);
            Node& caps = w.createNode("cap", &content);
            piece(caps, "0", 3);

            Node& holder = w.createNode("CurrentGirl");
            holder.setLocalPosition(Drag3::kFullView.at);
            float s = Drag3::kFullView.scale;
            holder.setLocalScale({s, s, s});
            l.CurrentGirl = holder;
            auto slot = [&](const char* name, Vec3 at) {
                Node& n = w.createNode(name);
                n.setLocalPosition(at);
                n.add<engine::Sprite>().setEnabled(false);
                n.add<engine::BoxTrigger>().size = {1.5f, 1.5f};
            };
            slot("dress", kDressSlot);
            slot("cap", kCapSlot);
            l.decSprites1 = {"worn_cap0"};
            l.decSprites2 = {"worn_dress0", "worn_dress1"};
            l.applyEffect = l.explosion.front();
        });
        play.frames();
    }

    Node& piece(const char* slot, const char* name) { return *world.find("grid/content/" + std::string(slot) + "/" + name); }
    // The girl's slot, not the proxy that bears its name.
    Node& slot(const char* name) {
        for (Node* n : world.allNodes())
            if (n->name() == name && !n->get<Drag3>() && n->get<engine::Sprite>()) return *n;
        throw std::logic_error("no slot");
    }
    Node& proxy() {
        for (Node* n : world.allNodes())
            if (n->tag() == "dummy") return *n;
        throw std::logic_error("no proxy");
    }
    Node& girl() { return *level().CurrentGirl; }
    bool worn(const char* name) { return slot(name).get<engine::Sprite>()->enabled(); }
    bool scrolling() { return level().CurrentGrid->vertical; }

    // Picks up `p` and carries the finger through `path`, holding a few frames at each stop.
    void carry(Node& p, const std::vector<Vec3>& path, bool letGo = true) {
        test::dragThrough(play, p.position(), path, 3, letGo);
    }

    int completions = 0, voices = 0;
};

TEST_F(DressUp, APieceTouchingItsSlotIsPutOnAndTheProxyVanishes) {
    openSet("level4");
    carry(piece("dress", "1"), {kDressSlot}, false);
    EXPECT_EQ(proxy().name(), "dress") << "the proxy bears the slot's name";
    EXPECT_EQ(level().decoNUmber, 1);
    EXPECT_FALSE(scrolling()) << "the grid holds still while a piece is held";
    EXPECT_TRUE(worn("dress"));
    EXPECT_EQ(slot("dress").get<engine::Sprite>()->picture, "worn_dress1");
    EXPECT_FALSE(proxy().get<engine::Sprite>()->enabled()) << "the proxy vanishes once the piece is on";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(voices, 0) << "putting a piece on is quiet";
    EXPECT_NEAR((level().applyEffect->node().position() - kDressSlot).length(), 0, 1e-4);
    play.release(kDressSlot);
    play.frames();
    EXPECT_TRUE(scrolling());
    EXPECT_FALSE(proxy().get<engine::BoxTrigger>()->enabled());
    EXPECT_TRUE(faults().empty());
}

TEST_F(DressUp, EachNewContactWithTheMatchingSlotPutsItOnAgainAndOtherSlotsNothing) {
    openSet("level4");
    Vec3 away{-4, 0, 0};
    carry(piece("dress", "0"), {kCapSlot, away, kDressSlot, away, kDressSlot});
    EXPECT_FALSE(worn("cap")) << "a slot of another name does nothing";
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(slot("dress").get<engine::Sprite>()->picture, "worn_dress0");
    carry(piece("cap", "0"), {kCapSlot});
    EXPECT_TRUE(worn("cap"));
    EXPECT_EQ(slot("cap").get<engine::Sprite>()->picture, "worn_cap0");
}

TEST_F(DressUp, TheProxyFollowsAnyHeldFingerButPutsNothingOnUnlessAPieceWasPressed) {
    openSet("level4");
    Vec3 empty{-4, 6, 0};
    play.press(empty);
    play.frames();
    for (Vec3 at : {Vec3{-2, 3, 0}, kDressSlot}) {
        play.moveTo(at);
        play.frames(3);
        EXPECT_NEAR((proxy().position() - at).length(), 0, 1e-4);
    }
    EXPECT_FALSE(proxy().get<engine::Sprite>()->enabled());
    EXPECT_FALSE(worn("dress"));
    play.release(kDressSlot);
    play.frames();
    EXPECT_EQ(completions, 0);
}

// The category in view frames the girl while a piece is held: 1 and 6 in full, any
// other number (above 8 too) close up. Every release brings back the full view.
TEST_F(DressUp, TheGirlIsFramedForTheCategoryAndEveryReleaseShowsHerInFull) {
    struct Case {
        int gridNumber;
        const Drag3::GirlView& view;
    };
    for (const Case& c : {Case{1, Drag3::kFullView}, Case{6, Drag3::kFullView}, Case{3, Drag3::kCloseView},
                          Case{9, Drag3::kCloseView}}) {
        openSet("level4");
        level().GridNumber = c.gridNumber;
        carry(piece("dress", "0"), {{-4, 0, 0}}, false);
        play.seconds(1.1f);
        EXPECT_NEAR((girl().localPosition() - c.view.at).length(), 0, 1e-4) << "tab " << c.gridNumber;
        EXPECT_NEAR(girl().localScale().x, c.view.scale, 1e-4) << "tab " << c.gridNumber;
        play.release({-4, 0, 0});
        play.seconds(1.1f);
        EXPECT_NEAR((girl().localPosition() - Drag3::kFullView.at).length(), 0, 1e-4) << "tab " << c.gridNumber;
        EXPECT_NEAR(girl().localScale().x, Drag3::kFullView.scale, 1e-4) << "tab " << c.gridNumber;
    }
}

// Outside the dress-up level a pressed piece still dresses the proxy, but the girl is
// not framed and nothing is put on; the release still returns her to her full view.
TEST_F(DressUp, OutsideTheDressUpLevelNothingIsPutOn) {
    openSet("dressFixture");
    level().GridNumber = 3;
    girl().setLocalPosition({1, 1, 0});
    carry(piece("dress", "1"), {kDressSlot}, false);
    EXPECT_EQ(proxy().name(), "dress");
    EXPECT_TRUE(proxy().get<engine::Sprite>()->enabled());
    EXPECT_FALSE(worn("dress"));
    play.seconds(1.1f);
    EXPECT_EQ(girl().localPosition(), Vec3(1, 1, 0)) << "no framing";
    EXPECT_FALSE(scrolling());
    play.release(kDressSlot);
    play.seconds(1.1f);
    EXPECT_NEAR((girl().localPosition() - Drag3::kFullView.at).length(), 0, 1e-4);
    EXPECT_TRUE(scrolling()) << "a piece's release switches scrolling back on in any level";
    EXPECT_EQ(completions, 0);
}

TEST_F(DressUp, PiecesGlideHomeAtSevenHundredUnitsPerSecond) {
    openSet("level4");
    Node& p = piece("dress", "0");
    Vec3 home = p.localPosition();
    Vec3 far = p.position() + Vec3{0, 20, 0};
    carry(p, {far});
    // The release frame already glides one step.
    float step = Drag3::kGlideSpeed / 60.0f;
    EXPECT_NEAR((p.localPosition() - home).length(), 20 - step, 1e-3);
    play.frames();
    EXPECT_EQ(p.localPosition(), home);
    EXPECT_FALSE(p.get<Drag3>()->isDone);
}

TEST_F(DressUp, APieceNotNamedByANumberIsReportedAndPutsNothingOn) {
    openSet("level4");
    auto pieceFaults = [&] {
        std::vector<std::string> out;
        for (const std::string& line : faults())
            if (line.find("Drag3") != std::string::npos) out.push_back(line);
        return out;
    };
    carry(piece("dress", "x"), {kDressSlot});
    EXPECT_FALSE(worn("dress"));
    ASSERT_EQ(pieceFaults().size(), 1u);
    EXPECT_NE(pieceFaults()[0].find("'x'"), std::string::npos) << pieceFaults()[0];
    // A number beyond the slot's pictures: reported when it would be put on.
    level().decSprites2.pop_back();
    carry(piece("dress", "1"), {kDressSlot});
    ASSERT_EQ(pieceFaults().size(), 2u);
    EXPECT_NE(pieceFaults()[1].find("decSprites2[1]"), std::string::npos) << pieceFaults()[1];
}

}  // namespace
