// A frame drawn offscreen for a test to sample, and kept as DIR/NAME.png beside the build
// when it is named, so a person can look at what the test looked at. Header-only.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/world.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/pixel_image.h"

namespace test {

inline engine::sdl::PixelImage keptFrame(engine::sdl::OffscreenCanvas& canvas, engine::World& world,
                                         const std::filesystem::path& dir, const std::string& name) {
    canvas.draw(world);
    engine::sdl::PixelImage image = canvas.read();
    std::string error;
    if (!name.empty()) engine::sdl::writePng(image, (dir / (name + ".png")).string(), error);
    return image;
}

}  // namespace test
