// Photos of a World, taken with the renderer it is drawn with: the world without its UI
// is drawn at the photo's scale into a target of its own, the asked area is read back and
// encoded as PNG in memory. The window and the offscreen canvas both lend their renderer.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/sdl/world_renderer.h"

namespace engine::sdl {

// The world area `size` (world units) around `centre`, as a PNG of `pixels`; nothing
// (with a warning in the world's log) when the GPU or the encoder fails.
std::optional<std::string> photograph(SDL_Renderer* renderer, WorldRenderer& drawer, World& world, Vec2 centre,
                                      Vec2 size, Vec2 pixels);

// RGBA pixels, `width` x `height`, as PNG bytes; nothing when encoding fails.
std::optional<std::string> encodePng(const uint8_t* rgba, int width, int height);

}  // namespace engine::sdl
