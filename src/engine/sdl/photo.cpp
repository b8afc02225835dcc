/*
 * Takes a picture of part of a World, and turns pixels into PNG bytes and back. A photo draws the
 * whole screen area at the photo's scale into a temporary target, reads back only the asked
 * rectangle and encodes it through a custom SDL stream that writes to a string. The target lives
 * for one call, and the renderer is left on its default target. Decoding is a separate path that
 * ends in tightly packed RGBA rows.
 */
#include "engine/sdl/photo.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/sdl/world_renderer.h"

namespace engine::sdl {

namespace {

// An SDL stream that appends what is written to a string, for encoding in memory.
size_t appendTo(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    // The callback gets only the stream, so the string's address travels in the stream's own data
    // slot.
    auto* out = static_cast<std::string*>(stream->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    // The result counts items, not bytes: 10 items of 4 bytes append 40 bytes and return 10. A
    // smaller number would read as a short write.
    return count;
}
int closeStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

std::optional<std::string> encodePng(const uint8_t* rgba, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::nullopt;
    std::string png;
    SDL_RWops* stream = SDL_AllocRW();
    bool ok = stream != nullptr;
    if (ok) {
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->write = appendTo;
        stream->close = closeStream;
        stream->hidden.unknown.data1 = &png;
        // The final 1 makes SDL_image close the stream, which runs closeStream and frees it; png
        // must outlive that call.
        ok = IMG_SavePNG_RW(surface, stream, 1) == 0;
    }
    SDL_FreeSurface(surface);
    if (!ok || png.empty()) return std::nullopt;
    return png;
}

std::optional<PixelImage> decodePng(const std::string& png) {
    SDL_RWops* in = SDL_RWFromConstMem(png.data(), int(png.size()));
    // The 1 closes the input stream whether or not loading works. The stream reads png's bytes in
    // place.
    SDL_Surface* loaded = in ? IMG_LoadTyped_RW(in, 1, "PNG") : nullptr;
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    PixelImage out{rgba->w, rgba->h, std::vector<uint8_t>(size_t(rgba->w) * size_t(rgba->h) * 4)};
    // Rows are copied one at a time because a surface's pitch may be wider than its pixels, while
    // PixelImage has no padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&out.rgba[size_t(y) * size_t(rgba->w) * 4], static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return out;
}

std::optional<std::string> photograph(SDL_Renderer* renderer, WorldRenderer& drawer, World& world, Vec2 centre,
                                      Vec2 size, Vec2 pixels) {
    const Camera& camera = world.camera();
    // Refused before the division by size.x below, and without a warning.
    if (size.x <= 0 || size.y <= 0 || pixels.x < 1 || pixels.y < 1) return std::nullopt;
    // The whole game area drawn at the scale that gives the area its asked pixels.
    float scale = pixels.x / (size.x * camera.pixelsPerUnit());
    // An area 200 logical pixels wide asked for at 100 gives a scale of 0.5, so a 540 x 960 screen
    // is drawn at 270 x 480. Only the width sets the scale.
    int w = std::max(1, int(std::lround(camera.screenWidth() * scale)));
    int h = std::max(1, int(std::lround(camera.screenHeight() * scale)));
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) {
        world.log().warn(std::string("photo: no render target: ") + SDL_GetError());
        return std::nullopt;
    }
    drawer.draw(world, target, w, h, false);

    // World y points up, so the top edge is at centre.y plus half the height: centre (0, 0) and
    // size (4, 2) give the corner (-2, 1).
    Vec2 topLeft = camera.worldToScreen({centre.x - size.x / 2, centre.y + size.y / 2, 0});
    SDL_Rect area{int(std::lround(topLeft.x * scale)), int(std::lround(topLeft.y * scale)), int(std::lround(pixels.x)),
                  int(std::lround(pixels.y))};
    // Inside the drawn area only: a photo reaching past the screen's edge is cut there.
    SDL_Rect all{0, 0, w, h}, inside{};
    std::optional<std::string> png;
    // The cut makes the PNG smaller than asked: an area from x = -10 that is 100 wide keeps 90
    // columns. An area wholly off the screen leaves png unset and ends in the warning below.
    if (SDL_IntersectRect(&area, &all, &inside)) {
        std::vector<uint8_t> rgba(size_t(inside.w) * size_t(inside.h) * 4);
        SDL_SetRenderTarget(renderer, target);
        if (SDL_RenderReadPixels(renderer, &inside, SDL_PIXELFORMAT_RGBA32, rgba.data(), inside.w * 4) == 0)
            png = encodePng(rgba.data(), inside.w, inside.h);
    }
    // The target is unbound before it is destroyed, so later drawing does not refer to it.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(target);
    if (!png) world.log().warn("photo: the picture could not be read back or encoded");
    return png;
}

}  // namespace engine::sdl
