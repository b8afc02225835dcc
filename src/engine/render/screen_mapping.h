// Where the game's 540 x 960 logical screen lands on an output (window pixels, HiDPI
// included, or a render target): scaled uniformly to fit and centred. On an output taller
// than the game's shape the view grows above and below the play area (up to
// kTallestView), so a tall phone shows more of the scene instead of bars; on a wider one
// the view keeps the play area's width and the sides show only the scenes' backdrops,
// the furniture standing in the play area (Sprite::furniture) and the dialogs' shades.
// Every drawing pass and the pointer use this one mapping, so what is drawn and what is
// touched always agree.
#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

struct ScreenMapping {
    // The tallest view, as height over width (9:21.6); an output taller still shows the
    // backdrops beyond it, so parking places at a fixed distance stay out of sight.
    static constexpr float kTallestView = 2.4f;

    float scale = 1;              // output pixels per logical pixel
    float offsetX = 0, offsetY = 0;
    float logicalWidth = 540, logicalHeight = 960;
    // The view's top and bottom edges in logical y: 0 and logicalHeight on an output of
    // the game's own shape or wider, beyond them on a taller one.
    float viewTop = 0, viewBottom = 960;

    static ScreenMapping fit(int outputWidth, int outputHeight, float logicalWidth, float logicalHeight) {
        ScreenMapping m;
        m.logicalWidth = logicalWidth;
        m.logicalHeight = logicalHeight;
        m.viewBottom = logicalHeight;
        if (outputWidth <= 0 || outputHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0) return m;
        m.scale = std::min(float(outputWidth) / logicalWidth, float(outputHeight) / logicalHeight);
        m.offsetX = (float(outputWidth) - logicalWidth * m.scale) / 2;
        m.offsetY = (float(outputHeight) - logicalHeight * m.scale) / 2;
        float shown = std::min(float(outputHeight) / m.scale, logicalWidth * kTallestView);
        float view = std::max(logicalHeight, shown);
        m.viewTop = (logicalHeight - view) / 2;
        m.viewBottom = m.viewTop + view;
        return m;
    }

    float viewHeight() const { return viewBottom - viewTop; }
    Vec2 toOutput(Vec2 logical) const { return {offsetX + logical.x * scale, offsetY + logical.y * scale}; }
    Vec2 toLogical(Vec2 output) const { return {(output.x - offsetX) / scale, (output.y - offsetY) / scale}; }
};

}  // namespace engine
