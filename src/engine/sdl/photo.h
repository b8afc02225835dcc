// Photos of a World, taken with the renderer it is drawn with: the world without its UI
// is drawn at the photo's scale into a target of its own, the asked area is read back and
// encoded as PNG in memory. The window and the offscreen canvas both lend their renderer.
// No SDL header shows here, so tests can encode and decode without one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/sdl/pixel_image.h"

struct SDL_Renderer;

namespace engine {
class World;
}

namespace engine::sdl {

class WorldRenderer;

// The world area `size` (world units) around `centre`, as a PNG of `pixels`; nothing
// (with a warning in the world's log) when the GPU or the encoder fails.
std::optional<std::string> photograph(SDL_Renderer* renderer, WorldRenderer& drawer, World& world, Vec2 centre,
                                      Vec2 size, Vec2 pixels);

// RGBA pixels, `width` x `height`, as PNG bytes; nothing when encoding fails.
std::optional<std::string> encodePng(const uint8_t* rgba, int width, int height);
// PNG bytes as RGBA pixels; nothing when they are not a PNG.
std::optional<PixelImage> decodePng(const std::string& png);

}  // namespace engine::sdl
