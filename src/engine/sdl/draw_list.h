// The world's drawables for one frame, in drawing order: sprites and particle systems by
// sorting order, then farther (larger z) first, then hierarchy order. Consecutive
// masked sprites with the same mode and the same applying masks form one masked layer,
// composed as a whole (so overlapping foam blobs are cut by the masks once, not each).
// Pointers are valid until the world runs again (transient, do not store).
#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace engine {
class World;
class Mask;
class Particles;
}  // namespace engine

namespace engine::sdl {

struct DrawItem {
    const Sprite* sprite = nullptr;        // exactly one of sprite / particles is set
    const Particles* particles = nullptr;
};

// A run of draw items: plain (mode None) or one masked layer.
struct DrawRun {
    MaskMode mode = MaskMode::None;
    std::vector<const Mask*> masks;        // the enabled masks that apply (masked runs)
    std::vector<DrawItem> items;
};

std::vector<DrawRun> buildDrawList(World& world);

}  // namespace engine::sdl
