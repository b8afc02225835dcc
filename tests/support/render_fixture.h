// Draws a small World offscreen and probes its pixels, for the rendering tests. Scenes are
// built from plain tinted rectangles (the empty picture name), so a probe knows exactly
// what colour belongs where; pictures a test needs are written as PNGs into its own art
// folder. Skips (with the reason) only when the offscreen driver cannot start at all.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "engine/sdl/offscreen_canvas.h"

namespace test {

inline constexpr engine::Colour kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

// Channel-by-channel closeness: filtering and rounding move edges and halves a little.
inline ::testing::AssertionResult near(engine::sdl::Rgba got, engine::Colour want, int tolerance = 8) {
    auto byte = [](float v) { return int(v * 255 + 0.5f); };
    int d[3] = {std::abs(got.r - byte(want.r)), std::abs(got.g - byte(want.g)), std::abs(got.b - byte(want.b))};
    if (d[0] <= tolerance && d[1] <= tolerance && d[2] <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << ") is not near (" << byte(want.r) << "," << byte(want.g) << ","
                                         << byte(want.b) << ")";
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.log().setEcho(false);
        artDir = std::filesystem::temp_directory_path() /
                 ("salon-render-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(artDir);
        std::filesystem::create_directories(artDir);
    }
    void TearDown() override {
        canvas.reset();
        std::error_code ec;
        std::filesystem::remove_all(artDir, ec);
    }

    // Starts the canvas (and lays the world out for its size); call after writing the
    // pictures the test needs.
    bool start(int width = 540, int height = 960) {
        std::string error;
        world.camera().fitOutput(width, height);
        canvas = engine::sdl::OffscreenCanvas::create(width, height, {artDir.string(), ""}, world.log(), error);
        if (!canvas) skipReason = error;
        return canvas != nullptr;
    }

    engine::Sprite& rect(const std::string& name, engine::Vec3 at, engine::Vec2 size, engine::Colour colour,
                         int order = 0, engine::MaskMode mask = engine::MaskMode::None) {
        engine::Node& n = world.createNode(name);
        n.setLocalPosition(at);
        auto& s = n.add<engine::Sprite>();
        s.size = size;
        s.colour = colour;
        s.sortingOrder = order;
        s.mask = mask;
        return s;
    }
    // A sprite covering the whole screen.
    engine::Sprite& backdrop(engine::Colour colour, int order = -100) { return rect("backdrop", {}, {12, 21}, colour, order); }

    engine::Mask& circle(const std::string& name, engine::Vec3 at, float radius) {
        engine::Node& n = world.createNode(name);
        n.setLocalPosition(at);
        auto& m = n.add<engine::Mask>();
        m.radius = radius;
        return m;
    }

    // Draws the world as it is now and reads the pixel under a world position.
    engine::sdl::Rgba drawnAt(engine::Vec3 at) {
        frame();
        return at_(at);
    }
    void frame() {
        canvas->draw(world);
        image = canvas->read();
    }
    engine::sdl::Rgba at_(engine::Vec3 at) {
        engine::Vec2 p = world.camera().mapping().toOutput(world.camera().worldToScreen(at));
        return image.at(int(p.x), int(p.y));
    }

    // Writes a picture `name` of w x h pixels, coloured by `paint(x, y)`.
    template <class Paint>
    void picture(const std::string& name, int w, int h, Paint paint) {
        engine::sdl::PixelImage img{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                engine::sdl::Rgba c = paint(x, y);
                uint8_t* p = &img.rgba[(size_t(y) * w + x) * 4];
                p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
            }
        std::string error;
        ASSERT_TRUE(engine::sdl::writePng(img, (artDir / (name + ".png")).string(), error)) << error;
    }

    engine::World world;
    std::unique_ptr<engine::sdl::OffscreenCanvas> canvas;
    engine::sdl::PixelImage image;
    std::filesystem::path artDir;
    std::string skipReason;
};

// Starts the canvas or skips the test with the driver's reason.
#define START_CANVAS_OR_SKIP(...) \
    if (!start(__VA_ARGS__)) GTEST_SKIP() << "the offscreen video driver cannot start: " << skipReason

}  // namespace test
