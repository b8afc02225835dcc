// The still bottom of a frame (the room and what stands still on it) is drawn once and
// kept: a frame drawn from the kept picture looks exactly like one drawn afresh, and a
// change anywhere in the kept part shows in the very next frame.
#include "support/render_fixture.h"

#include <string>

#include "engine/core/node.h"
#include "engine/sdl/kept_backdrop.h"

namespace {

using engine::Vec3;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::near;

class RenderKeptBackdrop : public test::RenderTest {
protected:
    // A room picture drawn out to the edges of a wider output, a still table whose ends
    // reach past the play column and a translucent still panel on it, a masked layer of foam over them
    // and a tool that moves every frame.
    void buildRoom() {
        picture("room", 64, 96, [](int x, int y) {
            return engine::sdl::Rgba{uint8_t(x * 4), uint8_t(y * 2), uint8_t(255 - x * 3), 255};
        });
        START_CANVAS_OR_SKIP(600, 960);
        engine::Sprite& room = rect("room", {}, {11.25f, 20}, kWhite, -100);
        room.picture = "room";
        room.backdrop = true;
        table = &rect("table", {0, -4, 0}, {12, 3}, kBlue, 1);
        table->furniture = true;  // its ends reach past the play column
        rect("panel", {1, 2, 0}, {5, 5}, engine::Colour{0, 1, 0, 0.5f}, 2);
        rect("foam", {0, 0, 0}, {6, 6}, kWhite, 5, engine::MaskMode::VisibleInside);
        circle("rubbed", {0, 0, 0}, 1.5f).minOrder = 5;
        tool = &rect("tool", {-3, 6, 0}, {1, 1}, kRed, 10).node();
    }
    // One frame of play: the tool moves on.
    void play() {
        Vec3 at = tool->localPosition();
        tool->setLocalPosition({at.x + 0.05f, at.y, 0});
        frame();
    }
    // Plays on until a frame is drawn from the kept picture (false when none is within
    // three times the frames it takes to keep it).
    bool playUntilKept() {
        for (int i = 0; i < 3 * engine::sdl::KeptBackdrop::kStillFramesToKeep; ++i) {
            play();
            if (drawnFromKeptPicture()) return true;
        }
        return false;
    }
    // The same world drawn by a canvas of its own, whose first frame draws everything.
    engine::sdl::PixelImage drawnAfresh() {
        std::string error;
        auto fresh = engine::sdl::OffscreenCanvas::create(canvas->width(), canvas->height(), {artDir.string(), ""},
                                                          world.log(), error);
        EXPECT_TRUE(fresh) << error;
        if (!fresh) return {};
        fresh->draw(world);
        return fresh->read();
    }
    bool drawnFromKeptPicture() {
        // One copy over the output, no clear and no room under it.
        return canvas->filled()[engine::sdl::FillPass::Backdrop] == uint64_t(canvas->width()) * canvas->height();
    }

    engine::Sprite* table = nullptr;
    engine::Node* tool = nullptr;
};

TEST_F(RenderKeptBackdrop, AFrameFromTheKeptPictureIsTheFrameDrawnAfresh) {
    buildRoom();
    if (!canvas) return;
    ASSERT_TRUE(playUntilKept());
    engine::sdl::PixelImage fresh = drawnAfresh();
    ASSERT_EQ(fresh.rgba.size(), image.rgba.size());
    size_t differing = 0;
    for (size_t i = 0; i < image.rgba.size(); ++i) differing += image.rgba[i] != fresh.rgba[i];
    EXPECT_EQ(differing, 0u) << "bytes that differ from the frame drawn afresh";
    EXPECT_TRUE(near(at_(tool->localPosition()), kRed)) << "the moving tool is drawn over the kept picture";
}

TEST_F(RenderKeptBackdrop, AChangeInTheKeptPartShowsInTheNextFrame) {
    buildRoom();
    if (!canvas) return;
    struct Change {
        const char* what;
        void (*apply)(engine::Sprite& table);
        bool shown;
        engine::Colour colour;
    };
    for (const Change& c : {
             Change{"recoloured", [](engine::Sprite& t) { t.colour = kGreen; }, true, kGreen},
             Change{"moved", [](engine::Sprite& t) { t.node().setLocalPosition({0, -3, 0}); }, true, kGreen},
             Change{"hidden", [](engine::Sprite& t) { t.node().setActive(false); }, false, {}},
         }) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(playUntilKept());
        c.apply(*table);
        play();
        const Vec3 probe{-3.5f, -3, 0};  // on the table where it stands after the move
        if (c.shown)
            EXPECT_TRUE(near(at_(probe), c.colour));
        else
            EXPECT_FALSE(near(at_(probe), kGreen)) << "the hidden table is gone";
    }
}

}  // namespace
