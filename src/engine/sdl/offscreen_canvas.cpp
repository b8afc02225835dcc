#include "engine/sdl/offscreen_canvas.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/sdl/photo.h"
#include "engine/sdl/sdl_session.h"
#include "engine/sdl/world_renderer.h"
#include "engine/storage/regular_file.h"

namespace engine::sdl {

struct OffscreenCanvas::Impl {
    // Declared first so that it is destroyed last: members go after the destructor's body has run,
    // so video is still up while the SDL objects are released.
    VideoSession video{"offscreen"};
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* frame = nullptr;  // the canvas: a render target kept between draws
    std::unique_ptr<WorldRenderer> drawer;
    int width = 0, height = 0;

    ~Impl() {
        // The order is the reverse of creation. The drawer works through the renderer, the texture
        // belongs to the renderer, and the renderer to the window.
        drawer.reset();
        if (frame) SDL_DestroyTexture(frame);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

OffscreenCanvas::OffscreenCanvas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr can delete Impl only where its full definition is known.
OffscreenCanvas::~OffscreenCanvas() = default;

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::create(int width, int height, const RenderAssets& assets, Log& log,
                                                         std::string& error) {
    DriverStartupScope startup;
    auto impl = std::make_unique<Impl>();
    if (!impl->video.ok()) {
        error = "offscreen drawing: " + impl->video.error();
        return nullptr;
    }
    // Once started, the offscreen video stays up until the process ends: shutting it down
    // unloads Mesa's driver, which costs the next canvas a reload and leaves what the driver
    // never frees unattributable for leak checkers.
    static const VideoSession* const keepAlive = new VideoSession("offscreen");
    (void)keepAlive;
    impl->width = width;
    impl->height = height;
    requestContext();
    impl->window = SDL_CreateWindow("Sparkle Salon", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!impl->window) {
        error = std::string("offscreen drawing: no window: ") + SDL_GetError();
        return nullptr;
    }
    impl->renderer = createRenderer(impl->window, false, error);
    if (!impl->renderer) {
        error = "offscreen drawing: " + error;
        return nullptr;
    }
    impl->frame = SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!impl->frame) {
        error = std::string("offscreen drawing: no render target: ") + SDL_GetError();
        return nullptr;
    }
    impl->drawer = std::make_unique<WorldRenderer>(impl->renderer, assets, log);
    return std::unique_ptr<OffscreenCanvas>(new OffscreenCanvas(std::move(impl)));
}

void OffscreenCanvas::draw(World& world) {
    impl_->drawer->draw(world, impl_->frame, impl_->width, impl_->height);
    // Reading a pixel makes the GPU finish the frame. Mesa's software GL otherwise keeps
    // every frame's work queued (flushing and presenting do not run it), and its memory
    // grows with every frame drawn.
    probe(0, 0);
}

std::optional<std::string> OffscreenCanvas::photograph(World& world, Vec2 centre, Vec2 size, Vec2 pixels) {
    // The sdl:: is needed: inside this method the bare name would find the member, not the free
    // function.
    return sdl::photograph(impl_->renderer, *impl_->drawer, world, centre, size, pixels);
}

PixelImage OffscreenCanvas::read() {
    PixelImage image;
    image.width = impl_->width;
    image.height = impl_->height;
    // Four bytes a pixel with no row padding: a 540 x 960 frame takes 2,073,600 bytes.
    image.rgba.resize(size_t(image.width) * size_t(image.height) * 4);
    // Reading takes from the current target, and another call may have changed it: photograph ends
    // on the default one.
    SDL_SetRenderTarget(impl_->renderer, impl_->frame);
    SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4);
    return image;
}

Rgba OffscreenCanvas::probe(int x, int y) {
    uint8_t p[4] = {0, 0, 0, 0};
    SDL_Rect one{x, y, 1, 1};
    SDL_SetRenderTarget(impl_->renderer, impl_->frame);
    // RGBA32 names the byte order in memory, so p[0] is red on little- and big-endian machines
    // alike. If no pixel is delivered, p stays transparent black.
    SDL_RenderReadPixels(impl_->renderer, &one, SDL_PIXELFORMAT_RGBA32, p, 4);
    return {p[0], p[1], p[2], p[3]};
}

bool OffscreenCanvas::savePng(const std::string& path, std::string& error) { return writePng(read(), path, error); }

int OffscreenCanvas::width() const { return impl_->width; }
int OffscreenCanvas::height() const { return impl_->height; }
std::string OffscreenCanvas::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(impl_->renderer, &info) == 0 && info.name ? info.name : "";
}
uint64_t OffscreenCanvas::layersComposed() const { return impl_->drawer->maskPass().composed(); }
uint64_t OffscreenCanvas::layersReused() const { return impl_->drawer->maskPass().reused(); }
const FillCounts& OffscreenCanvas::filled() const { return impl_->drawer->filled(); }

// Through a new temporary and a rename, so a symlink planted at the name or at a
// temporary's name is never written through, and a kill leaves no half picture.
bool writePng(const PixelImage& image, const std::string& path, std::string& error) {
    if (image.width <= 0 || image.height <= 0) {
        error = "nothing has been drawn";
        return false;
    }
    std::optional<std::string> png = encodePng(image.rgba.data(), image.width, image.height);
    if (!png) {
        error = "cannot encode the frame: " + std::string(IMG_GetError());
        return false;
    }
    if (!writeFileAtomically(path, *png)) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace engine::sdl
