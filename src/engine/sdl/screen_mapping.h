// Letter-boxing: the game's 540 x 960 logical screen scaled uniformly into the output
// (window pixels, HiDPI included) and centred, with bars on the spare sides. Every
// drawing pass and the pointer use this one mapping, so what is drawn and what is
// touched always agree.
#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace engine::sdl {

struct ScreenMapping {
    float scale = 1;              // output pixels per logical pixel
    float offsetX = 0, offsetY = 0;
    float logicalWidth = 540, logicalHeight = 960;

    static ScreenMapping letterbox(int outputWidth, int outputHeight, float logicalWidth, float logicalHeight) {
        ScreenMapping m;
        m.logicalWidth = logicalWidth;
        m.logicalHeight = logicalHeight;
        if (outputWidth <= 0 || outputHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0) return m;
        m.scale = std::min(float(outputWidth) / logicalWidth, float(outputHeight) / logicalHeight);
        m.offsetX = (float(outputWidth) - logicalWidth * m.scale) / 2;
        m.offsetY = (float(outputHeight) - logicalHeight * m.scale) / 2;
        return m;
    }

    Vec2 toOutput(Vec2 logical) const { return {offsetX + logical.x * scale, offsetY + logical.y * scale}; }
    Vec2 toLogical(Vec2 output) const { return {(output.x - offsetX) / scale, (output.y - offsetY) / scale}; }
    // The same mapping drawing into a texture whose top-left corner sits at (x, y) of the output.
    ScreenMapping shifted(float x, float y) const {
        ScreenMapping m = *this;
        m.offsetX -= x;
        m.offsetY -= y;
        return m;
    }
};

}  // namespace engine::sdl
