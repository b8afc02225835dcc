/*
 * Ties one offscreen canvas, sized from the camera's output at creation, to a world: draw() fills
 * it, savePng() writes it out, and the world's picture bank borrows it for photos until the view
 * is destroyed.
 */
#include "app/frame_view.h"

#include "app/asset_paths.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/picture_bank.h"
#include "engine/sdl/offscreen_canvas.h"

namespace app {

struct FrameView::Impl {
    std::unique_ptr<engine::sdl::OffscreenCanvas> canvas;
    engine::World* world = nullptr;
    bool drawn = false;
};

FrameView::FrameView(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// The bank's callback holds a raw canvas pointer, so it is cleared before impl_ frees the canvas.
FrameView::~FrameView() { impl_->world->pictures().setCamera({}); }

std::unique_ptr<FrameView> FrameView::createOffscreen(engine::World& world, std::string& error) {
    const AssetPaths& paths = assetPaths();
    auto impl = std::make_unique<Impl>();
    impl->canvas = engine::sdl::OffscreenCanvas::create(world.camera().outputWidth(), world.camera().outputHeight(),
                                                        {paths.art, paths.fonts}, world.log(), error);
    // Returns before the world is touched, so a failed start leaves no callback behind.
    if (!impl->canvas) return nullptr;
    // The album's camera draws with this canvas, so photos work wherever frames are drawn.
    engine::sdl::OffscreenCanvas* canvas = impl->canvas.get();
    impl->world = &world;
    // Captures the canvas itself rather than impl, which is moved into the view below.
    world.pictures().setCamera([canvas](engine::World& w, engine::Vec2 centre, engine::Vec2 size, engine::Vec2 pixels) {
        return canvas->photograph(w, centre, size, pixels);
    });
    return std::unique_ptr<FrameView>(new FrameView(std::move(impl)));
}

const engine::sdl::FillCounts& FrameView::filled() const { return impl_->canvas->filled(); }

void FrameView::draw(engine::World& world) {
    impl_->canvas->draw(world);
    impl_->drawn = true;
}

bool FrameView::savePng(const std::string& path, std::string& error) {
    // Until draw() has run once there is no frame to save.
    if (!impl_->drawn) {
        error = "no frame has been drawn yet";
        return false;
    }
    return impl_->canvas->savePng(path, error);
}

}  // namespace app
