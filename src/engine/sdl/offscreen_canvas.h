// Drawing a World with no display: SDL's offscreen video driver (Mesa's software GL
// through EGL) and a render target of the game's logical size. Headless --render runs,
// screenshots, the rendering tests and the render benchmark all draw through it.
// No SDL type shows here, so callers outside the front end stay SDL-free.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

#include "engine/sdl/fill_counts.h"
#include "engine/sdl/pixel_image.h"
#include "engine/sdl/render_assets.h"

namespace engine {
class World;
class Log;
}  // namespace engine

namespace engine::sdl {

class OffscreenCanvas {
public:
    // nullptr with `error` set when the offscreen driver or a GPU renderer cannot start.
    // `log` (warnings about art and text) must outlive the canvas.
    static std::unique_ptr<OffscreenCanvas> create(int width, int height, const RenderAssets& assets, Log& log,
                                                   std::string& error);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // Draws the world and waits until the frame is finished.
    void draw(World& world);
    // A photo of the world without its UI (engine/render/picture_bank.h); it leaves the
    // last drawn frame as it was.
    std::optional<std::string> photograph(World& world, Vec2 centre, Vec2 size, Vec2 pixels);
    // Reads the frame back.
    PixelImage read();
    Rgba probe(int x, int y);
    bool savePng(const std::string& path, std::string& error);

    int width() const;
    int height() const;
    // SDL's name for the renderer drawing it ("opengl", "opengles2").
    std::string rendererName() const;
    // Masked layers composed afresh and reused from their cache, since creation.
    uint64_t layersComposed() const;
    uint64_t layersReused() const;
    // The pixels the last draw filled, by pass.
    const FillCounts& filled() const;

    struct Impl;

private:
    explicit OffscreenCanvas(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Writes RGBA pixels as a PNG (via a temporary file, renamed into place).
bool writePng(const PixelImage& image, const std::string& path, std::string& error);

}  // namespace engine::sdl
