// The pixels a frame filled, by pass (engine/sdl/fill_meter.h counts them). No SDL type
// shows here, so benchmarks and tools read the counts through SDL-free views.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine::sdl {

enum class FillPass {
    Backdrop,     // clearing the output, the backdrops and their edges drawn out (or their kept copy)
    Sprites,      // the world's plain sprites and particles
    Masks,        // masked layers on the output: their composed copies
    Composition,  // masked layers composed into textures, and their masks
    Ui,           // the UI over the world
};
inline constexpr size_t kFillPasses = 5;

struct FillCounts {
    std::array<uint64_t, kFillPasses> pixels{};
    uint64_t& operator[](FillPass p) { return pixels[size_t(p)]; }
    uint64_t operator[](FillPass p) const { return pixels[size_t(p)]; }
    uint64_t total() const {
        uint64_t sum = 0;
        for (uint64_t p : pixels) sum += p;
        return sum;
    }
};

}  // namespace engine::sdl
