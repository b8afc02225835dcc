// A frame read back from the GPU: RGBA bytes, row by row from the top. Tests probe it;
// screenshots are written from it.
#pragma once

#include <cstdint>
#include <vector>

namespace engine::sdl {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Rgba, Rgba) = default;
};

struct PixelImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    Rgba at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace engine::sdl
